#pragma once
// Where two digest files part: the first pass whose digest differs and, in
// the detailed reports of vantacore-headless --digest-detail, the first
// pool, ship or record that differs in it and the first pool record or
// field of that part.
#include <istream>
#include <string>

struct DigestDifference {
    bool same = true;        // every pass of both files agrees
    bool readable = true;    // false: a line of either file is not a digest line
    int pass = 0;            // the first pass that differs
    std::string part;        // e.g. "scoreCounters", "pool 7", "ship1"; empty when not known
    std::string detail;      // e.g. "scoreCounters.killCount", "pool 7 record 12"; empty when not known
    std::string valueA, valueB;  // of detail if known, else of part, else the pass digests
    std::string message;     // a readable account of the above
};

// Reads both files a pass at a time up to their first difference (plain
// "PASS HEX" lines or detailed reports), so reports of any length compare in
// the memory of one pass of each.
DigestDifference compareDigestFiles(std::istream& a, std::istream& b);
