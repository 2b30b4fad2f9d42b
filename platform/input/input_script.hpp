#pragma once
// Scripted input for headless runs: which keys, pad words and hats are held
// in which passes. The text format, one rule a line:
//
//     FROM[-TO] [keys=NAME,NAME,...] [padN=WORD] [hatN=ANGLE]
//
// - FROM, TO: pass numbers, 1 = the first pass; TO >= FROM; without TO the
//   rule holds for pass FROM only.
// - keys: key names (ESCAPE, RETURN, Z, X, UP, LSHIFT, NUMPAD8, DIGIT1, F1,
//   ...; any case) or key codes 1..255, decimal or 0x hexadecimal.
// - padN (N = 1..4): the pad word, decimal or 0x hexadecimal (bit 1 down,
//   2 left, 4 right, 8 up, button k = 16 << k).
// - hatN (N = 1..4): the first hat in 1/100 degree, 0..35999, or -1 centred.
// - Field names are lower case; '#' starts a comment; blank lines are ignored.
// Where rules overlap, keys and pad words add up (bitwise OR) and the last
// rule that sets a hat wins. Passes no rule covers have nothing pressed.
#include <string>
#include <string_view>
#include <vector>

#include "platform/backend.hpp"

class InputScript {
public:
    // Replaces the rules with those of `text`. False on the first malformed
    // line, with a message naming it (the old rules are then kept).
    bool parse(std::string_view text, std::string& error);
    // The input of one pass, from a cleared state.
    void fill(int pass, HeadlessInput& input) const;
    std::size_t ruleCount() const { return rules_.size(); }

private:
    struct Rule {
        int from = 0;
        int to = 0;
        std::vector<unsigned char> keys;
        unsigned int padWords[HEADLESS_PAD_COUNT] = {};
        bool padSet[HEADLESS_PAD_COUNT] = {};
        int hats[HEADLESS_PAD_COUNT] = {};
        bool hatSet[HEADLESS_PAD_COUNT] = {};
    };
    std::vector<Rule> rules_;
};
