#pragma once
// The shared draw callbacks that spawners store in a record's draw slot, and
// a few draw helpers that effect and HUD code call directly. Each leaves the
// normal drawing state behind: blend mode 17 at 255, brightness 255, 255, 255.
class CMover;
class CMyShip;

// 1 while the world draw paints the boss pools a second time; the plain
// damage flash shows no hit flash then.
extern unsigned char bossRedrawPass;

// images[frame] at (x, y) with the scale, angle 0; shaking records add both
// screen-shake offsets.
void drawMoverFramePlain(CMover* mover);
// With the given flip; a shaking record adds the horizontal offset to both
// x and y.
void drawMoverFrameShaken(CMover* mover, int flip);
// At the record's angle; a shaking record draws at angle 0 and adds the
// horizontal offset to both x and y.
void drawMoverFrameRotated(CMover* mover);

// Bright flash of a hit frame: blend 12, brightness by the age's parity.
void drawHitFlash(CMover* mover);
void drawHitFlashFlip(CMover* mover, int flip);

// The default enemy draw: blinks red at a third of its health or less,
// faster as it weakens; otherwise the hit flash while hit.
void drawDamageFlash(CMover* mover);
// The same for a given image at (x + dx, y + dy) and scale.
void drawDamageFlashAt(CMover* mover, int image, double dx, double dy, double scale);
void drawDamageFlashFlip(CMover* mover, int flip);
// Frames above 16 are frames 32 - frame mirrored (the frame index is kept).
void drawDamageFlashMirrored(CMover* mover);
// The record, then its live child (children[0]).
void drawDamageFlashWithChild(CMover* mover);

// Additive at the record's second alpha (brightness), at its angle.
void drawAdditiveMoverFrameRotated(CMover* mover);
// Blend 11 at 32 and the record's own draw once more (a second-pass
// callback; as the record's own draw it draws nothing).
void drawMoverOverlayPass(CMover* mover);
// Tinted red by the second alpha, plain then additive.
void drawRedTint(CMover* mover);

// The glow image `index` pulsing additively by waveValue(a, b).
void drawPulsingImage(int a, int b, int index, double x, double y, double scale);
// The ship's pulsing, turning glow (fifth glow image).
void drawShipGlow(int counter, double x, double y, double scale);
// The lock-on reach ring around a ship; nothing at the resting reach 40.
void drawShipRingSprite(CMyShip* ship);
// A gauge strip value / maximum of the full width filled, its rows scrolling
// down one pixel every two frames.
void drawGaugeSegments(int height, int value, int maximum, int width, int image, double x, double y);
