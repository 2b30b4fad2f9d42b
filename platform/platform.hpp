#pragma once
// Everything the game asks of the machine. Game code includes this (or one
// of the headers below) and nothing else from the operating system.
#include "platform/kit.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "platform/clock.hpp"
#include "platform/input.hpp"
#include "platform/sound.hpp"
#include "platform/steam.hpp"
