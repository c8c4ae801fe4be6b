// PngRows — what the PNG reader does to one row: its filter undone, then its samples turned into
// RGBA32 pixels (R, G, B, A bytes in memory).
//
// Both work where the rows lie: a row unfilters onto itself, and a row expands into pixels that
// may begin before it in the same buffer, as long as each pixel is written no further on than the
// samples of the pixels after it (each pixel's samples are read before it is written). Rows are
// read up to a few bytes past their end (kRowSpare), which the buffers leave room for.
#pragma once

#include <cstddef>
#include <cstdint>

namespace engine::png {

inline constexpr int kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6;
inline constexpr std::size_t kRowSpare = 16;

// samples a pixel has, bytes of a row of `width` pixels, and the bytes a filter steps back
int                     channelsOf(int colourType);
std::size_t             rowBytesOf(std::size_t width, int colourType, int depth);
std::size_t             filterStepOf(int colourType, int depth);

// the row `in` unfiltered into `out` (the same bytes, or others) against the row above, `prior`
// (zeros for the first); `filter` is 0..4
void                    unfilterRow(int filter, std::size_t step, const uint8_t* in, const uint8_t* prior,
                                    uint8_t* out, std::size_t n);

// what a row's samples stand for
struct SampleFormat {
    int                 colourType = kRgba;
    int                 depth = 8;
    // grey levels and palette indexes (depths up to 8): the pixel each stands for
    const uint8_t       (*lookup)[4] = nullptr;
    // the one colour (or grey level) tRNS makes transparent, at the image's depth
    bool                hasKey = false;
    uint16_t            key[3] = {};
};

// `count` pixels of the unfiltered row `in` written to `out`, `step` bytes apart (4 for a whole row)
void                    expandRow(const SampleFormat& format, const uint8_t* in, std::size_t count, uint8_t* out,
                                  std::size_t step);

} // namespace engine::png
