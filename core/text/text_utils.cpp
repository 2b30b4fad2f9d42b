/*
 * Trims, replaces and splits byte strings and formats integers. The string helpers return new
 * strings and leave their input alone, while the number formatter writes into the caller's buffer.
 */
#include "core/text/text.hpp"

#include <algorithm>

std::string trimSpaces(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    // Without this, substr would throw for a text that is empty or all spaces.
    if (first == std::string_view::npos) return std::string(text);
    const std::size_t last = text.find_last_not_of(' ');
    return std::string(text.substr(first, last - first + 1));
}

std::string replaceAll(std::string_view subject, std::string_view search, std::string_view replacement) {
    std::string result(subject);
    if (search.empty()) return result;
    std::size_t p = 0;
    while ((p = result.find(search, p)) != std::string::npos) {
        result.replace(p, search.size(), replacement);
        // Stepping over the inserted text is what lets replacing "a" with "aa" end.
        p += replacement.size();
    }
    return result;
}

std::vector<std::string> splitString(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != separator) continue;
        pieces.emplace_back(text.substr(start, i - start));
        start = i + 1;
    }
    // Runs even when start equals the size, so n separators give n + 1 pieces.
    pieces.emplace_back(text.substr(start));
    return pieces;
}

char* int64ToText(char* buffer, long long value) {
    // The magnitude in unsigned arithmetic, so the most negative value has one.
    unsigned long long magnitude =
        value < 0 ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    int n = 0;
    int digits = 0;
    // Digits come out lowest first, so -1234567 is built as "765,432,1-" and then reversed. The
    // body runs once even for 0, giving "0". A comma is written only when another digit follows,
    // so 123 gets none.
    do {
        if (digits > 0 && digits % 3 == 0) buffer[n++] = ',';
        buffer[n++] = static_cast<char>('0' + magnitude % 10);
        ++digits;
        magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) buffer[n++] = '-';
    buffer[n] = '\0';
    std::reverse(buffer, buffer + n);
    return buffer;
}
