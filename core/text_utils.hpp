#pragma once
// Small helpers on byte strings. No state.
#include <string>
#include <string_view>
#include <vector>

// Without the leading and trailing space bytes (0x20 only); a text of spaces
// alone comes back unchanged.
std::string trimSpaces(std::string_view text);
// Every occurrence of search replaced, scanning on after each inserted
// replacement, so replacements are never searched again. An empty search
// would never end: the subject comes back unchanged.
std::string replaceAll(std::string_view subject, std::string_view search, std::string_view replacement);
// The pieces between separators, empty ones included, and always the piece
// after the last separator: "a,,b" gives a, "", b; "" gives one empty piece.
std::vector<std::string> splitString(std::string_view text, char separator);

// 19 digits, 6 separators, a sign and the terminating zero.
constexpr int INT64_TEXT_SIZE = 27;
// The value in decimal with "," every three digits; returns buffer, which
// must hold INT64_TEXT_SIZE bytes.
char* int64ToText(char* buffer, long long value);
