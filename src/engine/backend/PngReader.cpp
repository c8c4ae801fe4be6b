#include "engine/backend/PngReader.h"

#include "engine/backend/RunInflate.h"

#include <zlib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <new>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

namespace {

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
constexpr int kGrey = 0, kRgb = 2, kPalette = 3, kGreyAlpha = 4, kRgba = 6;
// room past the rows for reads a pixel wide at a row's end
constexpr std::size_t kSpare = 16;

// deflate makes at most 258 bytes of two bits (a one-bit length code and a one-bit distance code)
constexpr std::size_t kMostExpansion = 258 * 4;

uint32_t word(const uint8_t* at) {
    return uint32_t{at[0]} << 24 | uint32_t{at[1]} << 16 | uint32_t{at[2]} << 8 | at[3];
}

constexpr bool isLittleEndian() {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return false;
#else
    return true;
#endif
}

bool isType(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

int channelsOf(int colourType) {
    switch (colourType) {
    case kRgb: return 3;
    case kGreyAlpha: return 2;
    case kRgba: return 4;
    default: return 1;
    }
}

// ---- rows ---------------------------------------------------------------------------------------
// A row is unfiltered from `in` to `out` (which may be the same bytes) against the row above,
// `prior`; each byte reads the bytes before it in `out`, already unfiltered. Rows of whole-byte
// pixels of 3 or 4 bytes go a pixel at a time on x86 (they may read one byte past a 3-byte row's
// end, which the reader's buffer leaves room for); the rest a byte at a time.

int paeth(int a, int b, int c) {
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

template <std::size_t Bpp>
void unfilterBytes(int filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, std::size_t n) {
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
        for (std::size_t i = Bpp; i < n; ++i) out[i] = static_cast<uint8_t>(in[i] + ((out[i - Bpp] + prior[i]) >> 1));
        break;
    default:
        for (std::size_t i = 0; i < head; ++i) out[i] = static_cast<uint8_t>(in[i] + prior[i]);
        for (std::size_t i = Bpp; i < n; ++i)
            out[i] = static_cast<uint8_t>(in[i] + paeth(out[i - Bpp], prior[i], prior[i - Bpp]));
        break;
    }
}

#if defined(__SSE2__)
__m128i loadPixel(const uint8_t* at) {
    int32_t v;
    std::memcpy(&v, at, 4);
    return _mm_cvtsi32_si128(v);
}
template <std::size_t Bpp>
void storePixel(uint8_t* at, __m128i v) {
    const int32_t bytes = _mm_cvtsi128_si32(v);
    std::memcpy(at, &bytes, Bpp);
}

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
            const __m128i b = _mm_unpacklo_epi8(loadPixel(prior + i), zero);
            const __m128i fromB = _mm_sub_epi16(b, c), fromA = _mm_sub_epi16(a, c);
            const __m128i both = _mm_add_epi16(fromB, fromA);
            const __m128i pa = _mm_max_epi16(fromB, _mm_sub_epi16(zero, fromB));
            const __m128i pb = _mm_max_epi16(fromA, _mm_sub_epi16(zero, fromA));
            const __m128i pc = _mm_max_epi16(both, _mm_sub_epi16(zero, both));
            // a where pa <= pb and pa <= pc; else b where pb <= pc; else c
            const __m128i notA = _mm_or_si128(_mm_cmpgt_epi16(pa, pb), _mm_cmpgt_epi16(pa, pc));
            const __m128i notB = _mm_cmpgt_epi16(pb, pc);
            const __m128i bOrC = _mm_or_si128(_mm_and_si128(notB, c), _mm_andnot_si128(notB, b));
            const __m128i predicted = _mm_or_si128(_mm_and_si128(notA, bOrC), _mm_andnot_si128(notA, a));
            const __m128i here = _mm_add_epi8(loadPixel(in + i), _mm_packus_epi16(predicted, zero));
            storePixel<Bpp>(out + i, here);
            a = _mm_unpacklo_epi8(here, zero);
            c = b;
        }
        break;
    }
    }
}
#endif

void unfilter(int filter, std::size_t bpp, const uint8_t* in, const uint8_t* prior, uint8_t* out, std::size_t n) {
    switch (bpp) {
    case 1: unfilterBytes<1>(filter, in, prior, out, n); break;
    case 2: unfilterBytes<2>(filter, in, prior, out, n); break;
#if defined(__SSE2__)
    case 3: unfilterPixels<3>(filter, in, prior, out, n); break;
    default: unfilterPixels<4>(filter, in, prior, out, n); break;
#else
    case 3: unfilterBytes<3>(filter, in, prior, out, n); break;
    default: unfilterBytes<4>(filter, in, prior, out, n); break;
#endif
    }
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
    if (!file_ || size_ < sizeof kSignature || std::memcmp(file_, kSignature, sizeof kSignature) != 0) {
        fail(PngStatus::Malformed, "not a PNG file");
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
        if (crc32(crc32(0, nullptr, 0), type, static_cast<uInt>(4 + length)) != word(data + length)) {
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

    const std::size_t rowBytes = (static_cast<std::size_t>(width_) * channelsOf(colourType_) * depth_ + 7) / 8;
    if ((rowBytes + 1) * height_ > dataSize_ * kMostExpansion) {
        fail(PngStatus::Malformed, "too little image data for the image's size");
        return;
    }
    // grey levels scaled up to 8 bits, the one tRNS names transparent
    if (colourType_ == kGrey) {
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
    if (data[12] == 1) return fail(PngStatus::Unsupported, "interlaced");
    if (depth_ == 16) return fail(PngStatus::Unsupported, "16 bits a channel");
    if (w > kMostSide || h > kMostSide || std::size_t{w} * h > kMostPixels) return fail(PngStatus::Unsupported, "too large");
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

std::size_t PngReader::inPlaceSize() const {
    if (status_ != PngStatus::Ok || colourType_ != kRgba || depth_ != 8) return 0;
    return (static_cast<std::size_t>(width_) * 4 + 1) * static_cast<std::size_t>(height_) + kSpare;
}

PngStatus PngReader::decodeInPlace(uint8_t* buffer, std::size_t capacity) {
    if (status_ != PngStatus::Ok) return status_;
    const std::size_t need = inPlaceSize();
    if (!need || !buffer || capacity < need) {
        fail(PngStatus::Malformed, "no room to decode in place");
        return status_;
    }
    // the filtered rows are inflated from the buffer's start, each a byte longer than the row it
    // becomes; row y is unfiltered to y rows of pixels in, so every write lands behind what is
    // still to be read, and the row above is already in place
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * 4, stride = rowBytes + 1;
    const std::size_t height = static_cast<std::size_t>(height_), filtered = stride * height;
    std::memset(buffer + filtered, 0, kSpare);
    std::vector<uint8_t> joined;
    if (!inflateRows(buffer, filtered, joined)) return status_;
    const std::vector<uint8_t> zeros(rowBytes + kSpare, 0);   // the row above the first
    for (std::size_t y = 0; y < height; ++y) {
        const uint8_t* const row = buffer + y * stride;
        const int filter = row[0];
        if (filter > 4) {
            fail(PngStatus::Malformed, "a row's filter type is unknown");
            return status_;
        }
        uint8_t* const out = buffer + y * rowBytes;
        unfilter(filter, 4, row + 1, y ? out - rowBytes : zeros.data(), out, rowBytes);
    }
    return status_;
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
    const char* why = nullptr;
    if (runInflate(stream, dataSize_, rows, filtered, &why)) return true;
    status_ = PngStatus::Malformed;
    error_ = std::string("the image data: ") + why;
    return false;
}

PngStatus PngReader::decode(uint8_t* rgba, std::size_t pitch) {
    if (status_ != PngStatus::Ok) return status_;
    const std::size_t width = static_cast<std::size_t>(width_), height = static_cast<std::size_t>(height_);
    if (!rgba || pitch < width * 4) {
        fail(PngStatus::Malformed, "no room for the pixels");
        return status_;
    }
    const std::size_t channels = static_cast<std::size_t>(channelsOf(colourType_));
    const std::size_t rowBytes = (width * channels * static_cast<std::size_t>(depth_) + 7) / 8;
    const std::size_t bpp = std::max<std::size_t>(1, channels * static_cast<std::size_t>(depth_) / 8);
    const std::size_t stride = rowBytes + 1, filtered = stride * height;

    // one temporary: a row of zeros (the row above the first), the filtered rows and a few spare
    // bytes for reads a pixel wide at a row's end
    const Scratch buffer(rowBytes + filtered + kSpare);
    if (!buffer.data()) {
        fail(PngStatus::Malformed, "not enough memory for the image");
        return status_;
    }
    uint8_t* const zeros = buffer.data();
    uint8_t* const rows = zeros + rowBytes;
    std::memset(zeros, 0, rowBytes);
    std::memset(rows + filtered, 0, kSpare);
    std::vector<uint8_t> joined;
    if (!inflateRows(rows, filtered, joined)) return status_;

    for (std::size_t y = 0; y < height; ++y) {
        uint8_t* const row = rows + y * stride;
        const int filter = row[0];
        if (filter > 4) {
            fail(PngStatus::Malformed, "a row's filter type is unknown");
            return status_;
        }
        uint8_t* const out = rgba + y * pitch;
        const uint8_t* in = row + 1;
        if (colourType_ == kRgba) {
            // unfiltered straight into place, against the row above it there
            unfilter(filter, bpp, in, y ? out - pitch : zeros, out, rowBytes);
            continue;
        }
        unfilter(filter, bpp, in, y ? in - stride : zeros, row + 1, rowBytes);
        switch (colourType_) {
        case kRgb:
            if (!hasKey_) {
                // four bytes at a time (the last reaching one past the row), made opaque
                for (std::size_t x = 0; x < width; ++x) {
                    uint32_t pixel;
                    std::memcpy(&pixel, in + 3 * x, 4);
                    pixel = isLittleEndian() ? pixel | 0xff000000u : pixel | 0xffu;
                    std::memcpy(out + 4 * x, &pixel, 4);
                }
                break;
            }
            for (std::size_t x = 0; x < width; ++x, in += 3) {
                const bool clear = hasKey_ && in[0] == key_[0] && in[1] == key_[1] && in[2] == key_[2];
                out[4 * x] = in[0];
                out[4 * x + 1] = in[1];
                out[4 * x + 2] = in[2];
                out[4 * x + 3] = clear ? 0 : 255;
            }
            break;
        case kGreyAlpha:
            for (std::size_t x = 0; x < width; ++x, in += 2) {
                out[4 * x] = out[4 * x + 1] = out[4 * x + 2] = in[0];
                out[4 * x + 3] = in[1];
            }
            break;
        default:   // grey and palette: each pixel an index into the lookup
            if (depth_ == 8) {
                for (std::size_t x = 0; x < width; ++x) std::memcpy(out + 4 * x, lookup_[in[x]], 4);
            } else {
                const unsigned d = static_cast<unsigned>(depth_), mask = (1u << d) - 1;
                for (std::size_t x = 0; x < width; ++x) {
                    const std::size_t bit = x * d;
                    const unsigned index = (in[bit / 8] >> (8 - d - bit % 8)) & mask;
                    std::memcpy(out + 4 * x, lookup_[index], 4);
                }
            }
            break;
        }
    }
    return status_;
}

} // namespace engine
