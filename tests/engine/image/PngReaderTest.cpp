// The PNG reader decodes every kind of file it takes on to the RGBA bytes SDL_image gives for it
// (and to the pixels the file was made of): each colour type and depth, transparency, each row
// filter, every way zlib may pack the rows; and it tells bytes that are not a PNG from a damaged
// PNG or one past its limits, which it refuses without crashing whatever the damage.
#include "support/PngChunks.h"

#include "engine/image/PngReader.h"
#include "engine/image/PngWriter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using png_test::Assemble;
using png_test::Bytes;
using png_test::Chunk;
using png_test::Header;
using png_test::kPackings;
using png_test::Pack;
using png_test::Packing;

// ---- images: samples as the file holds them, and the pixels they stand for ----------------------

struct Format {
    const char* name;
    int type, depth;
    int paletteSize;            // palette images
    bool transparency;          // a tRNS chunk: a colour key, or alpha for the palette's entries
    // SDL_image shows a grey image's keyed pixels opaque, in a colour of its own: those files are
    // checked against their pixels alone
    bool sdlMisreads = false;
};

int ChannelsOf(int type) { return type == 2 ? 3 : type == 4 ? 2 : type == 6 ? 4 : 1; }

struct Image {
    Format format;
    int w, h;
    std::vector<Bytes> rows;    // unfiltered, packed as in the file
    Bytes palette, alphas;      // PLTE, and tRNS's bytes for any type
    uint16_t key[3] = {};

    std::size_t rowBytes() const { return (static_cast<std::size_t>(w) * ChannelsOf(format.type) * format.depth + 7) / 8; }
    int sample(int x, int y, int c) const {
        const std::size_t bit = (static_cast<std::size_t>(x) * ChannelsOf(format.type) + c) * format.depth;
        return (rows[y][bit / 8] >> (8 - format.depth - bit % 8)) & ((1 << format.depth) - 1);
    }
    // the RGBA the format says pixel (x, y) is
    Bytes expected() const {
        Bytes out;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const int s0 = sample(x, y, 0), top = (1 << format.depth) - 1;
                uint8_t p[4];
                switch (format.type) {
                case 0:
                    p[0] = p[1] = p[2] = static_cast<uint8_t>(s0 * 255 / top);
                    p[3] = format.transparency && s0 == key[0] ? 0 : 255;
                    break;
                case 2:
                    for (int c = 0; c < 3; ++c) p[c] = static_cast<uint8_t>(sample(x, y, c));
                    p[3] = format.transparency && s0 == key[0] && sample(x, y, 1) == key[1] && sample(x, y, 2) == key[2] ? 0 : 255;
                    break;
                case 3:
                    for (int c = 0; c < 3; ++c) p[c] = palette[3 * s0 + c];
                    p[3] = static_cast<std::size_t>(s0) < alphas.size() ? alphas[s0] : 255;
                    break;
                case 4:
                    p[0] = p[1] = p[2] = static_cast<uint8_t>(s0);
                    p[3] = static_cast<uint8_t>(sample(x, y, 1));
                    break;
                default:
                    for (int c = 0; c < 4; ++c) p[c] = static_cast<uint8_t>(sample(x, y, c));
                }
                out.insert(out.end(), p, p + 4);
            }
        return out;
    }
};

enum class Content { Noise, Flat, Mixed };

// samples of the format's range: at random, one value throughout, or runs broken by noise
Image MakeImage(const Format& f, int w, int h, Content content, unsigned seed = 1) {
    std::mt19937 chance(seed);
    Image image{f, w, h, {}, {}, {}, {}};
    const int channels = ChannelsOf(f.type);
    const int top = f.type == 3 ? f.paletteSize - 1 : (1 << f.depth) - 1;
    for (int i = 0; i < f.paletteSize; ++i) {
        for (int c = 0; c < 3; ++c) image.palette.push_back(static_cast<uint8_t>(chance()));
        if (f.transparency && i < f.paletteSize - 1) image.alphas.push_back(static_cast<uint8_t>(i * 37));
    }
    // the key is a value the image holds, so some pixels are transparent
    const int keyValue = top / 3;
    for (uint16_t& k : image.key) k = static_cast<uint16_t>(keyValue);
    int run = 0, value = keyValue;
    for (int y = 0; y < h; ++y) {
        Bytes row(image.rowBytes(), 0);
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < channels; ++c) {
                int v = keyValue;
                if (content == Content::Noise) v = static_cast<int>(chance() % (top + 1));
                if (content == Content::Mixed) {
                    if (run-- <= 0) {
                        run = static_cast<int>(chance() % 200);
                        value = chance() % 4 ? keyValue : static_cast<int>(chance() % (top + 1));
                    }
                    v = value;
                }
                const std::size_t bit = (static_cast<std::size_t>(x) * channels + c) * f.depth;
                row[bit / 8] |= static_cast<uint8_t>(v << (8 - f.depth - bit % 8));
            }
        image.rows.push_back(row);
    }
    return image;
}

// the rows filtered as an encoder does: `filter` for every row, or -1 for each type in turn
Bytes FilteredRows(const Image& image, int filter) {
    const std::size_t n = image.rowBytes();
    const std::size_t bpp = std::max(1, ChannelsOf(image.format.type) * image.format.depth / 8);
    Bytes out;
    const Bytes zeros(n, 0);
    for (int y = 0; y < image.h; ++y) {
        const Bytes& row = image.rows[y];
        const Bytes& up = y ? image.rows[y - 1] : zeros;
        const int f = filter >= 0 ? filter : y % 5;
        out.push_back(static_cast<uint8_t>(f));
        for (std::size_t i = 0; i < n; ++i) {
            const int a = i >= bpp ? row[i - bpp] : 0, b = up[i], c = i >= bpp ? up[i - bpp] : 0;
            int predicted = 0;
            if (f == 1) predicted = a;
            if (f == 2) predicted = b;
            if (f == 3) predicted = (a + b) / 2;
            if (f == 4) {
                const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
                predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
            }
            out.push_back(static_cast<uint8_t>(row[i] - predicted));
        }
    }
    return out;
}

// the image's chunks, its data split into IDAT chunks of at most `split` bytes
std::vector<Chunk> ChunksOf(const Image& image, const Bytes& packed, std::size_t split = 1 << 20) {
    std::vector<Chunk> chunks{Header(static_cast<uint32_t>(image.w), static_cast<uint32_t>(image.h), image.format.depth,
                                     image.format.type)};
    chunks.push_back({"tEXt", Bytes{'C', 'o', 'm', 'm', 'e', 'n', 't', 0, 'h', 'i'}});
    if (image.format.type == 3) chunks.push_back({"PLTE", image.palette});
    if (image.format.transparency) {
        Bytes t = image.alphas;
        if (image.format.type != 3)
            for (int c = 0; c < (image.format.type == 2 ? 3 : 1); ++c) t.insert(t.end(), {uint8_t(image.key[c] >> 8), uint8_t(image.key[c])});
        chunks.push_back({"tRNS", t});
    }
    for (std::size_t at = 0; at < packed.size(); at += split)
        chunks.push_back({"IDAT", Bytes(packed.begin() + static_cast<std::ptrdiff_t>(at),
                                        packed.begin() + static_cast<std::ptrdiff_t>(std::min(packed.size(), at + split)))});
    chunks.push_back({"IEND", {}});
    return chunks;
}

// ---- reading ----------------------------------------------------------------------------------------

struct Read {
    engine::PngStatus status;
    std::string error;
    Bytes rgba;                 // rows of width * 4 bytes
};

Read ReadPng(const Bytes& file) {
    engine::PngReader reader(file.data(), file.size());
    Read out{reader.status(), reader.error(), {}};
    if (out.status != engine::PngStatus::Ok) return out;
    out.rgba.assign(static_cast<std::size_t>(reader.width()) * reader.height() * 4, 0);
    out.status = reader.decode(out.rgba.data(), static_cast<std::size_t>(reader.width()) * 4);
    out.error = reader.error();
    return out;
}

// what SDL_image makes of the file, converted to RGBA32; empty when it cannot read it
Bytes ReadWithSdl(const Bytes& file) {
    SDL_Surface* loaded = IMG_Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), 1);
    if (!loaded) return {};
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Bytes out;
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + static_cast<std::ptrdiff_t>(y) * rgba->pitch;
        out.insert(out.end(), row, row + rgba->w * 4);
    }
    SDL_FreeSurface(rgba);
    return out;
}

// ---- every kind of file --------------------------------------------------------------------------

const Format kRgba8{"Rgba8", 6, 8, 0, false};
const Format kFormats[] = {
    {"Grey8", 0, 8, 0, false},      {"Grey4", 0, 4, 0, false},       {"Grey2", 0, 2, 0, false},
    {"Grey1", 0, 1, 0, false},      {"Rgb8", 2, 8, 0, false},        {"Palette8", 3, 8, 200, false},
    {"Palette4", 3, 4, 13, false},  {"Palette2", 3, 2, 4, false},    {"Palette1", 3, 1, 2, false},
    {"GreyAlpha8", 4, 8, 0, false}, kRgba8,                          {"Grey8Key", 0, 8, 0, true, true},
    {"Grey2Key", 0, 2, 0, true, true},    {"Rgb8Key", 2, 8, 0, true},      {"Palette8Alpha", 3, 8, 256, true},
    {"Palette1Alpha", 3, 1, 2, true},
};

struct Case {
    std::string name;
    Format format;
    int w, h;
    Content content;
    int filter;                 // -1: each type in turn, row by row
    Packing packing;
    std::size_t split = 1 << 20;
};

std::vector<Case> Cases() {
    std::vector<Case> cases;
    // every format packed every way, its rows filtered every way in turn
    for (const Format& f : kFormats)
        for (const Packing& p : kPackings)
            cases.push_back({std::string(f.name) + p.name, f, 37, 23, Content::Mixed, -1, p});
    // each filter on every row, over noise (no row like another) and runs
    for (int filter = 0; filter < 5; ++filter)
        for (const Format& f : {kRgba8, kFormats[4], kFormats[7]})
            cases.push_back({std::string(f.name) + "Filter" + std::to_string(filter), f, 61, 17, Content::Noise, filter, kPackings[2]});
    // shapes: one pixel, one row, odd widths across the bits of a byte, a tall screen of long runs
    const struct {
        const char* name;
        Format format;
        int w, h;
        Content content;
    } shapes[] = {
        {"OnePixel", kRgba8, 1, 1, Content::Noise},        {"OnePixelPalette1", kFormats[8], 1, 1, Content::Noise},
        {"OneRow", kFormats[4], 301, 1, Content::Noise},   {"OddWidthPalette2", kFormats[7], 3, 9, Content::Noise},
        {"OddWidthGrey4", kFormats[1], 5, 7, Content::Noise}, {"OneColumn", kFormats[9], 1, 40, Content::Noise},
        {"FlatScreen", kRgba8, 788, 1400, Content::Flat},  {"MixedScreenRgb", kFormats[4], 788, 300, Content::Mixed},
    };
    for (const auto& s : shapes) cases.push_back({s.name, s.format, s.w, s.h, s.content, -1, kPackings[2]});
    // the data in many small chunks, as libpng writes it
    cases.push_back({"SplitData", kRgba8, 97, 31, Content::Mixed, -1, kPackings[2], 7});
    return cases;
}

class PngReaderFiles : public ::testing::TestWithParam<Case> {};

TEST_P(PngReaderFiles, DecodeToThePixelsTheyHoldAndAsSdlImageReadsThem) {
    const Case& c = GetParam();
    const Image image = MakeImage(c.format, c.w, c.h, c.content);
    const Bytes file = Assemble(ChunksOf(image, Pack(FilteredRows(image, c.filter), c.packing), c.split));
    const Read read = ReadPng(file);
    ASSERT_EQ(read.status, engine::PngStatus::Ok) << read.error;
    EXPECT_TRUE(read.rgba == image.expected());
    // it also decodes where its rows were inflated, to the same pixels: in a buffer no larger than
    // its pixels (a byte a row more for RGBA, and a few spare), so no temporary sits beside them
    engine::PngReader inPlace(file.data(), file.size());
    EXPECT_GT(inPlace.inPlaceSize(), 0u);
    EXPECT_LE(inPlace.inPlaceSize(), static_cast<std::size_t>(c.w * 4 + (c.format.type == 6)) * c.h + 16);
    if (const std::size_t room = inPlace.inPlaceSize()) {
        Bytes buffer(room, 0xcd);
        ASSERT_EQ(inPlace.decodeInPlace(buffer.data(), room), engine::PngStatus::Ok) << inPlace.error();
        buffer.resize(read.rgba.size());
        EXPECT_TRUE(buffer == image.expected());
    }
    if (c.format.sdlMisreads) return;
    const Bytes sdl = ReadWithSdl(file);
    ASSERT_FALSE(sdl.empty()) << IMG_GetError();
    EXPECT_TRUE(read.rgba == sdl);
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

INSTANTIATE_TEST_SUITE_P(Kinds, PngReaderFiles, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

TEST(PngReader, DecodesIntoRowsWiderThanTheImageLeavingTheirEndsAlone) {
    const Image image = MakeImage(kRgba8, 13, 9, Content::Noise);
    const Bytes file = Assemble(ChunksOf(image, Pack(FilteredRows(image, -1), kPackings[2])));
    engine::PngReader reader(file.data(), file.size());
    ASSERT_EQ(reader.status(), engine::PngStatus::Ok);
    EXPECT_EQ(reader.width(), 13);
    EXPECT_EQ(reader.height(), 9);
    const std::size_t pitch = 13 * 4 + 12;
    Bytes rows(pitch * 9, 0xab);
    ASSERT_EQ(reader.decode(rows.data(), pitch), engine::PngStatus::Ok) << reader.error();
    const Bytes expected = image.expected();
    for (std::size_t y = 0; y < 9; ++y) {
        EXPECT_TRUE(std::equal(rows.begin() + static_cast<std::ptrdiff_t>(y * pitch),
                               rows.begin() + static_cast<std::ptrdiff_t>(y * pitch + 52), expected.begin() + static_cast<std::ptrdiff_t>(y * 52)))
            << "row " << y;
        EXPECT_TRUE(std::all_of(rows.begin() + static_cast<std::ptrdiff_t>(y * pitch + 52),
                                rows.begin() + static_cast<std::ptrdiff_t>((y + 1) * pitch), [](uint8_t b) { return b == 0xab; }))
            << "row " << y;
    }
    EXPECT_EQ(reader.decode(rows.data(), 13 * 4 - 1), engine::PngStatus::Malformed) << "rows too narrow";
    engine::PngReader small(file.data(), file.size());
    Bytes tight(small.inPlaceSize() - 1);
    EXPECT_EQ(small.decodeInPlace(tight.data(), tight.size()), engine::PngStatus::Malformed) << "no room in place";
}

// what our own writer makes (tall screens in bands of rows, each its own block) reads back whole
TEST(PngReader, ReadsBackWhatOurWriterWrites) {
    char folder[] = "/tmp/png_reader_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/shot.png";
    const struct {
        int w, h;
    } sizes[] = {{1, 1}, {7, 3}, {31, 300}, {788, 1400}};
    for (const auto& s : sizes) {
        Image image = MakeImage(kRgba8, s.w, s.h, Content::Mixed, 5);
        const Bytes rgba = image.expected();
        ASSERT_TRUE(engine::writeRgbaPng(path, rgba.data(), s.w, s.h));
        std::ifstream in(path, std::ios::binary);
        const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        const Read read = ReadPng(file);
        ASSERT_EQ(read.status, engine::PngStatus::Ok) << s.w << "x" << s.h << ": " << read.error;
        EXPECT_TRUE(read.rgba == rgba) << s.w << "x" << s.h;
    }
    std::remove(path.c_str());
    std::remove(folder);
}

// ---- what it refuses, and what it leaves to others --------------------------------------------

class PngReaderDamage : public ::testing::Test {
protected:
    PngReaderDamage()
        : image(MakeImage(kRgba8, 40, 30, Content::Mixed)), rows(FilteredRows(image, -1)), chunks(ChunksOf(image, Pack(rows, kPackings[2]))) {}

    // the chunks with the image data replaced by these bytes
    std::vector<Chunk> withData(const Bytes& packed) const {
        std::vector<Chunk> c = chunks;
        for (Chunk& chunk : c)
            if (chunk.type == "IDAT") chunk.data = packed;
        return c;
    }

    Image image;
    Bytes rows;
    std::vector<Chunk> chunks;      // header, comment, data, end
};

TEST_F(PngReaderDamage, AFileCutShortAnywhereIsMalformed) {
    const Bytes file = Assemble(chunks);
    for (std::size_t keep = 0; keep < file.size(); ++keep) {
        const Bytes cut(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(keep));
        EXPECT_EQ(ReadPng(cut).status, engine::PngStatus::Malformed) << "cut to " << keep;
    }
}

TEST_F(PngReaderDamage, EachFaultGivesItsOutcome) {
    using Edit = std::function<Bytes()>;
    const auto edited = [&](const std::function<void(std::vector<Chunk>&)>& edit) {
        return [this, edit] {
            std::vector<Chunk> c = chunks;
            edit(c);
            return Assemble(c);
        };
    };
    const auto data = [&](const Bytes& packed) { return [this, packed] { return Assemble(withData(packed)); }; };
    Bytes flippedAdler = Pack(rows, kPackings[2]);
    flippedAdler.back() ^= 0x10;
    // the first block's code lengths damaged: its first bytes after the stream's header
    Bytes badCodes = Pack(rows, kPackings[2]);
    badCodes[3] ^= 0x5a;
    badCodes[4] ^= 0xa5;
    Bytes oneRowMore = rows, oneRowLess(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(1 + 40 * 4));
    oneRowMore.insert(oneRowMore.end(), rows.begin(), rows.begin() + 1 + 40 * 4);
    Bytes badFilter = rows;
    badFilter[(1 + 40 * 4) * 3] = 5;

    struct Fault {
        const char* what;
        Edit file;
        engine::PngStatus status;
        const char* error;          // how the error begins
    };
    const engine::PngStatus kBad = engine::PngStatus::Malformed, kLarge = engine::PngStatus::TooLarge;
    const Fault faults[] = {
        {"not a PNG", [] { return Bytes{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0}; }, engine::PngStatus::NotPng, "not a PNG file"},
        {"a flipped CRC", [&] { Bytes f = Assemble(chunks); f[f.size() - 13] ^= 1; return f; }, kBad, "a chunk's CRC is wrong"},
        {"a flipped Adler-32", data(flippedAdler), kBad, "the image data: not a sound zlib stream"},
        {"damaged code lengths", data(badCodes), kBad, "the image data: "},
        {"a row too many", data(Pack(oneRowMore, kPackings[2])), kBad, "the image data: more data than the image holds"},
        {"a row too few", data(Pack(oneRowLess, kPackings[2])), kBad, "the image data: less data than the image holds"},
        {"an unknown row filter", data(Pack(badFilter, kPackings[2])), kBad, "a row's filter type is unknown"},
        {"no IHDR", edited([](auto& c) { c.erase(c.begin()); }), kBad, "the file does not begin with IHDR"},
        {"no IEND", edited([](auto& c) { c.pop_back(); }), kBad, "no IEND chunk"},
        {"no IDAT", edited([](auto& c) { c.erase(c.begin() + 2); }), kBad, "no image data"},
        {"a second IHDR", edited([](auto& c) { c = {c[0], c[0], c[1], c[2], c[3]}; }), kBad, "a second IHDR chunk"},
        {"an unknown critical chunk", edited([](auto& c) { c = {c[0], Chunk{"QRST", {1, 2}}, c[1], c[2], c[3]}; }), kBad,
         "a critical chunk of an unknown kind"},
        {"a palette image without PLTE", edited([](auto& c) { c[0] = Header(40, 30, 8, 3); }), kBad,
         "a palette image without a palette"},
        {"a depth RGB cannot have", edited([](auto& c) { c[0] = Header(40, 30, 4, 2); }), kBad,
         "a colour type and bit depth that do not go together"},
        {"no width", edited([](auto& c) { c[0] = Header(0, 30, 8, 6); }), kBad, "the image's size is not valid"},
        {"a side past 2^31", edited([](auto& c) { c[0] = Header(0x80000000u, 30, 8, 6); }), kBad, "the image's size is not valid"},
        // within the reader's limits, but more than the compressed bytes could ever hold: refused
        // before anything is allocated for it
        {"a huge stated size", edited([](auto& c) { c[0] = Header(16384, 4096, 8, 6); }), kBad,
         "too little image data for the image's size"},
        // past the reader's limits: refused as the header is read, whatever the file holds after it
        {"a side past the limit", edited([](auto& c) { c[0] = Header(100000, 20, 8, 6); }), kLarge, "too large"},
        {"more pixels than the limit", edited([](auto& c) { c[0] = Header(16384, 16384, 8, 6); }), kLarge, "too large"},
        {"interlaced past the limit", edited([](auto& c) { c[0] = Header(16384, 16384, 16, 6, 1); }), kLarge, "too large"},
        {"too large and damaged after", edited([](auto& c) { c[0] = Header(16384, 16384, 8, 6); c[2].data = {1, 2, 3}; }), kLarge, "too large"},
    };
    for (const Fault& f : faults) {
        const Read read = ReadPng(f.file());
        EXPECT_EQ(read.status, f.status) << f.what;
        EXPECT_EQ(read.error.rfind(f.error, 0), 0u) << f.what << ": " << read.error;
    }
}

TEST_F(PngReaderDamage, RandomDamageIsRefusedOrHarmless) {
    // the sanitizer build watches every read and write here. Half the trials damage the file as it
    // is (the CRCs catch it, or the chunk walk meets broken lengths); the other half damage only the
    // image data and make its CRC hold again, so the damage reaches the inflater and the rows. A
    // flip that passes every check (in the unused bits after the last block) leaves the pixels as
    // they were.
    const Bytes expected = image.expected(), packed = Pack(rows, kPackings[2]);
    std::mt19937 chance(8);
    int refused = 0;
    const int kTrials = 2000;
    for (int trial = 0; trial < kTrials; ++trial) {
        Bytes bad = trial % 2 ? packed : Assemble(chunks);
        for (int flips = 1 + static_cast<int>(chance() % 4); flips > 0; --flips)
            bad[chance() % bad.size()] ^= static_cast<uint8_t>(1u << (chance() % 8));
        const Read read = ReadPng(trial % 2 ? Assemble(withData(bad)) : bad);
        if (read.status == engine::PngStatus::Ok) EXPECT_TRUE(read.rgba == expected) << "trial " << trial;
        else ++refused;
    }
    EXPECT_GT(refused, kTrials * 9 / 10);
}

} // namespace
