/*
 * Turns script text into a list of rules, then gives the input of a pass by laying the rules that
 * cover it over a cleared state. parse goes line by line: it cuts the comment, reads the pass
 * range, then checks each NAME=VALUE field before storing it in the rule. The rules gather in a
 * local list that replaces rules_ only after the last line, so a failed parse changes nothing but
 * the error text. fill walks rules_ in line order, which decides between overlapping hats.
 */
#include "platform/input/input_script.hpp"

#include <charconv>
#include <cstring>

#include "platform/input/key_codes.hpp"

namespace {

// The result is a view into the same text, not a copy. Carriage returns count as blanks, so a
// script with Windows line ends parses like any other.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Whole-string unsigned number, decimal or 0x hexadecimal.
bool parseUnsigned(std::string_view s, unsigned long long max, unsigned long long& out) {
    int base = 10;
    // A bare "0x" is too short for this branch and stays decimal; it then fails below because the
    // conversion stops at the x.
    if (s.size() > 2 && s[0] == '0' && (s[1] == 'x' || s[1] == 'X')) {
        s.remove_prefix(2);
        base = 16;
    }
    if (s.empty()) return false;
    unsigned long long v = 0;
    const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), v, base);
    // from_chars is content with a leading number, so the end pointer must be compared too: "12z"
    // would otherwise pass as 12. On failure out keeps its old value.
    if (ec != std::errc() || end != s.data() + s.size() || v > max) return false;
    out = v;
    return true;
}

bool parsePass(std::string_view s, int& out) {
    unsigned long long v = 0;
    // The limit is the largest int, so the cast below cannot change the number.
    if (s.empty() || !(s[0] >= '0' && s[0] <= '9') || !parseUnsigned(s, 0x7FFFFFFF, v) || v < 1) return false;
    out = static_cast<int>(v);
    return true;
}

// "pad3" -> 3 for prefix "pad"; 0 when not of that form.
int padIndexOf(std::string_view name, std::string_view prefix) {
    // Exactly one character may follow the prefix, so "pad12" is refused by its length and "pad0"
    // by the digit test. The test works while HEADLESS_PAD_COUNT is at most 9.
    if (name.size() != prefix.size() + 1 || name.substr(0, prefix.size()) != prefix) return 0;
    const char digit = name.back();
    return (digit >= '1' && digit < '1' + HEADLESS_PAD_COUNT) ? digit - '0' : 0;
}

}  // namespace

bool InputScript::parse(std::string_view text, std::string& error) {
    std::vector<Rule> rules;
    int lineNumber = 0;
    while (!text.empty()) {
        // Counted before blank and comment lines are skipped, so the number in a message matches
        // the line in the script.
        ++lineNumber;
        const auto newline = text.find('\n');
        std::string_view line = text.substr(0, newline);
        text = newline == std::string_view::npos ? std::string_view{} : text.substr(newline + 1);
        const auto hash = line.find('#');
        if (hash != std::string_view::npos) line = line.substr(0, hash);
        line = trim(line);
        if (line.empty()) continue;

        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return false;
        };

        Rule rule;
        const auto space = line.find_first_of(" \t");
        // With no blank in the line, space is npos and substr takes everything. Such a rule has no
        // fields and presses nothing.
        const std::string_view range = line.substr(0, space);
        std::string_view rest = space == std::string_view::npos ? std::string_view{} : trim(line.substr(space));
        const auto dash = range.find('-');
        // "10-20" splits into 10 and 20. "7" has no dash, so the whole text is the start and the
        // end is copied from it. "10-" fails on its empty end.
        if (!parsePass(range.substr(0, dash), rule.from)) return fail("expected a pass number or FROM-TO, got '" + std::string(range) + "'");
        rule.to = rule.from;
        if (dash != std::string_view::npos && !parsePass(range.substr(dash + 1), rule.to))
            return fail("bad end of the pass range '" + std::string(range) + "'");
        if (rule.to < rule.from) return fail("the pass range '" + std::string(range) + "' ends before it starts");

        while (!rest.empty()) {
            const auto gap = rest.find_first_of(" \t");
            const std::string_view field = rest.substr(0, gap);
            rest = gap == std::string_view::npos ? std::string_view{} : trim(rest.substr(gap));
            const auto equals = field.find('=');
            if (equals == std::string_view::npos) return fail("expected NAME=VALUE, got '" + std::string(field) + "'");
            const std::string_view name = field.substr(0, equals);
            const std::string_view value = field.substr(equals + 1);
            // Appended rather than "'" + name: gcc 12 at -O3 warns falsely (-Wrestrict) on that sum.
            if (value.empty()) return fail(std::string(1, '\'').append(name).append("' has no value"));

            if (name == "keys") {
                std::string_view list = value;
                while (true) {
                    const auto comma = list.find(',');
                    const std::string_view key = list.substr(0, comma);
                    unsigned long long code = 0;
                    // The first character decides: a digit means a key code, anything else is
                    // looked up as a name.
                    const bool numeric = !key.empty() && key[0] >= '0' && key[0] <= '9';
                    if (numeric) {
                        if (!parseUnsigned(key, 255, code) || code == 0)
                            return fail("bad key code '" + std::string(key) + "' (1..255)");
                    } else {
                        code = static_cast<unsigned long long>(key_codes::fromName(key));
                        if (code == 0) return fail("unknown key name '" + std::string(key) + "'");
                    }
                    rule.keys.push_back(static_cast<unsigned char>(code));
                    if (comma == std::string_view::npos) break;
                    list = list.substr(comma + 1);
                }
            } else if (const int pad = padIndexOf(name, "pad")) {
                unsigned long long word = 0;
                if (!parseUnsigned(value, 0xFFFFFFFFull, word))
                    return fail("bad pad word '" + std::string(value) + "' (decimal or 0x hexadecimal)");
                // Within one line a repeated pad field replaces the earlier word; only words from
                // different rules are combined, in fill.
                rule.padWords[pad - 1] = static_cast<unsigned int>(word);
                rule.padSet[pad - 1] = true;
            } else if (const int hat = padIndexOf(name, "hat")) {
                int angle = 0;
                // Read as a signed decimal because -1 is allowed; unlike pad words, angles have no
                // hexadecimal form.
                const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), angle);
                if (ec != std::errc() || end != value.data() + value.size() || angle < -1 || angle > 35999)
                    return fail("bad hat angle '" + std::string(value) + "' (-1, or 0..35999)");
                rule.hats[hat - 1] = angle;
                // The flag is needed because the default angle 0 is a real direction, up. Without
                // it, a rule that only names keys would push every hat up.
                rule.hatSet[hat - 1] = true;
            } else {
                return fail("unknown field '" + std::string(name) + "' (keys, pad1..pad4, hat1..hat4)");
            }
        }
        rules.push_back(std::move(rule));
    }
    rules_ = std::move(rules);
    return true;
}

void InputScript::fill(int pass, HeadlessInput& input) const {
    std::memset(input.keys, 0, sizeof input.keys);
    for (int i = 0; i < HEADLESS_PAD_COUNT; ++i) {
        input.padWords[i] = 0;
        // Centred is -1, so clearing the hats to zero would not do.
        input.padHats[i] = -1;
    }
    for (const Rule& rule : rules_) {
        // Both ends of the range belong to the rule.
        if (pass < rule.from || pass > rule.to) continue;
        for (unsigned char code : rule.keys) input.keys[code] = 1;
        for (int i = 0; i < HEADLESS_PAD_COUNT; ++i) {
            // Overlapping rules with pad1=1 and pad1=4 give the word 5, down and right together,
            // whereas a hat angle is simply overwritten by the later rule.
            if (rule.padSet[i]) input.padWords[i] |= rule.padWords[i];
            if (rule.hatSet[i]) input.padHats[i] = rule.hats[i];
        }
    }
}
