#pragma once
// Stages: the public names of the subsystem.
#include "stages/stage_context.hpp"
