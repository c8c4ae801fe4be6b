// The quick PNG writer keeps every byte: what it writes reads back exactly, alpha included, and
// the file is a whole PNG by the letter — every chunk's CRC holds and the image data is one zlib
// stream whose own check sum holds — whatever mix of flat runs and busy bytes the screen has.
#include "engine/image/PngWriter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

namespace {

using Pixels = std::vector<uint8_t>;

struct Screen {
    const char* name;
    int w, h;
    Pixels (*make)(int w, int h);
};

// noise, flat runs and a gradient, in sizes that are not multiples of anything
Pixels Mixed(int w, int h) {
    std::mt19937 chance(3);
    Pixels rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i)
        rgba[i] = i % 3 == 0 ? static_cast<uint8_t>(chance()) : static_cast<uint8_t>((i / 97) % 256);
    return rgba;
}

// one colour: nothing but runs, the longest a match can be and their rests
Pixels Flat(int w, int h) {
    Pixels rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) rgba[i] = static_cast<uint8_t>(i % 4 == 3 ? 255 : 40 + i % 4);
    return rgba;
}

// every byte at random: no run at all, every byte value about as common
Pixels Noise(int w, int h) {
    std::mt19937 chance(11);
    Pixels rgba(static_cast<std::size_t>(w) * h * 4);
    for (uint8_t& b : rgba) b = static_cast<uint8_t>(chance());
    return rgba;
}

// filtered bytes counted like the Fibonacci numbers, in a shuffled order: the best codes for them
// would be longer than the 15 bits deflate allows, so the writer must cut them down
Pixels Skewed(int w, int h) {
    std::vector<uint8_t> differences;
    for (uint64_t a = 1, b = 1, value = 0; value < 26; ++value, b = a + b, a = b - a)
        differences.insert(differences.end(), a, static_cast<uint8_t>(value * 7 + 1));
    std::mt19937 chance(5);
    std::shuffle(differences.begin(), differences.end(), chance);
    Pixels rgba(static_cast<std::size_t>(w) * h * 4);
    for (std::size_t i = 0; i < rgba.size(); ++i) {
        const uint8_t difference = differences[i % differences.size()];
        rgba[i] = static_cast<uint8_t>(i % (static_cast<std::size_t>(w) * 4) < 4 ? difference : rgba[i - 4] + difference);
    }
    return rgba;
}

// the tall ones are deflated in bands of rows at once, runs reaching across where bands meet
const Screen kScreens[] = {
    {"OnePixel", 1, 1, Mixed}, {"Mixed7x3", 7, 3, Mixed},  {"Mixed300x211", 300, 211, Mixed},
    {"Flat", 788, 20, Flat},   {"Noise", 129, 65, Noise},  {"Skewed", 512, 600, Skewed},
    {"FlatScreen", 788, 1400, Flat}, {"MixedTall", 97, 517, Mixed}, {"NoiseTwoBands", 31, 300, Noise},
};

uint32_t Word(const std::string& bytes, std::size_t at) {
    uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

class PngWriterTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override { ASSERT_NE(mkdtemp(folder), nullptr); }
    void TearDown() override {
        std::remove(path().c_str());
        std::remove(folder);
    }
    std::string path() const { return std::string(folder) + "/shot.png"; }

    char folder[32] = "/tmp/png_writer_XXXXXX";
};

TEST_P(PngWriterTest, WhatItWritesReadsBackByteForByte) {
    const Screen& screen = GetParam();
    const Pixels rgba = screen.make(screen.w, screen.h);
    ASSERT_TRUE(engine::writeRgbaPng(path(), rgba.data(), screen.w, screen.h));
    SDL_Surface* read = IMG_Load(path().c_str());
    ASSERT_NE(read, nullptr) << IMG_GetError();
    SDL_Surface* as = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_EQ(as->w, screen.w);
    ASSERT_EQ(as->h, screen.h);
    std::size_t differing = 0;
    for (int y = 0; y < screen.h; ++y)
        for (int x = 0; x < screen.w * 4; ++x)
            differing += static_cast<const uint8_t*>(as->pixels)[y * as->pitch + x] !=
                         rgba[static_cast<std::size_t>(y) * screen.w * 4 + x];
    EXPECT_EQ(differing, 0u);
    SDL_FreeSurface(as);
    SDL_FreeSurface(read);
}

TEST_P(PngWriterTest, IsAWholePngWhoseChecksHold) {
    const Screen& screen = GetParam();
    const Pixels rgba = screen.make(screen.w, screen.h);
    ASSERT_TRUE(engine::writeRgbaPng(path(), rgba.data(), screen.w, screen.h));
    std::ifstream in(path(), std::ios::binary);
    const std::string file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(file.compare(0, 8, "\x89PNG\r\n\x1a\n"), 0);

    std::vector<std::string> types;
    std::string data;
    for (std::size_t at = 8; at + 12 <= file.size();) {
        const uint32_t size = Word(file, at);
        ASSERT_LE(at + 12 + size, file.size());
        const auto* typed = reinterpret_cast<const Bytef*>(file.data() + at + 4);
        EXPECT_EQ(crc32(0, typed, 4 + size), Word(file, at + 8 + size)) << file.substr(at + 4, 4);
        types.push_back(file.substr(at + 4, 4));
        if (types.back() == "IDAT") data += file.substr(at + 8, size);
        at += 12 + size;
    }
    EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

    // zlib itself checks the stream to its end, Adler-32 included
    const std::size_t rows = (static_cast<std::size_t>(screen.w) * 4 + 1) * screen.h;
    std::vector<Bytef> unpacked(rows + 1);
    uLongf length = static_cast<uLongf>(unpacked.size());
    ASSERT_EQ(uncompress(unpacked.data(), &length, reinterpret_cast<const Bytef*>(data.data()),
                         static_cast<uLong>(data.size())),
              Z_OK);
    EXPECT_EQ(length, rows);
}

INSTANTIATE_TEST_SUITE_P(Screens, PngWriterTest, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriter, RefusesWhatItCannotWriteWhole) {
    const Pixels pixel(4);
    EXPECT_FALSE(engine::writeRgbaPng("/tmp/no/such/folder/shot.png", pixel.data(), 1, 1));
    EXPECT_FALSE(engine::writeRgbaPng("/tmp/png_writer_unused.png", nullptr, 1, 1));
    EXPECT_FALSE(engine::writeRgbaPng("/tmp/png_writer_unused.png", pixel.data(), 0, 1));
}

} // namespace
