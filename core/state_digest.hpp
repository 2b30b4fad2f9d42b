#pragma once
// A 64-bit fingerprint of the simulation after a frame: every record of
// every pool that is not free (the fields play depends on, references as
// pool and index), both ships with their options, the random generator,
// serialCounter, the stage counters and the score words. Two runs that
// agree on it frame by frame played the same game; the determinism checks
// and replay checks compare runs by it. Drawing-only values (order lists,
// callbacks, frame counters of the loop) are left out, and so is anything
// that differs between builds of the same code, such as addresses.
#include <cstdint>

struct World;

std::uint64_t stateDigest(const World& world);
