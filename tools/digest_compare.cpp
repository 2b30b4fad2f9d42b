/*
 * Walks two digest files in step, one pass of each at a time, until a pass differs or a file ends.
 * PassReader turns lines into passes, and the comparison then narrows a difference from the digest
 * to a part and from there to a detail. A line that cannot be read ends the comparison as
 * unreadable, which is kept apart from files that merely differ.
 */
#include "tools/digest_compare.hpp"

#include <cstddef>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

// One pass as read; items stay in file order and are empty for plain lines.
struct PassLines {
    int pass = 0;
    std::string digest;
    std::vector<std::pair<std::string, std::string>> items;  // key (indent kept), value
};

// Takes digits only, without sign or spaces. Nine digits reach at most 999999999, which fits an
// int, so the sum cannot overflow. On failure out keeps its value.
bool parseInt(const std::string& text, int& out) {
    if (text.empty() || text.size() > 9) return false;
    int v = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
        v = v * 10 + (c - '0');
    }
    out = v;
    return true;
}

// Reads one pass at a time, so files of any length are compared in the
// memory of one pass each. Plain lines "PASS HEX"; detailed reports
// "pass PASS HEX" followed by indented "KEY VALUE" lines. Anything else is
// refused with the line's number.
class PassReader {
public:
    explicit PassReader(std::istream& in) : in_(in) {}

    // False at the end of the file or on a line that is no digest line
    // (then error() says which).
    bool next(PassLines& p) {
        std::string line;
        if (!headerLine(line)) return false;
        std::string key, value;
        if (!split(line, key, value)) return false;
        // The key is never empty here, since split refuses a line whose only space comes first.
        if (key[0] == ' ') return refuse("comes before any pass");
        // The line "pass 12 ab" splits into "pass 12" and "ab", and dropping the prefix leaves
        // "12", just what the plain line "12 ab" gives.
        if (key.rfind("pass ", 0) == 0) key = key.substr(5);
        p = PassLines{};
        if (!parseInt(key, p.pass)) return refuse("is not a digest line");
        p.digest = std::move(value);
        while (std::getline(in_, line)) {
            ++number_;
            if (line.empty()) continue;
            if (line[0] != ' ') {
                // An unindented line opens the next pass, and it has already been taken from the
                // stream, so it is kept for the next call. It is counted already too, so
                // headerLine does not count it again.
                pending_ = std::move(line);
                hasPending_ = true;
                break;
            }
            if (!split(line, key, value)) return false;
            p.items.emplace_back(std::move(key), std::move(value));
        }
        // The end of the file closes a pass normally; the following call then finds no header and
        // returns false with an empty error.
        return true;
    }
    const std::string& error() const { return error_; }

private:
    bool headerLine(std::string& line) {
        if (hasPending_) {
            hasPending_ = false;
            line = std::move(pending_);
            return true;
        }
        while (std::getline(in_, line)) {
            ++number_;
            if (!line.empty()) return true;
        }
        return false;
    }
    bool split(const std::string& line, std::string& key, std::string& value) {
        // Splits at the last space because keys hold spaces themselves: " pool 7 record 12 ab"
        // gives the key " pool 7 record 12" and the value "ab".
        const std::size_t space = line.rfind(' ');
        if (space == std::string::npos || space == 0 || space + 1 == line.size()) return refuse("is not a digest line");
        key = line.substr(0, space);
        value = line.substr(space + 1);
        return true;
    }
    // Returns false so that callers can pass the refusal straight on.
    bool refuse(const char* why) {
        error_ = "line " + std::to_string(number_) + " " + why;
        return false;
    }

    std::istream& in_;
    std::string pending_;
    bool hasPending_ = false;
    // Counts blank lines too, so the number in an error matches the file.
    int number_ = 0;
    std::string error_;
};

std::string trimmed(const std::string& key) {
    std::size_t i = 0;
    while (i < key.size() && key[i] == ' ') ++i;
    return key.substr(i);
}

// A part line: one space of indent and not a pool record.
bool isPart(const std::string& key) {
    // So " pool 7" is a part, while "  scoreCounters.killCount" with two spaces and " pool 7
    // record 12" are details.
    return key.size() > 1 && key[0] == ' ' && key[1] != ' ' && key.find(" record ") == std::string::npos;
}

// The detail lines of a part: its pool records or its record's fields.
bool belongsTo(const std::string& key, const std::string& part) {
    const std::string name = trimmed(key);
    if (isPart(key)) return false;
    // The text after the part name keeps similar names apart: "pool 70 record 1" does not start
    // with "pool 7 record ".
    return name.rfind(part + " record ", 0) == 0 || name.rfind(part + ".", 0) == 0;
}

// Shown for a key that one pass lacks, so that it counts as a difference.
const std::string ABSENT = "(absent)";

// The keys of both passes in A's order, then those only B has, with both values.
std::vector<std::pair<std::string, std::pair<std::string, std::string>>> joined(const PassLines& a,
                                                                                 const PassLines& b) {
    // The maps serve only for lookup; the order of the result comes from the item lists.
    std::map<std::string, std::string> inB(b.items.begin(), b.items.end());
    std::map<std::string, std::string> inA(a.items.begin(), a.items.end());
    std::vector<std::pair<std::string, std::pair<std::string, std::string>>> all;
    for (const auto& [key, value] : a.items) {
        const auto it = inB.find(key);
        all.push_back({key, {value, it == inB.end() ? ABSENT : it->second}});
    }
    for (const auto& [key, value] : b.items)
        if (inA.find(key) == inA.end()) all.push_back({key, {ABSENT, value}});
    return all;
}

}  // namespace

DigestDifference compareDigestFiles(std::istream& a, std::istream& b) {
    DigestDifference d;
    PassReader readerA(a), readerB(b);
    PassLines pa, pb;
    // A bad line overrides any result so far, including a difference in length already noted.
    const auto unreadable = [&d](const PassReader& r) {
        d.same = false;
        d.readable = false;
        d.message = r.error();
        return d;
    };
    std::size_t common = 0;
    // Counts the passes that agree, as only the continue below reaches the increment.
    for (;; ++common) {
        const bool gotA = readerA.next(pa);
        // False with an empty error is just the end of the file, which is dealt with once both
        // files have been asked.
        if (!gotA && !readerA.error().empty()) return unreadable(readerA);
        const bool gotB = readerB.next(pb);
        if (!gotB && !readerB.error().empty()) return unreadable(readerB);
        if (!gotA || !gotB) {
            if (gotA == gotB) break;
            // One file goes on: count what is left of it for the account.
            PassReader& longer = gotA ? readerA : readerB;
            PassLines rest;
            d.same = false;
            d.pass = gotA ? pa.pass : pb.pass;
            // Starts at 1 for the pass just read from the longer file. If 10 passes agree and the
            // first file has two more, this ends at 2 and the message says 12 against 10.
            std::size_t more = 1;
            while (longer.next(rest)) ++more;
            // The rest is read to its end, so a bad line there still makes the files unreadable.
            if (!longer.error().empty()) return unreadable(longer);
            const std::size_t countA = gotA ? common + more : common;
            const std::size_t countB = gotB ? common + more : common;
            d.message = "the files agree on " + std::to_string(common) + " passes; the first has " +
                        std::to_string(countA) + ", the second " + std::to_string(countB);
            return d;
        }
        if (pa.pass == pb.pass && pa.digest == pb.digest && pa.items == pb.items) continue;
        d.same = false;
        d.pass = pa.pass;
        // The digests stand until a part, and then a detail, replaces them with its own values.
        d.valueA = pa.digest;
        d.valueB = pb.digest;
        std::ostringstream m;
        if (pa.pass != pb.pass) {
            m << "line " << common + 1 << " is pass " << pa.pass << " in the first file, pass " << pb.pass
              << " in the second";
            d.message = m.str();
            return d;
        }
        const auto all = joined(pa, pb);
        // The first differing part in the first file's order is taken; parts found only in the
        // second file come after all of those.
        for (const auto& [key, values] : all) {
            if (!isPart(key) || values.first == values.second) continue;
            d.part = trimmed(key);
            d.valueA = values.first;
            d.valueB = values.second;
            break;
        }
        // Plain files have no items, so no part is found and the message gives only the digests.
        if (!d.part.empty()) {
            for (const auto& [key, values] : all) {
                if (!belongsTo(key, d.part) || values.first == values.second) continue;
                d.detail = trimmed(key);
                d.valueA = values.first;
                d.valueB = values.second;
                break;
            }
        }
        m << "first difference at pass " << d.pass;
        if (!d.part.empty()) m << ", in " << d.part;
        if (!d.detail.empty()) m << ", at " << d.detail;
        m << ": " << d.valueA << " against " << d.valueB;
        d.message = m.str();
        return d;
    }
    d.message = std::to_string(common) + " passes, identical digests";
    return d;
}
