#include "core/sim/sim.hpp"

#include <cmath>


namespace {

int waveOfSine(double sine) {
    const int v = static_cast<int>(std::floor((sine + 1.0) * 128.0 + 0.5));
    return v > 255 ? 255 : v;
}

struct WaveTable {
    int values[DEGREE_ROWS];
    WaveTable() {
        for (int d = 0; d < DEGREE_ROWS; ++d) values[d] = waveOfSine(degreeTable[d].sine);
    }
};

const WaveTable waveTable;

}  // namespace

int waveValue(int a, int b) {
    // In 64 bits: a frame counter times a speed may leave the int range.
    const long long product = static_cast<long long>(a) * b;
    const long long d = product % DEGREE_ROWS;  // keeps the sign of the product
    if (d >= 0) return waveTable.values[d];
    return waveOfSine(-degreeTable[-d].sine);
}
