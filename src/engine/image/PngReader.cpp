#include "engine/image/PngReader.h"

#include "engine/image/PngRows.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

namespace {

using png::kGrey;
using png::kGreyAlpha;
using png::kPalette;
using png::kRgb;
using png::kRgba;
using png::kRowSpare;

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// deflate makes at most 258 bytes of two bits (a one-bit length code and a one-bit distance code)
constexpr std::size_t kMostExpansion = 258 * 4;

uint32_t word(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

bool isType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// each decoding thread's inflater, made at its first image and kept
struct FreeDecompressor {
    void operator()(libdeflate_decompressor* d) const { libdeflate_free_decompressor(d); }
};
libdeflate_decompressor* threadInflater() {
    thread_local const std::unique_ptr<libdeflate_decompressor, FreeDecompressor> inflater(libdeflate_alloc_decompressor());
    return inflater.get();
}

// The reader's one temporary. A screen's worth is mapped on its own in huge pages where the
// system gives them: written once, a fresh 4K page a time would cost a fault each (a thousand for
// a screen), which takes longer than inflating it.
class Scratch {
public:
    explicit Scratch(std::size_t size) {
#if defined(__linux__)
        constexpr std::size_t kHuge = std::size_t{2} << 20;
        if (size >= kHuge) {
            const std::size_t rounded = (size + kHuge - 1) / kHuge * kHuge;
            void* mapped = mmap(nullptr, rounded + kHuge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
            if (mapped != MAP_FAILED) {
                // the mapping trimmed to start on a huge page's edge
                auto* const base = static_cast<uint8_t*>(mapped);
                const std::size_t lead = (kHuge - reinterpret_cast<std::uintptr_t>(base) % kHuge) % kHuge;
                if (lead) munmap(base, lead);
                if (kHuge - lead) munmap(base + lead + rounded, kHuge - lead);
                mapped_ = base + lead;
                mappedSize_ = rounded;
                madvise(mapped_, mappedSize_, MADV_HUGEPAGE);
                return;
            }
        }
#endif
        heap_.reset(new (std::nothrow) uint8_t[size]);
    }
    ~Scratch() {
#if defined(__linux__)
        if (mapped_) munmap(mapped_, mappedSize_);
#endif
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    uint8_t* data() const { return mapped_ ? mapped_ : heap_.get(); }

private:
    std::unique_ptr<uint8_t[]> heap_;
    uint8_t*            mapped_ = nullptr;
    std::size_t         mappedSize_ = 0;
};

} // namespace

// ---- chunks -------------------------------------------------------------------------------------

PngReader::PngReader(const uint8_t* file, std::size_t size) : file_(file), size_(size) { walkChunks(); }

bool PngReader::fail(PngStatus status, const char* why) {
    status_ = status;
    error_ = why;
    return false;
}

void PngReader::walkChunks() {
    if (!file_ || size_ == 0) {
        fail(PngStatus::Malformed, "the file is empty");
        return;
    }
    // bytes that begin otherwise are not a PNG; those that begin as one and stop are a PNG cut short
    if (std::memcmp(file_, kSignature, std::min(size_, sizeof kSignature)) != 0) {
        fail(PngStatus::NotPng, "not a PNG file");
        return;
    }
    if (size_ < sizeof kSignature) {
        fail(PngStatus::Malformed, "a chunk is cut short");
        return;
    }
    bool seenHeader = false, seenEnd = false;
    const uint8_t* lastType = nullptr;
    for (std::size_t at = sizeof kSignature; at < size_ && !seenEnd;) {
        if (size_ - at < 12) {
            fail(PngStatus::Malformed, "a chunk is cut short");
            return;
        }
        const std::size_t length = word(file_ + at);
        const uint8_t* type = file_ + at + 4;
        const uint8_t* data = type + 4;
        if (length > 0x7fffffff || length > size_ - at - 12) {
            fail(PngStatus::Malformed, "a chunk is cut short");
            return;
        }
        for (int i = 0; i < 4; ++i)
            if (!((type[i] >= 'A' && type[i] <= 'Z') || (type[i] >= 'a' && type[i] <= 'z'))) {
                fail(PngStatus::Malformed, "a chunk's type is not a name");
                return;
            }
        if (libdeflate_crc32(0, type, 4 + length) != word(data + length)) {
            fail(PngStatus::Malformed, "a chunk's CRC is wrong");
            return;
        }
        const bool header = isType(type, "IHDR");
        if (header == seenHeader) {
            fail(PngStatus::Malformed, seenHeader ? "a second IHDR chunk" : "the file does not begin with IHDR");
            return;
        }
        if (header) {
            seenHeader = true;
            if (!readHeader(data, length)) return;
        } else if (isType(type, "IDAT")) {
            if (!data_.empty() && !isType(lastType, "IDAT")) {
                fail(PngStatus::Malformed, "the image data is split by other chunks");
                return;
            }
            data_.push_back({static_cast<std::size_t>(data - file_), length});
            dataSize_ += length;
        } else if (isType(type, "PLTE")) {
            if (!data_.empty() || paletteSize_ > 0 || length % 3 != 0 || length == 0 || length > 3 * 256) {
                fail(PngStatus::Malformed, "a palette out of place or of a wrong length");
                return;
            }
            readPalette(data, length);
        } else if (isType(type, "tRNS")) {
            if (data_.empty()) readTransparency(data, length);
        } else if (isType(type, "IEND")) {
            seenEnd = true;
        } else if (!(type[0] & 0x20)) {
            // a chunk named with a capital first letter is needed to read the image
            fail(PngStatus::Malformed, "a critical chunk of an unknown kind");
            return;
        }
        lastType = type;
        at += 12 + length;
    }
    if (!seenHeader) fail(PngStatus::Malformed, "no IHDR chunk");
    else if (!seenEnd) fail(PngStatus::Malformed, "no IEND chunk");
    else if (data_.empty()) fail(PngStatus::Malformed, "no image data");
    else if (colourType_ == kPalette && paletteSize_ == 0) fail(PngStatus::Malformed, "a palette image without a palette");
    if (status_ != PngStatus::Ok) return;

    if (filteredSize() > dataSize_ * kMostExpansion) {
        fail(PngStatus::Malformed, "too little image data for the image's size");
        return;
    }
    // grey levels scaled up to 8 bits, the one tRNS names transparent
    if (colourType_ == kGrey && depth_ <= 8) {
        const int levels = 1 << depth_;
        for (int v = 0; v < levels; ++v) {
            const uint8_t grey = static_cast<uint8_t>(v * 255 / (levels - 1));
            lookup_[v][0] = lookup_[v][1] = lookup_[v][2] = grey;
            lookup_[v][3] = hasKey_ && key_[0] == v ? 0 : 255;
        }
    }
}

bool PngReader::readHeader(const uint8_t* data, std::size_t size) {
    if (size != 13) return fail(PngStatus::Malformed, "IHDR is of a wrong length");
    const uint32_t w = word(data), h = word(data + 4);
    depth_ = data[8];
    colourType_ = data[9];
    if (w == 0 || h == 0 || w > 0x7fffffff || h > 0x7fffffff) return fail(PngStatus::Malformed, "the image's size is not valid");
    // the limits, before anything else
    if (w > kMostSide || h > kMostSide || std::size_t{w} * h > kMostPixels) return fail(PngStatus::TooLarge, "too large");
    const int d = depth_;
    bool allowed = false;
    switch (colourType_) {
    case kGrey: allowed = d == 1 || d == 2 || d == 4 || d == 8 || d == 16; break;
    case kPalette: allowed = d == 1 || d == 2 || d == 4 || d == 8; break;
    case kRgb:
    case kGreyAlpha:
    case kRgba: allowed = d == 8 || d == 16; break;
    default: break;
    }
    if (!allowed) return fail(PngStatus::Malformed, "a colour type and bit depth that do not go together");
    if (data[10] != 0 || data[11] != 0 || data[12] > 1) return fail(PngStatus::Malformed, "an unknown compression, filter or interlace method");
    interlaced_ = data[12] == 1;
    width_ = static_cast<int>(w);
    height_ = static_cast<int>(h);
    return true;
}

void PngReader::readPalette(const uint8_t* data, std::size_t size) {
    // ignored but for palette images (it only suggests colours for the others)
    if (colourType_ != kPalette) return;
    paletteSize_ = static_cast<int>(size / 3);
    for (int i = 0; i < 256; ++i) {
        const bool given = i < paletteSize_;
        for (int c = 0; c < 3; ++c) lookup_[i][c] = given ? data[3 * i + c] : 0;
        lookup_[i][3] = 255;
    }
}

void PngReader::readTransparency(const uint8_t* data, std::size_t size) {
    // a tRNS that does not fit the image is ignored, as other readers do
    if (colourType_ == kPalette && paletteSize_ > 0 && size <= static_cast<std::size_t>(paletteSize_)) {
        for (std::size_t i = 0; i < size; ++i) lookup_[i][3] = data[i];
    } else if ((colourType_ == kGrey && size == 2) || (colourType_ == kRgb && size == 6)) {
        hasKey_ = true;
        for (std::size_t c = 0; c < size / 2; ++c) key_[c] = static_cast<uint16_t>(data[2 * c] << 8 | data[2 * c + 1]);
    }
}

// ---- pixels -------------------------------------------------------------------------------------

std::vector<PngReader::Pass> PngReader::passes() const {
    const std::size_t w = static_cast<std::size_t>(width_), h = static_cast<std::size_t>(height_);
    if (!interlaced_) return {{0, 0, 1, 1, w, h}};
    // Adam7: first column, first row, column step and row step of each pass; a pass with no pixels
    // sends nothing
    static constexpr std::size_t kAdam7[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                                 {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::vector<Pass> sent;
    for (const auto& p : kAdam7) {
        const std::size_t across = w > p[0] ? (w - p[0] + p[2] - 1) / p[2] : 0;
        const std::size_t down = h > p[1] ? (h - p[1] + p[3] - 1) / p[3] : 0;
        if (across && down) sent.push_back({p[0], p[1], p[2], p[3], across, down});
    }
    return sent;
}

std::size_t PngReader::filteredSize() const {
    std::size_t total = 0;
    for (const Pass& p : passes()) total += (png::rowBytesOf(p.width, colourType_, depth_) + 1) * p.height;
    return total;
}

bool PngReader::inflateRows(uint8_t* rows, std::size_t filtered, std::vector<uint8_t>& joined) {
    const uint8_t* stream = file_ + data_.front().at;
    if (data_.size() > 1) {
        joined.resize(dataSize_);
        std::size_t at = 0;
        for (const Span& span : data_) {
            std::memcpy(joined.data() + at, file_ + span.at, span.size);
            at += span.size;
        }
        stream = joined.data();
    }
    libdeflate_decompressor* const inflater = threadInflater();
    if (!inflater) return fail(PngStatus::Malformed, "not enough memory for the image");
    // into exactly the rows' size: a stream of any other length is refused
    switch (libdeflate_zlib_decompress(inflater, stream, dataSize_, rows, filtered, nullptr)) {
    case LIBDEFLATE_SUCCESS: return true;
    case LIBDEFLATE_SHORT_OUTPUT: return fail(PngStatus::Malformed, "the image data: less data than the image holds");
    case LIBDEFLATE_INSUFFICIENT_SPACE: return fail(PngStatus::Malformed, "the image data: more data than the image holds");
    default: return fail(PngStatus::Malformed, "the image data: not a sound zlib stream");
    }
}

std::size_t PngReader::inPlaceSize() const {
    if (status_ != PngStatus::Ok || interlaced_ || depth_ > 8) return 0;
    const std::size_t pixels = static_cast<std::size_t>(width_) * 4 * static_cast<std::size_t>(height_);
    return std::max(pixels, filteredSize()) + kRowSpare;
}

PngStatus PngReader::decodeInPlace(uint8_t* buffer, std::size_t capacity) {
    if (status_ != PngStatus::Ok) return status_;
    const std::size_t need = inPlaceSize();
    if (!need || !buffer || capacity < need) {
        fail(PngStatus::Malformed, "no room to decode in place");
        return status_;
    }
    const std::size_t width = static_cast<std::size_t>(width_), height = static_cast<std::size_t>(height_);
    const std::size_t rowBytes = png::rowBytesOf(width, colourType_, depth_), stride = rowBytes + 1;
    const std::size_t pixelRow = width * 4, filtered = stride * height;
    // The filtered rows are inflated to end where the pixels end (RGBA's, a byte a row longer than
    // its pixels, from the start). Row y of pixels then never reaches the filtered row y + 1, and
    // within a row a pixel is written behind the samples still to be read: RGBA is unfiltered
    // straight to its place, against the row of pixels above; the others unfilter where they lie
    // and the row above is turned into pixels once the row below has been unfiltered against it.
    uint8_t* const rows = buffer + (need - kRowSpare - filtered);
    std::memset(rows + filtered, 0, kRowSpare);
    std::vector<uint8_t> joined;
    if (!inflateRows(rows, filtered, joined)) return status_;
    const std::vector<uint8_t> zeros(rowBytes + kRowSpare, 0);   // the row above the first
    const std::size_t step = png::filterStepOf(colourType_, depth_);
    const png::SampleFormat format{colourType_, depth_, lookup_, hasKey_, {key_[0], key_[1], key_[2]}};
    for (std::size_t y = 0; y < height; ++y) {
        uint8_t* const row = rows + y * stride;
        const int filter = row[0];
        if (filter > 4) {
            fail(PngStatus::Malformed, "a row's filter type is unknown");
            return status_;
        }
        if (colourType_ == kRgba) {
            uint8_t* const out = buffer + y * pixelRow;
            png::unfilterRow(filter, step, row + 1, y ? out - pixelRow : zeros.data(), out, rowBytes);
            continue;
        }
        png::unfilterRow(filter, step, row + 1, y ? row + 1 - stride : zeros.data(), row + 1, rowBytes);
        if (y) png::expandRow(format, row + 1 - stride, width, buffer + (y - 1) * pixelRow, 4);
    }
    if (colourType_ != kRgba) png::expandRow(format, rows + (height - 1) * stride + 1, width, buffer + (height - 1) * pixelRow, 4);
    return status_;
}

PngStatus PngReader::decode(uint8_t* rgba, std::size_t pitch) {
    if (status_ != PngStatus::Ok) return status_;
    const std::size_t width = static_cast<std::size_t>(width_);
    if (!rgba || pitch < width * 4) {
        fail(PngStatus::Malformed, "no room for the pixels");
        return status_;
    }
    const std::vector<Pass> sent = passes();
    const std::size_t widest = png::rowBytesOf(width, colourType_, depth_), filtered = filteredSize();

    // one temporary: a row of zeros (the row above each pass's first), the filtered rows and a few
    // spare bytes for reads a pixel wide at a row's end
    const Scratch buffer(widest + filtered + kRowSpare);
    if (!buffer.data()) {
        fail(PngStatus::Malformed, "not enough memory for the image");
        return status_;
    }
    uint8_t* const zeros = buffer.data();
    uint8_t* const rows = zeros + widest;
    std::memset(zeros, 0, widest);
    std::memset(rows + filtered, 0, kRowSpare);
    std::vector<uint8_t> joined;
    if (!inflateRows(rows, filtered, joined)) return status_;

    const std::size_t step = png::filterStepOf(colourType_, depth_);
    const png::SampleFormat format{colourType_, depth_, lookup_, hasKey_, {key_[0], key_[1], key_[2]}};
    uint8_t* row = rows;
    for (const Pass& pass : sent) {
        const std::size_t rowBytes = png::rowBytesOf(pass.width, colourType_, depth_), stride = rowBytes + 1;
        for (std::size_t j = 0; j < pass.height; ++j, row += stride) {
            const int filter = row[0];
            if (filter > 4) {
                fail(PngStatus::Malformed, "a row's filter type is unknown");
                return status_;
            }
            png::unfilterRow(filter, step, row + 1, j ? row + 1 - stride : zeros, row + 1, rowBytes);
            uint8_t* const out = rgba + (pass.y0 + j * pass.dy) * pitch + pass.x0 * 4;
            png::expandRow(format, row + 1, pass.width, out, 4 * pass.dx);
        }
    }
    return status_;
}

} // namespace engine
