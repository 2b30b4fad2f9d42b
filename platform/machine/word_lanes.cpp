/*
 * Folds up to MOST_LANE_ARRAYS arrays of 64-bit words into WORD_LANES running values per array, by
 * xor, multiply and shift-xor. mixWordLanes passes the unit found by bestUnit to mixWordLanesOn,
 * which bounds the array count, falls back to the scalar loop where a unit is not available and
 * then runs one kernel. The kernels do the same arithmetic modulo 2^64, so the values do not
 * depend on the processor; a change to the step in one has to be made in all three. The vector
 * kernels use instructions a processor may lack, so they may be called only after
 * wordLaneUnitAvailable has agreed.
 */
#include "platform/word_lanes.hpp"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace {

// Lane k of an array takes words k, k + WORD_LANES, k + 2 * WORD_LANES and so on, and never
// depends on another lane, which is what lets the vector kernels step four at once. The shift has
// to be from 0 to 63, as a wider one is undefined in C++.
void mixWordLanesOneByOne(const std::uint64_t* const* arrays, int count, std::size_t n,
                          const std::uint64_t start[WORD_LANES], std::uint64_t multiplier, int shift,
                          std::uint64_t* lanes) {
    for (int a = 0; a < count; ++a) {
        std::uint64_t* h = lanes + WORD_LANES * a;
        for (int k = 0; k < WORD_LANES; ++k) h[k] = start[k];
        const std::uint64_t* words = arrays[a];
        // Only full groups are mixed: with four lanes and n = 10, words 0 to 7 count and words 8
        // and 9 are not read. The sum on the left keeps a small n right, where n - WORD_LANES
        // would wrap round. With no full group the lanes keep the start values.
        for (std::size_t i = 0; i + WORD_LANES <= n; i += WORD_LANES) {
            for (int k = 0; k < WORD_LANES; ++k) {
                // The product wraps modulo 2^64, and its carries move only upwards; the shift on
                // the next line brings the high bits back down to the low ones.
                h[k] = (h[k] ^ words[i + static_cast<std::size_t>(k)]) * multiplier;
                h[k] ^= h[k] >> shift;
            }
        }
    }
}

#if defined(__x86_64__)
#define VANTACORE_WORD_LANES_AVX2 1

// A step on four lanes. AVX2 multiplies only 32-bit halves: the low 64 bits
// of x * m are lo(x) lo(m) + (hi(x) lo(m) + lo(x) hi(m)) << 32.
[[gnu::target("avx2")]] inline __m256i mixStep(__m256i h, __m256i word, __m256i low, __m256i high, __m128i shift) {
    const __m256i x = _mm256_xor_si256(h, word);
    // The multiply reads only the low half of each lane, so x needs no mask. hi(x) hi(m) would
    // start at bit 64 and is left out. With x = 2^32 + 2 and m = 3 * 2^32 + 5, cross is 1 * 5 + 2
    // * 3 = 11 and the product 10 + 11 * 2^32.
    const __m256i cross = _mm256_add_epi64(_mm256_mul_epu32(_mm256_srli_epi64(x, 32), low), _mm256_mul_epu32(x, high));
    const __m256i product = _mm256_add_epi64(_mm256_mul_epu32(x, low), _mm256_slli_epi64(cross, 32));
    return _mm256_xor_si256(product, _mm256_srl_epi64(product, shift));
}

[[gnu::target("avx2")]] void mixWordLanesAvx2(const std::uint64_t* const* arrays, int count, std::size_t n,
                                              const std::uint64_t start[WORD_LANES], std::uint64_t multiplier,
                                              int shift, std::uint64_t* lanes) {
    // Loads and stores are the unaligned kind throughout, since a plain array of 64-bit words need
    // not start on a 32-byte boundary.
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(start));
    const __m256i low = _mm256_set1_epi64x(static_cast<long long>(multiplier & 0xFFFFFFFFull));
    const __m256i high = _mm256_set1_epi64x(static_cast<long long>(multiplier >> 32));
    const __m128i by = _mm_cvtsi32_si128(shift);
    // Four chains always run, so that each waits on the others' multiplies
    // no longer than on its own: a short batch repeats its first array.
    const std::uint64_t* x0 = arrays[0];
    // A repeated chain reads only memory the first array already covers, and its result is never
    // stored.
    const std::uint64_t* x1 = count > 1 ? arrays[1] : x0;
    const std::uint64_t* x2 = count > 2 ? arrays[2] : x0;
    const std::uint64_t* x3 = count > 3 ? arrays[3] : x0;
    __m256i h0 = first, h1 = first, h2 = first, h3 = first;
    for (std::size_t i = 0; i + WORD_LANES <= n; i += WORD_LANES) {
        h0 = mixStep(h0, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x0 + i)), low, high, by);
        h1 = mixStep(h1, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x1 + i)), low, high, by);
        h2 = mixStep(h2, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x2 + i)), low, high, by);
        h3 = mixStep(h3, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x3 + i)), low, high, by);
    }
    // count must not be above MOST_LANE_ARRAYS here, which mixWordLanesOn sees to. Storing stops
    // at count, so lanes needs room for only WORD_LANES * count words.
    const __m256i result[MOST_LANE_ARRAYS] = {h0, h1, h2, h3};
    for (int a = 0; a < count; ++a) _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes + WORD_LANES * a), result[a]);
}

// The same with AVX-512's own 64-bit multiply (its low 64 bits, as the
// scalar step keeps), on 256-bit registers: one instruction where AVX2 needs
// three multiplies, two shifts and two adds, and no wider registers, which
// would slow the clock on some processors.
[[gnu::target("avx512f,avx512dq,avx512vl")]] inline __m256i mixStep512(__m256i h, __m256i word, __m256i multiplier,
                                                                       __m128i shift) {
    const __m256i product = _mm256_mullo_epi64(_mm256_xor_si256(h, word), multiplier);
    return _mm256_xor_si256(product, _mm256_srl_epi64(product, shift));
}

// Chains, padding and storing follow mixWordLanesAvx2; only the multiplier differs, being kept
// whole instead of in two halves.
[[gnu::target("avx512f,avx512dq,avx512vl")]] void mixWordLanesAvx512(const std::uint64_t* const* arrays, int count,
                                                                     std::size_t n,
                                                                     const std::uint64_t start[WORD_LANES],
                                                                     std::uint64_t multiplier, int shift,
                                                                     std::uint64_t* lanes) {
    const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(start));
    const __m256i m = _mm256_set1_epi64x(static_cast<long long>(multiplier));
    const __m128i by = _mm_cvtsi32_si128(shift);
    const std::uint64_t* x0 = arrays[0];
    const std::uint64_t* x1 = count > 1 ? arrays[1] : x0;
    const std::uint64_t* x2 = count > 2 ? arrays[2] : x0;
    const std::uint64_t* x3 = count > 3 ? arrays[3] : x0;
    __m256i h0 = first, h1 = first, h2 = first, h3 = first;
    for (std::size_t i = 0; i + WORD_LANES <= n; i += WORD_LANES) {
        h0 = mixStep512(h0, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x0 + i)), m, by);
        h1 = mixStep512(h1, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x1 + i)), m, by);
        h2 = mixStep512(h2, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x2 + i)), m, by);
        h3 = mixStep512(h3, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(x3 + i)), m, by);
    }
    const __m256i result[MOST_LANE_ARRAYS] = {h0, h1, h2, h3};
    for (int a = 0; a < count; ++a) _mm256_storeu_si256(reinterpret_cast<__m256i*>(lanes + WORD_LANES * a), result[a]);
}
#endif

// The fastest unit the processor has, asked once.
WordLaneUnit bestUnit() {
#ifdef VANTACORE_WORD_LANES_AVX2
    // The AVX-512 unit is asked for first, because a processor that has it may offer AVX2 as well
    // and the first match wins.
    static const WordLaneUnit best = wordLaneUnitAvailable(WordLaneUnit::AVX512) ? WordLaneUnit::AVX512
                                     : wordLaneUnitAvailable(WordLaneUnit::AVX2) ? WordLaneUnit::AVX2
                                                                                 : WordLaneUnit::ONE_BY_ONE;
    return best;
#else
    return WordLaneUnit::ONE_BY_ONE;
#endif
}

}  // namespace

bool wordLaneUnitAvailable(WordLaneUnit unit) {
    switch (unit) {
        case WordLaneUnit::ONE_BY_ONE:
            return true;
#ifdef VANTACORE_WORD_LANES_AVX2
        case WordLaneUnit::AVX2:
            return __builtin_cpu_supports("avx2");
        case WordLaneUnit::AVX512:
            // All three are required, since the kernel's target attribute lets it use any of them:
            // the 64-bit multiply belongs to DQ and its 256-bit form to VL.
            return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
                   __builtin_cpu_supports("avx512vl");
#else
        case WordLaneUnit::AVX2:
        case WordLaneUnit::AVX512:
            return false;
#endif
    }
    // Reached only by a value that is none of the enumerators above; mixWordLanesOn then mixes one
    // by one.
    return false;
}

bool wordLanesOnVectorUnit() { return bestUnit() != WordLaneUnit::ONE_BY_ONE; }

void mixWordLanesOn(WordLaneUnit unit, const std::uint64_t* const* arrays, int count, std::size_t n,
                    const std::uint64_t start[WORD_LANES], std::uint64_t multiplier, int shift, std::uint64_t* lanes) {
    // The vector kernels read arrays[0] before any loop, so an empty batch has to stop here.
    if (count < 1) return;
    // Arrays past the limit are left out without notice and their part of lanes is not written, so
    // a larger set has to be split by the caller.
    if (count > MOST_LANE_ARRAYS) count = MOST_LANE_ARRAYS;
    if (!wordLaneUnitAvailable(unit)) unit = WordLaneUnit::ONE_BY_ONE;
#ifdef VANTACORE_WORD_LANES_AVX2
    if (unit == WordLaneUnit::AVX512) {
        mixWordLanesAvx512(arrays, count, n, start, multiplier, shift, lanes);
        return;
    }
    if (unit == WordLaneUnit::AVX2) {
        mixWordLanesAvx2(arrays, count, n, start, multiplier, shift, lanes);
        return;
    }
#endif
    mixWordLanesOneByOne(arrays, count, n, start, multiplier, shift, lanes);
}

void mixWordLanes(const std::uint64_t* const* arrays, int count, std::size_t n, const std::uint64_t start[WORD_LANES],
                  std::uint64_t multiplier, int shift, std::uint64_t* lanes) {
    mixWordLanesOn(bestUnit(), arrays, count, n, start, multiplier, shift, lanes);
}
