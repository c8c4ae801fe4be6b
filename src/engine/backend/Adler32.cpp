#include "engine/backend/Adler32.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace engine {

uint32_t adlerOf(uint32_t adler, const uint8_t* in, std::size_t size) {
#if defined(__SSE2__)
    constexpr uint32_t kBase = 65521;
    uint64_t a = adler & 0xffff, b = adler >> 16;
    // per block of C sixteens: a grows by the sum of the bytes; b by 16·C·a, 16 times the sums
    // of the sixteens before each one, and each byte weighted by its place from its sixteen's end
    constexpr std::size_t kMostSixteens = 5552 / 16;   // few enough for the 32-bit lanes
    const __m128i zero = _mm_setzero_si128();
    const __m128i firstWeights = _mm_setr_epi16(16, 15, 14, 13, 12, 11, 10, 9);
    const __m128i lastWeights = _mm_setr_epi16(8, 7, 6, 5, 4, 3, 2, 1);
    while (size >= 16) {
        const std::size_t sixteens = std::min(size / 16, kMostSixteens);
        __m128i sums = zero, before = zero, weighted = zero;
        for (std::size_t k = 0; k < sixteens; ++k) {
            const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + 16 * k));
            before = _mm_add_epi64(before, sums);
            sums = _mm_add_epi64(sums, _mm_sad_epu8(v, zero));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpacklo_epi8(v, zero), firstWeights));
            weighted = _mm_add_epi32(weighted, _mm_madd_epi16(_mm_unpackhi_epi8(v, zero), lastWeights));
        }
        uint64_t wide[2];
        uint32_t narrow[4];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wide), sums);
        const uint64_t sum = wide[0] + wide[1];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(wide), before);
        const uint64_t sumBefore = wide[0] + wide[1];
        _mm_storeu_si128(reinterpret_cast<__m128i*>(narrow), weighted);
        const uint64_t weight = uint64_t{narrow[0]} + narrow[1] + narrow[2] + narrow[3];
        b = (b + 16 * sixteens * a + 16 * sumBefore + weight) % kBase;
        a = (a + sum) % kBase;
        in += 16 * sixteens;
        size -= 16 * sixteens;
    }
    for (std::size_t i = 0; i < size; ++i) {
        a += in[i];
        b += a;
    }
    return static_cast<uint32_t>((b % kBase) << 16 | (a % kBase));
#else
    return static_cast<uint32_t>(adler32(adler, in, static_cast<uInt>(size)));
#endif
}

} // namespace engine
