#pragma once
// Scenes: the program's states, one function a frame with the world.
struct World;

void startupScene(World& world);
void menuScene(World& world);
void inGameScene(World& world);
void framedPlayScene(World& world);
// A menu runs over the play; the in-game scene freezes the world meanwhile.
extern unsigned char menuOverPlay;
// The end-of-play message at the given opacity, shifted by offsetX.
void drawThanksMessage(int alpha, int age, int offsetX);
