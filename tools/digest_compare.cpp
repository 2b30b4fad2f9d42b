#include "tools/digest_compare.hpp"

#include <cstddef>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

namespace {

struct PassLines {
    int pass = 0;
    std::string digest;
    std::vector<std::pair<std::string, std::string>> items;  // key (indent kept), value
};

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

// Plain lines "PASS HEX"; detailed reports "pass PASS HEX" followed by
// indented "KEY VALUE" lines. False on anything else.
bool readPasses(std::istream& in, std::vector<PassLines>& passes, std::string& error) {
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        if (line.empty()) continue;
        const std::size_t space = line.rfind(' ');
        if (space == std::string::npos || space == 0 || space + 1 == line.size()) {
            error = "line " + std::to_string(number) + " is not a digest line";
            return false;
        }
        std::string key = line.substr(0, space);
        std::string value = line.substr(space + 1);
        if (key[0] == ' ') {
            if (passes.empty()) {
                error = "line " + std::to_string(number) + " comes before any pass";
                return false;
            }
            passes.back().items.emplace_back(std::move(key), std::move(value));
            continue;
        }
        if (key.rfind("pass ", 0) == 0) key = key.substr(5);
        PassLines p;
        if (!parseInt(key, p.pass)) {
            error = "line " + std::to_string(number) + " is not a digest line";
            return false;
        }
        p.digest = std::move(value);
        passes.push_back(std::move(p));
    }
    return true;
}

std::string trimmed(const std::string& key) {
    std::size_t i = 0;
    while (i < key.size() && key[i] == ' ') ++i;
    return key.substr(i);
}

// A part line: one space of indent and not a pool record.
bool isPart(const std::string& key) {
    return key.size() > 1 && key[0] == ' ' && key[1] != ' ' && key.find(" record ") == std::string::npos;
}

// The detail lines of a part: its pool records or its record's fields.
bool belongsTo(const std::string& key, const std::string& part) {
    const std::string name = trimmed(key);
    if (isPart(key)) return false;
    return name.rfind(part + " record ", 0) == 0 || name.rfind(part + ".", 0) == 0;
}

const std::string ABSENT = "(absent)";

// The keys of both passes in A's order, then those only B has, with both values.
std::vector<std::pair<std::string, std::pair<std::string, std::string>>> joined(const PassLines& a,
                                                                                 const PassLines& b) {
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
    std::vector<PassLines> passesA, passesB;
    std::string error;
    if (!readPasses(a, passesA, error) || !readPasses(b, passesB, error)) {
        d.same = false;
        d.readable = false;
        d.message = error;
        return d;
    }
    const std::size_t common = std::min(passesA.size(), passesB.size());
    for (std::size_t i = 0; i < common; ++i) {
        const PassLines& pa = passesA[i];
        const PassLines& pb = passesB[i];
        if (pa.pass == pb.pass && pa.digest == pb.digest && pa.items == pb.items) continue;
        d.same = false;
        d.pass = pa.pass;
        d.valueA = pa.digest;
        d.valueB = pb.digest;
        std::ostringstream m;
        if (pa.pass != pb.pass) {
            m << "line " << i + 1 << " is pass " << pa.pass << " in the first file, pass " << pb.pass
              << " in the second";
            d.message = m.str();
            return d;
        }
        const auto all = joined(pa, pb);
        for (const auto& [key, values] : all) {
            if (!isPart(key) || values.first == values.second) continue;
            d.part = trimmed(key);
            d.valueA = values.first;
            d.valueB = values.second;
            break;
        }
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
    if (passesA.size() != passesB.size()) {
        d.same = false;
        d.pass = common < passesA.size() ? passesA[common].pass : passesB[common].pass;
        d.message = "the files agree on " + std::to_string(common) + " passes; the first has " +
                    std::to_string(passesA.size()) + ", the second " + std::to_string(passesB.size());
        return d;
    }
    d.message = std::to_string(common) + " passes, identical digests";
    return d;
}
