// The quick PNG writer keeps every byte: what it writes reads back exactly, alpha included.
#include "engine/backend/PngWriter.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(PngWriter, WhatItWritesReadsBackByteForByte) {
    // mkdtemp writes the folder's real name over the six X's, so this has to be a writable array.
    char folder[] = "/tmp/png_writer_XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 chance(3);
    // noise, flat runs and a gradient, in sizes that are not multiples of anything
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1, 1}, {7, 3}, {300, 211}}) {
        std::vector<uint8_t> rgba(static_cast<std::size_t>(w) * h * 4);
        // Every third byte is noise and the others hold one value for 97 indices; as 3 and 4 share
        // no factor, the noise falls on each channel in turn, alpha at i = 3, 15, 27.
        for (std::size_t i = 0; i < rgba.size(); ++i)
            rgba[i] = i % 3 == 0 ? static_cast<uint8_t>(chance()) : static_cast<uint8_t>((i / 97) % 256);
        const std::string path = std::string(folder) + "/" + std::to_string(w) + ".png";
        ASSERT_TRUE(engine::writeRgbaPng(path, rgba.data(), w, h));
        SDL_Surface* read = IMG_Load(path.c_str());
        ASSERT_NE(read, nullptr) << IMG_GetError();
        SDL_Surface* as = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_EQ(as->w, w);
        ASSERT_EQ(as->h, h);
        std::size_t differing = 0;
        // Rows are stepped by pitch on the surface, which may pad them, but by w * 4 in the packed
        // source.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w * 4; ++x)
                differing += static_cast<const uint8_t*>(as->pixels)[y * as->pitch + x] != rgba[static_cast<std::size_t>(y) * w * 4 + x];
        EXPECT_EQ(differing, 0u) << w << " x " << h;
        SDL_FreeSurface(as);
        SDL_FreeSurface(read);
        std::remove(path.c_str());
    }
    EXPECT_FALSE(engine::writeRgbaPng(std::string(folder) + "/no/such/folder.png", std::vector<uint8_t>(4).data(), 1, 1));
    // A folder is removed only when empty, hence each image's removal above.
    std::remove(folder);
}

} // namespace
