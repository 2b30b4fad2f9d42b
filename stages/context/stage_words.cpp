/*
 * Defines the single shared instances of the stage words and progress.
 */
#include "stages/stages.hpp"

StageWords stageWords;
StageProgress stageProgress;
