/*
 * Turns one filtered PNG row into RGBA32 pixels in two separate steps. unfilterRow adds back the
 * prediction taken from the pixel to the left and the row above, choosing a loop built for the
 * filter step; expandRow then reads the plain samples and writes four bytes a pixel. Nothing is
 * kept between calls, so the caller passes the row above each time, and it must already be
 * unfiltered but not yet expanded over. Both steps run from left to right and read a pixel before
 * writing it, which is what lets buffers overlap.
 */
#include "engine/image/PngRows.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace engine::png {

// Grey and palette fall to the default: one sample a pixel, a palette index counting as a sample.
int channelsOf(int colourType) {
    switch (colourType) {
    case kRgb: return 3;
    case kGreyAlpha: return 2;
    case kRgba: return 4;
    default: return 1;
    }
}

// Rounded up, since a row ends on a whole byte: 5 grey pixels of 1 bit give (5 + 7) / 8 = 1 byte.
// The filter type byte ahead of a row is not counted.
std::size_t rowBytesOf(std::size_t width, int colourType, int depth) {
    return (width * static_cast<std::size_t>(channelsOf(colourType)) * static_cast<std::size_t>(depth) + 7) / 8;
}

// Pixels smaller than a byte step back one whole byte: 4-bit grey gives 4 / 8 = 0, raised to 1.
// RGB at 16 bits gives 48 / 8 = 6.
std::size_t filterStepOf(int colourType, int depth) {
    return std::max<std::size_t>(1, static_cast<std::size_t>(channelsOf(colourType) * depth / 8));
}

// ---- filters ------------------------------------------------------------------------------------
// Each byte reads the bytes before it in `out`, already unfiltered. Rows of whole pixels of 3 or 4
// bytes go a pixel at a time on x86 (reading one byte past a 3-byte row's end); the rest a byte at
// a time.

namespace {

// Picks whichever neighbour is nearest to a + b - c, without computing that sum: its distance from
// a is |b - c|. With a = 10, b = 20, c = 15 the distances are 5, 5 and 0, so c is taken. Ties must
// go to a, then b, or the bytes differ from what the encoder predicted.
int paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

template <std::size_t Bpp>
void unfilterBytes(int filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, std::size_t n) {
    // The first pixel has no left neighbour, which counts as zero, so it gets its own loop; the
    // minimum keeps that loop inside a row shorter than one pixel.
    const std::size_t head = std::min(Bpp, n);
    switch (filter) {
    case 0:
        if (out != in) std::memmove(out, in, n);
        break;
    case 1:
        for (std::size_t i = 0; i < head; ++i) out[i] = in[i];
        for (std::size_t i = Bpp; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + out[i - Bpp]);
        break;
    case 2:
        for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
        break;
    case 3:
        for (std::size_t i = 0; i < head; ++i) out[i] = static_cast<uint8_t>(in[i] + (prior[i] >> 1));
        // The sum is made in int, so 255 + 255 does not wrap before it is halved.
        for (std::size_t i = Bpp; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + ((out[i - Bpp] + prior[i]) >> 1));
        break;
    default:
        // With a and c both zero the Paeth choice comes out as b, so adding the byte above is
        // enough here.
        for (std::size_t i = 0; i < head; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
        for (std::size_t i = Bpp; i < n; ++i)
            out[i] = static_cast<uint8_t>(in[i] + paeth(out[i - Bpp], prior[i], prior[i - Bpp]));
        break;
    }
}

#if defined(__SSE2__)
// Loads four bytes even for a 3-byte pixel; the copy allows any alignment.
__m128i loadPixel(const uint8_t* at) {
    int32_t v;
    std::memcpy(&v, at, 4);
    return _mm_cvtsi32_si128(v);
}
// Stores exactly Bpp bytes. A fourth byte written for a 3-byte pixel would destroy the next
// pixel's input when the row is unfiltered onto itself.
template <std::size_t Bpp>
void storePixel(uint8_t* at, __m128i v) {
    const int32_t bytes = _mm_cvtsi128_si32(v);
    std::memcpy(at, &bytes, Bpp);
}

// For 3-byte pixels the fourth lane holds a stray byte, which is harmless because lanes do not
// carry into each other and it is never stored. n must be a whole number of pixels, as the loops
// step by Bpp.
template <std::size_t Bpp>
void unfilterPixels(int filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, std::size_t n) {
    const __m128i zero = _mm_setzero_si128();
    __m128i left = zero;    // the pixel before, unfiltered
    switch (filter) {
    case 0:
        if (out != in) std::memmove(out, in, n);
        break;
    case 1:
        for (std::size_t i = 0; i < n; i += Bpp) {
            left = _mm_add_epi8(left, loadPixel(in + i));
            storePixel<Bpp>(out + i, left);
        }
        break;
    case 2: {
        std::size_t i = 0;
        // This filter looks only upwards, so blocks of 16 need not line up with pixels; the
        // leftover bytes follow singly.
        for (; i + 16 <= n; i += 16) {
            const __m128i sum = _mm_add_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i)),
                                             _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + i)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), sum);
        }
        for (; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
        break;
    }
    case 3: {
        // the mean rounded down: SSE2's rounds up, so the lost half is taken back
        const __m128i one = _mm_set1_epi8(1);
        for (std::size_t i = 0; i < n; i += Bpp) {
            const __m128i above = loadPixel(prior + i);
            // For left 5 and above 8 the average gives 7; the lowest bits differ, so 1 is taken
            // off, leaving 6.
            const __m128i mean = _mm_sub_epi8(_mm_avg_epu8(left, above), _mm_and_si128(_mm_xor_si128(left, above), one));
            left = _mm_add_epi8(loadPixel(in + i), mean);
            storePixel<Bpp>(out + i, left);
        }
        break;
    }
    default: {
        // in 16-bit lanes: a the pixel before, b the one above, c the one above that
        __m128i a = zero, c = zero;
        for (std::size_t i = 0; i < n; i += Bpp) {
            // Widened because the differences reach 255 either way and their sum 510, which bytes
            // cannot hold.
            const __m128i b = _mm_unpacklo_epi8(loadPixel(prior + i), zero);
            const __m128i fromB = _mm_sub_epi16(b, c), fromA = _mm_sub_epi16(a, c);
            const __m128i both = _mm_add_epi16(fromB, fromA);
            // The larger of a value and its negative is its absolute value.
            const __m128i pa = _mm_max_epi16(fromB, _mm_sub_epi16(zero, fromB));
            const __m128i pb = _mm_max_epi16(fromA, _mm_sub_epi16(zero, fromA));
            const __m128i pc = _mm_max_epi16(both, _mm_sub_epi16(zero, both));
            // a where pa <= pb and pa <= pc; else b where pb <= pc; else c
            const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
            const __m128i notB = _mm_cmpgt_epi16(pb, pc);
            const __m128i bOrC = _mm_or_si128(_mm_and_si128(notB, c), _mm_andnot_si128(notB, b));
            const __m128i predicted = _mm_or_si128(_mm_and_si128(notA, bOrC), _mm_andnot_si128(notA, a));
            // The prediction is one of three bytes, so packing never clamps it; the addition wraps
            // modulo 256, as the filter requires.
            const __m128i here = _mm_add_epi8(loadPixel(in + i), _mm_packus_epi16(predicted, zero));
            storePixel<Bpp>(out + i, here);
            // Both neighbours move one pixel right: this result becomes the left one, and the byte
            // above becomes the one above left.
            a = _mm_unpacklo_epi8(here, zero);
            c = b;
        }
        break;
    }
    }
}
#endif

} // namespace

// The step becomes a template argument so that each loop is compiled for a fixed distance. The
// default serves step 8, 16-bit RGBA. A filter number above 4 would be undone as Paeth, so its
// range has to be checked before the call.
void unfilterRow(int filter, std::size_t step, const uint8_t* in, const uint8_t* prior, uint8_t* out, std::size_t n) {
    switch (step) {
    case 1: unfilterBytes<1>(filter, in, prior, out, n); break;
    case 2: unfilterBytes<2>(filter, in, prior, out, n); break;
#if defined(__SSE2__)
    case 3: unfilterPixels<3>(filter, in, prior, out, n); break;
    case 4: unfilterPixels<4>(filter, in, prior, out, n); break;
#else
    case 3: unfilterBytes<3>(filter, in, prior, out, n); break;
    case 4: unfilterBytes<4>(filter, in, prior, out, n); break;
#endif
    case 6: unfilterBytes<6>(filter, in, prior, out, n); break;
    default: unfilterBytes<8>(filter, in, prior, out, n); break;
    }
}

// ---- samples to pixels --------------------------------------------------------------------------

namespace {

constexpr bool isLittleEndian() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return false;
#else
    return true;
#endif
}

// a 16-bit sample to 8 bits, rounded to the nearest (as libpng scales it)
uint8_t scaled(unsigned v) { return static_cast<uint8_t>((v * 255 + 32895) >> 16); }

void put(uint8_t* out, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    out[0] = r;
    out[1] = g;
    out[2] = b;
    out[3] = a;
}

// 16 bits a sample: each read whole, the key matched at full depth, then scaled
void expandWide(const SampleFormat& f, const uint8_t* in, std::size_t count, uint8_t* out, std::size_t step) {
    const std::size_t channels = static_cast<std::size_t>(channelsOf(f.colourType));
    for (std::size_t x = 0; x < count; ++x, in += 2 * channels, out += step) {
        unsigned s[4] = {};
        // Samples are stored high byte first: 0x12, 0x34 reads as 0x1234. The whole pixel is
        // gathered before anything is written, as the output may cover it.
        for (std::size_t c = 0; c < channels; ++c) s[c] = unsigned{in[2 * c]} << 8 | in[2 * c + 1];
        switch (f.colourType) {
        case kGrey: {
            const uint8_t v = scaled(s[0]);
            // The key is compared with the unscaled sample: 0x1234 and 0x1235 both scale to 0x12,
            // yet only one of them may match.
            put(out, v, v, v, f.hasKey && s[0] == f.key[0] ? 0 : 255);
            break;
        }
        case kRgb: {
            const bool clear = f.hasKey && s[0] == f.key[0] && s[1] == f.key[1] && s[2] == f.key[2];
            put(out, scaled(s[0]), scaled(s[1]), scaled(s[2]), clear ? 0 : 255);
            break;
        }
        case kGreyAlpha: {
            const uint8_t v = scaled(s[0]);
            put(out, v, v, v, scaled(s[1]));
            break;
        }
        default: put(out, scaled(s[0]), scaled(s[1]), scaled(s[2]), scaled(s[3])); break;
        }
    }
}

} // namespace

void expandRow(const SampleFormat& f, const uint8_t* in, std::size_t count, uint8_t* out, std::size_t step) {
    if (f.depth == 16) {
        expandWide(f, in, count, out, step);
        return;
    }
    switch (f.colourType) {
    case kRgba:
        // Wider steps leave the pixels in between untouched, so an interlaced pass cannot be
        // copied as one block.
        if (step == 4) {
            std::memmove(out, in, 4 * count);
            break;
        }
        for (std::size_t x = 0; x < count; ++x) std::memcpy(out + x * step, in + 4 * x, 4);
        break;
    case kRgb:
        if (!f.hasKey) {
            // four bytes at a time (the last reaching one past the row), made opaque
            for (std::size_t x = 0; x < count; ++x) {
                uint32_t pixel;
                std::memcpy(&pixel, in + 3 * x, 4);
                // The fourth byte loaded belongs to the next pixel; setting it to 255 makes it
                // alpha. It is the top byte of the word on little-endian machines and the lowest
                // on big-endian ones.
                pixel = isLittleEndian() ? pixel | 0xff000000u : pixel | 0xffu;
                std::memcpy(out + x * step, &pixel, 4);
            }
            break;
        }
        for (std::size_t x = 0; x < count; ++x, in += 3) {
            // Taken into locals first, since writing the pixel may overwrite these samples.
            const uint8_t r = in[0], g = in[1], b = in[2];
            put(out + x * step, r, g, b, r == f.key[0] && g == f.key[1] && b == f.key[2] ? 0 : 255);
        }
        break;
    case kGreyAlpha:
        for (std::size_t x = 0; x < count; ++x, in += 2) {
            const uint8_t v = in[0], a = in[1];
            put(out + x * step, v, v, v, a);
        }
        break;
    default:   // grey and palette: each pixel an index into the lookup
        // The key is not consulted here, so transparency for these types has to be in the lookup
        // already. It needs an entry for every value the depth can hold.
        if (f.depth == 8) {
            for (std::size_t x = 0; x < count; ++x) std::memcpy(out + x * step, f.lookup[in[x]], 4);
        } else {
            const unsigned d = static_cast<unsigned>(f.depth), mask = (1u << d) - 1;
            for (std::size_t x = 0; x < count; ++x) {
                const std::size_t bit = x * d;
                // The leftmost pixel sits in the highest bits. At depth 2, pixel 5 starts at bit
                // 10: byte 1, shifted right by 8 - 2 - 2 = 4, then masked with 3.
                const unsigned index = (in[bit / 8] >> (8 - d - bit % 8)) & mask;
                std::memcpy(out + x * step, f.lookup[index], 4);
            }
        }
        break;
    }
}

} // namespace engine::png
