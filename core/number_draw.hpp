#pragma once
// Numbers and short captions drawn from image sets rather than a font: a
// digit set is an image table whose cell k shows digit k (cell 10, in the
// 11-cell sets, a separator); a glyph set holds letters, digits and signs.
// Every cell is drawn centred through the layout mapping; digits are laid
// right to left from the given position. A negative value draws nothing.

void drawNumber(int value, const int* set, double x, double y, double scale, double spacing);
// At least two digits (a leading "0"); the step is trunc(width x scale) - spacing.
void drawNumberF(int value, const int* set, double x, double y, double scale, double spacing);
// Each digit rotated by angle, the line running along it.
void drawNumberAtAngle(int value, const int* set, int spacing, double x, double y, double scale, double angle);
// frameCount digit sets one after another, stride entries apart; frame
// (counter mod (frameCount x period)) / period is drawn.
void drawNumberAnimated(int value, int frameCount, const int* set, int stride, int period, int counter, int spacing,
                        double x, double y, double scale);
// The score digits with a 12-pixel gap between the fourth and fifth digit;
// pad fills eight places with zeros.
void drawScoreDigits(int value, int pad, double x, double y, double scale);
// Groups of three with separators. A large number is two calls: the part
// above the last eight digits with upper set, the last eight with pad set.
void drawNumberGrouped(int value, const int* set, int spacing, int pad, int upper, double x, double y, double scale);

// Glyph captions; centre 1 centres the glyph centres on x.
void drawGlyphText(const int* set, const char* text, double x, double y, double scale, double spacing, int centre);
// Left-aligned; a space is drawn as a glyph like any other character.
void drawGlyphTextLeft(const int* set, const char* text, double x, double y, double scale, double spacing);
// The first alphabet, centred, each glyph from "(" on shifted 2 pixels more
// to the left.
void drawGlyphTextCentred(const char* text, double x, double y, double scale, double spacing);
// The first alphabet at separate x and y scales, without its 0.625 rule.
void drawGlyphTextXY(int spacing, const char* text, double x, double y, double scaleX, double scaleY);
