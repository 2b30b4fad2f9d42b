#pragma once
// Scenes: the program's states, one function a frame with the world.
struct World;

void startupScene(World& world);
void menuScene(World& world);
void inGameScene(World& world);
