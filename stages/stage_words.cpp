#include "stages/stages.hpp"

int stageStartCode = 0;
int stageProgressByMode[3] = {0, 0, 0};
int stageNumber = 0;
int stageEntryPoint = 0;
