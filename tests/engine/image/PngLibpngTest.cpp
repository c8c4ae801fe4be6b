// The PNG reader gives libpng's pixels for every kind of PNG: each colour type at each of its bit
// depths, interlaced or not, with and without tRNS, over shapes that leave Adam7's passes empty.
// libpng writes each file (choosing every row filter) and reads it back to RGBA at 8 bits (16-bit
// samples rounded, colour keys matched at full depth), which is what the reader must give.
#include "engine/image/PngReader.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

struct Kind {
    int type, depth;
    bool transparency;          // tRNS: a colour key, or alpha for some palette entries
    bool interlaced;
};

struct Case {
    std::string name;
    Kind kind;
    int w, h;
};

int ChannelsOf(int type) { return type == PNG_COLOR_TYPE_RGB ? 3 : type == PNG_COLOR_TYPE_GRAY_ALPHA ? 2 : type == PNG_COLOR_TYPE_RGBA ? 4 : 1; }

// ---- a file made by libpng ----------------------------------------------------------------------

struct Made {
    Bytes file;
    bool ok = false;
};

void Append(png_structp png, png_bytep data, png_size_t size) {
    auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + size);
}

void NoFlush(png_structp) {}

// rows of samples as the file holds them; the key (or palette alphas) as tRNS gives them
struct Samples {
    std::vector<Bytes> rows;
    std::vector<png_color> palette;
    Bytes alphas;
    png_color_16 key{};
};

Samples MakeSamples(const Case& c, unsigned seed) {
    std::mt19937 chance(seed);
    Samples s;
    const Kind& k = c.kind;
    const int channels = ChannelsOf(k.type);
    const unsigned top = (1u << k.depth) - 1;   // the largest sample, or palette index
    if (k.type == PNG_COLOR_TYPE_PALETTE) {
        for (unsigned i = 0; i <= top; ++i)
            s.palette.push_back({static_cast<png_byte>(chance()), static_cast<png_byte>(chance()), static_cast<png_byte>(chance())});
        if (k.transparency)
            for (unsigned i = 0; i < (top + 1) / 2 + 1 && i <= top; ++i) s.alphas.push_back(static_cast<uint8_t>(chance()));
    }
    // the key is a value the image holds often; at 16 bits others differ from it in the low byte only
    const unsigned key[3] = {top / 3, top / 5, top / 7};
    s.key.gray = static_cast<png_uint_16>(key[0]);
    s.key.red = static_cast<png_uint_16>(key[0]);
    s.key.green = static_cast<png_uint_16>(key[1]);
    s.key.blue = static_cast<png_uint_16>(key[2]);
    const std::size_t rowBytes = (static_cast<std::size_t>(c.w) * channels * k.depth + 7) / 8;
    unsigned run = 0;
    unsigned held[4] = {};
    for (int y = 0; y < c.h; ++y) {
        Bytes row(rowBytes, 0);
        for (int x = 0; x < c.w; ++x) {
            // runs of one pixel broken by noise, so that every filter has something to do
            if (run-- == 0) {
                run = chance() % 12;
                const unsigned pick = chance() % 8;
                for (int ch = 0; ch < channels; ++ch) {
                    unsigned v = static_cast<unsigned>(chance()) & top;
                    if (pick < 3 && ch < 3) v = key[ch];
                    if (pick == 3 && ch < 3) v = key[ch] ^ (k.depth == 16 ? 1u : 0u);
                    held[ch] = v;
                }
            }
            for (int ch = 0; ch < channels; ++ch) {
                const unsigned v = held[ch];
                if (k.depth == 16) {
                    row[(static_cast<std::size_t>(x) * channels + ch) * 2] = static_cast<uint8_t>(v >> 8);
                    row[(static_cast<std::size_t>(x) * channels + ch) * 2 + 1] = static_cast<uint8_t>(v);
                } else {
                    const std::size_t bit = (static_cast<std::size_t>(x) * channels + ch) * k.depth;
                    row[bit / 8] |= static_cast<uint8_t>(v << (8 - k.depth - bit % 8));
                }
            }
        }
        s.rows.push_back(row);
    }
    return s;
}

// libpng's errors end the write or read at once (through its jump), so nothing here needs unwinding
Made WriteWithLibpng(const Case& c, Samples& s) {
    Made made;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    for (Bytes& row : s.rows) rows.push_back(row.data());
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_write_fn(png, &made.file, Append, NoFlush);
        png_set_IHDR(png, info, static_cast<png_uint_32>(c.w), static_cast<png_uint_32>(c.h), c.kind.depth, c.kind.type,
                     c.kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_ALL_FILTERS);
        if (c.kind.type == PNG_COLOR_TYPE_PALETTE)
            png_set_PLTE(png, info, s.palette.data(), static_cast<int>(s.palette.size()));
        if (c.kind.transparency) {
            if (c.kind.type == PNG_COLOR_TYPE_PALETTE) png_set_tRNS(png, info, s.alphas.data(), static_cast<int>(s.alphas.size()), nullptr);
            else png_set_tRNS(png, info, nullptr, 0, &s.key);
        }
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        made.ok = true;
    }
    png_destroy_write_struct(&png, &info);
    return made;
}

struct Source {
    const Bytes* file;
    std::size_t at;
};

void ReadFrom(png_structp png, png_bytep data, png_size_t size) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (source->at + size > source->file->size()) png_error(png, "read past the end");
    std::memcpy(data, source->file->data() + source->at, size);
    source->at += size;
}

// libpng's RGBA at 8 bits: palettes and low depths expanded, tRNS made alpha, 16 bits rounded
bool ReadWithLibpng(const Bytes& file, Bytes& rgba) {
    Source source{&file, 0};
    volatile bool ok = false;   // set after the jump point
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    std::vector<png_bytep> rows;
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_set_read_fn(png, &source, ReadFrom);
        png_read_info(png, info);
        png_set_expand(png);
        png_set_scale_16(png);
        png_set_gray_to_rgb(png);
        png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
        if (png_get_rowbytes(png, info) == w * 4) {
            rgba.assign(static_cast<std::size_t>(w) * h * 4, 0);
            for (png_uint_32 y = 0; y < h; ++y) rows.push_back(rgba.data() + static_cast<std::size_t>(y) * w * 4);
            png_read_image(png, rows.data());
            png_read_end(png, nullptr);
            ok = true;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return ok;
}

// ---- every kind -----------------------------------------------------------------------------------

std::string KindName(const Kind& k) {
    const char* type = k.type == PNG_COLOR_TYPE_GRAY       ? "Grey"
                       : k.type == PNG_COLOR_TYPE_RGB       ? "Rgb"
                       : k.type == PNG_COLOR_TYPE_PALETTE   ? "Palette"
                       : k.type == PNG_COLOR_TYPE_GRAY_ALPHA ? "GreyAlpha"
                                                             : "Rgba";
    return std::string(type) + std::to_string(k.depth) + (k.transparency ? "Trns" : "") + (k.interlaced ? "Interlaced" : "");
}

std::vector<Case> Cases() {
    const struct {
        int type;
        std::vector<int> depths;
        bool keyed;             // tRNS goes with it
    } types[] = {
        {PNG_COLOR_TYPE_GRAY, {1, 2, 4, 8, 16}, true}, {PNG_COLOR_TYPE_RGB, {8, 16}, true},
        {PNG_COLOR_TYPE_PALETTE, {1, 2, 4, 8}, true},  {PNG_COLOR_TYPE_GRAY_ALPHA, {8, 16}, false},
        {PNG_COLOR_TYPE_RGBA, {8, 16}, false},
    };
    std::vector<Case> cases;
    for (const auto& t : types)
        for (const int depth : t.depths)
            for (const bool transparency : {false, true}) {
                if (transparency && !t.keyed) continue;
                for (const bool interlaced : {false, true}) {
                    const Kind k{t.type, depth, transparency, interlaced};
                    cases.push_back({KindName(k), k, 37, 23});
                    // shapes where some of Adam7's passes are empty, and a single pixel
                    if (!interlaced) continue;
                    for (const auto& [w, h] : {std::pair{1, 1}, std::pair{3, 2}, std::pair{1, 9}, std::pair{9, 1}})
                        cases.push_back({KindName(k) + std::to_string(w) + "x" + std::to_string(h), k, w, h});
                }
            }
    return cases;
}

class PngAsLibpng : public ::testing::TestWithParam<Case> {};

TEST_P(PngAsLibpng, TheReaderGivesLibpngsPixels) {
    const Case& c = GetParam();
    Samples samples = MakeSamples(c, 11);
    const Made made = WriteWithLibpng(c, samples);
    ASSERT_TRUE(made.ok) << "libpng could not write it";
    Bytes expected;
    ASSERT_TRUE(ReadWithLibpng(made.file, expected)) << "libpng could not read it back";

    engine::PngReader reader(made.file.data(), made.file.size());
    ASSERT_EQ(reader.status(), engine::PngStatus::Ok) << reader.error();
    ASSERT_EQ(reader.width(), c.w);
    ASSERT_EQ(reader.height(), c.h);
    Bytes rgba(expected.size(), 0xcd);
    ASSERT_EQ(reader.decode(rgba.data(), static_cast<std::size_t>(c.w) * 4), engine::PngStatus::Ok) << reader.error();
    EXPECT_TRUE(rgba == expected);

    // decoded where its rows were inflated (all but interlaced and 16-bit images), the same pixels
    engine::PngReader inPlace(made.file.data(), made.file.size());
    const std::size_t room = inPlace.inPlaceSize();
    EXPECT_EQ(room > 0, !c.kind.interlaced && c.kind.depth <= 8);
    if (!room) return;
    Bytes buffer(room, 0xcd);
    ASSERT_EQ(inPlace.decodeInPlace(buffer.data(), room), engine::PngStatus::Ok) << inPlace.error();
    buffer.resize(expected.size());
    EXPECT_TRUE(buffer == expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, PngAsLibpng, ::testing::ValuesIn(Cases()), [](const auto& info) { return info.param.name; });

// every 16-bit value rounds to 8 bits as libpng rounds it, and only the key itself is transparent
TEST(PngAsLibpng, EverySixteenBitGreyLevelAndItsNeighboursOfTheKey) {
    Case c{"Grey16All", {PNG_COLOR_TYPE_GRAY, 16, true, false}, 256, 256};
    Samples samples;
    samples.key.gray = 0x1234;
    for (int y = 0; y < 256; ++y) {
        Bytes row;
        for (int x = 0; x < 256; ++x) row.insert(row.end(), {static_cast<uint8_t>(y), static_cast<uint8_t>(x)});
        samples.rows.push_back(row);
    }
    const Made made = WriteWithLibpng(c, samples);
    ASSERT_TRUE(made.ok);
    Bytes expected;
    ASSERT_TRUE(ReadWithLibpng(made.file, expected));
    engine::PngReader reader(made.file.data(), made.file.size());
    ASSERT_EQ(reader.status(), engine::PngStatus::Ok) << reader.error();
    Bytes rgba(expected.size());
    ASSERT_EQ(reader.decode(rgba.data(), 256 * 4), engine::PngStatus::Ok) << reader.error();
    int clear = 0;
    for (std::size_t i = 0; i < rgba.size(); i += 4) clear += rgba[i + 3] == 0;
    EXPECT_EQ(clear, 1);
    EXPECT_TRUE(rgba == expected);
}

} // namespace
