// PngReader — a whole PNG file held in memory, decoded straight into RGBA32 (R, G, B, A bytes in
// memory) at the caller's rows, so no conversion pass follows. Read in two steps: the chunks are
// walked and checked first (size, limits, soundness), then the pixels are decoded into memory the
// caller provides.
//
// Reads every PNG: each colour type at each of its bit depths, interlaced or not, with tRNS for
// grey, RGB and palette; 16-bit samples are rounded to 8 bits and their colour key matched at full
// depth, as libpng reads them. Bytes that do not begin as a PNG are "not a PNG" (for the caller to
// hand elsewhere); anything amiss in one that does (a bad CRC, a bad stream, too much or too little
// image data, a critical chunk it does not know) makes it malformed.
//
// Limits, checked as the header is read, before anything else is looked at or allocated: each side
// at most kMostSide pixels and at most kMostPixels pixels (256 MB of RGBA); then no more image data
// than the compressed bytes could hold. The rows are inflated by libdeflate into their known size.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class PngStatus {
    Ok,
    NotPng,                 // the bytes are not a PNG at all
    TooLarge,               // a PNG past the reader's limits: refused, and nobody else should try
    Malformed,              // not a whole, sound PNG: error() says why
};

class PngReader {
public:
    static constexpr int kMostSide = 16384;
    static constexpr std::size_t kMostPixels = std::size_t{1} << 26;

    // the file's chunks walked and checked; `file` is read again by decode, so it must outlive it
                        PngReader(const uint8_t* file, std::size_t size);

    // what the walk found; Ok when the pixels can be decoded
    PngStatus           status() const { return status_; }
    const std::string&  error() const { return error_; }
    int                 width() const { return width_; }
    int                 height() const { return height_; }

    // the pixels as RGBA32 rows, `pitch` bytes apart (at least width * 4) from `rgba`; Ok, or
    // Malformed with error() set (the rows then hold no image). Takes a temporary of the size of
    // the file's filtered rows.
    PngStatus           decode(uint8_t* rgba, std::size_t pitch);
    // without a temporary, for images that are not interlaced and of at most 8 bits a sample: the
    // bytes a buffer needs to have the filtered rows inflated into it and turned into pixels there
    // (0 for other images), and the decoding into it, rows width * 4 bytes apart from its start
    std::size_t         inPlaceSize() const;
    PngStatus           decodeInPlace(uint8_t* buffer, std::size_t capacity);

private:
    struct Span {
        std::size_t     at, size;
    };
    // the image's rows as a pass sends them: every pixel of the whole image, or one of Adam7's
    // seven passes (pixels x0 + i * dx of rows y0 + j * dy)
    struct Pass {
        std::size_t     x0, y0, dx, dy, width, height;
    };

    void                walkChunks();
    bool                readHeader(const uint8_t* data, std::size_t size);
    void                readPalette(const uint8_t* data, std::size_t size);
    void                readTransparency(const uint8_t* data, std::size_t size);
    bool                fail(PngStatus status, const char* why);
    std::vector<Pass>   passes() const;
    std::size_t         filteredSize() const;
    // the image data inflated into `rows` (joined first into `joined` when in several chunks)
    bool                inflateRows(uint8_t* rows, std::size_t filtered, std::vector<uint8_t>& joined);

    const uint8_t*      file_;
    std::size_t         size_;
    PngStatus           status_ = PngStatus::Ok;
    std::string         error_;

    int                 width_ = 0, height_ = 0;
    int                 depth_ = 0, colourType_ = 0;
    bool                interlaced_ = false;
    std::vector<Span>   data_;                  // the IDAT chunks' data, in order
    std::size_t         dataSize_ = 0;
    // what each index (palette) or grey level stands for, as RGBA bytes; palette entries past the
    // PLTE's are opaque black
    uint8_t             lookup_[256][4] = {};
    int                 paletteSize_ = 0;
    // the one RGB colour (or grey level) that tRNS makes transparent, at the image's depth
    bool                hasKey_ = false;
    uint16_t            key_[3] = {};
};

} // namespace engine
