#include "stages/stages.hpp"

StageWords stageWords;
int stageProgressByMode[3] = {0, 0, 0};
