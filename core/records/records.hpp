#pragma once
// Named state records: the game state a replay must reproduce, grouped by
// owner. Each record's fields are written once, as a field list macro of
// X(type, name, initial value) rows; the struct, its reset (assigning a
// default-constructed record) and every walk over its fields (the state
// digest, the digest report, test fixtures) come from that one list, so a
// field added to a record can never miss the digest.
//
//   #define PLAY_SESSION_FIELDS(X)
//       X(GameMode, gameMode, GAME_MODE_BOOST)
//       X(IntPair, playerStock, {})          (one macro, rows joined by \)
//   VANTACORE_RECORD(PlaySession, PLAY_SESSION_FIELDS)
//   extern PlaySession playSession;
//
// Field types are plain values: numbers, enums, and fixed arrays of them
// (std::array, so that an array field still has a one-word type name). An
// initial value with a comma goes in parentheses: (IntPair{1, 2}).
// A record of play state is registered with the state digest in
// forEachDigestedRecord (core/world/state_digest.cpp), which also gives the
// digest report its lines; records that only the drawing reads (hudState)
// use the same shape and are not registered.

#include <array>
#include <cstddef>

using IntPair = std::array<int, 2>;
using BytePair = std::array<unsigned char, 2>;
using DoublePair = std::array<double, 2>;

#define VANTACORE_RECORD_DECLARE_FIELD(type, name, initial) type name = initial;
#define VANTACORE_RECORD_VISIT_FIELD(type, name, initial) visit(#name, name);
#define VANTACORE_RECORD_COUNT_FIELD(type, name, initial) +1

// The struct of a record from its field list. forEachField calls
// visit(name, field) for every field in list order; fieldCount is the
// length of the list.
#define VANTACORE_RECORD(Name, FIELDS)                                          \
    struct Name {                                                               \
        FIELDS(VANTACORE_RECORD_DECLARE_FIELD)                                  \
        static constexpr std::size_t fieldCount = 0 FIELDS(VANTACORE_RECORD_COUNT_FIELD); \
        template <class Visit>                                                  \
        void forEachField(Visit&& visit) {                                      \
            FIELDS(VANTACORE_RECORD_VISIT_FIELD)                                \
        }                                                                       \
        template <class Visit>                                                  \
        void forEachField(Visit&& visit) const {                                \
            FIELDS(VANTACORE_RECORD_VISIT_FIELD)                                \
        }                                                                       \
    };
