#include <cstdint>

#include "core/loop/loop.hpp"
#include "platform/clock.hpp"

int frameSlot = 0;
int blockStartTime = 0;
int previousFrameTime = 0;
int frameTimes[FRAMES_PER_BLOCK] = {};
double averageFrameTime = 0.0;
double framesPerSecond = 0.0;

static constexpr double FRAME_MS = 16.666666666666668;

// later - earlier on the millisecond counter, taken modulo 2^32: the counter
// passes the largest int after 24.8 days and wraps to 0 after 49.7, and there
// the plain int subtraction would overflow. Elsewhere it is the plain
// difference, so the pacing is unchanged.
static int counterDifference(long long later, int earlier) {
    return static_cast<int>(static_cast<std::uint32_t>(later) - static_cast<std::uint32_t>(earlier));
}

void resetFramePacing() {
    frameSlot = 0;
    blockStartTime = 0;
    previousFrameTime = 0;
    for (int& t : frameTimes) t = 0;
    averageFrameTime = 0.0;
    framesPerSecond = 0.0;
}

// Frame k of a block ends no earlier than k x 16.67 ms after the block's
// start, and a block starts no earlier than 1000 ms after the previous one.
// A late frame is not made up by shorter waits beyond those targets.
void waitNextFrame() {
    int wait = 0;
    if (frameSlot != 0) {
        // The target is formed in floating point and truncated toward zero.
        const long long target = static_cast<long long>(frameSlot * FRAME_MS + blockStartTime);
        wait = counterDifference(target, getMillisecondCounter());
    } else if (previousFrameTime != 0) {
        wait = counterDifference(static_cast<long long>(blockStartTime) + 1000, getMillisecondCounter());
    }
    if (wait > 0) Sleep(wait);

    const int now = getMillisecondCounter();
    if (frameSlot == 0) blockStartTime = now;
    frameTimes[frameSlot] = counterDifference(now, previousFrameTime);
    previousFrameTime = now;
    if (frameSlot >= FRAMES_PER_BLOCK - 1) {
        // 64 bits: the very first frame is measured from 0 and may be huge.
        long long sum = 0;
        for (int t : frameTimes) sum += t;
        averageFrameTime = static_cast<double>(sum) / 60.0;
        framesPerSecond = 1000.0 / averageFrameTime;
    }
    frameSlot = (frameSlot + 1) % FRAMES_PER_BLOCK;
}

unsigned char checkDoublePrecision() {
    // volatile keeps the division at run time, on the unit as it is set now.
    volatile int numerator = -94;
    volatile double stored = -9.4;
    const double quotient = static_cast<double>(numerator) / 10.0;
    return quotient > stored ? 1 : 255;
}
