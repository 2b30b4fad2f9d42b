#pragma once
// The stage words are declared in stages/stages.hpp. This name stays only for
// the sources of assets/groups/, which are being rewritten; new code includes
// stages/stages.hpp.
#include "stages/stages.hpp"
