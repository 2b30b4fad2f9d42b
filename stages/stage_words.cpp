/*
 * Gives stageProgress its single definition and its storage for the whole program.
 */
#include "stages/stages.hpp"

StageProgress stageProgress;
