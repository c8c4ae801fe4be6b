/*
 * Reads a PNG's size from its first bytes, and compares two pictures by decoding both to one pixel
 * layout. Failures come back as an empty optional, so a caller can tell an unreadable file from a
 * difference of 0.
 */
#include "support/PngFile.h"

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

std::optional<PngSize> ReadPngSize(const std::string& path) {
    // signature (8), IHDR length (4) and type (4), then width and height, big-endian
    static constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<uint8_t, 24> head{};
    std::ifstream in(path, std::ios::binary);
    // A file shorter than 24 bytes fails the read, so a cut-off header is never parsed.
    if (!in.read(reinterpret_cast<char*>(head.data()), head.size())) return std::nullopt;
    if (std::memcmp(head.data(), kSignature, sizeof kSignature) != 0) return std::nullopt;
    if (std::memcmp(head.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const auto bigEndian = [&](std::size_t at) {
        // Bytes are widened to unsigned before the shift, as a high byte shifted by 24 could
        // overflow an int. 00 00 01 40 gives 256 + 64 = 320.
        return static_cast<int>((uint32_t(head[at]) << 24) | (uint32_t(head[at + 1]) << 16) |
                                (uint32_t(head[at + 2]) << 8) | uint32_t(head[at + 3]));
    };
    return PngSize{bigEndian(16), bigEndian(20)};
}

namespace {
// the picture as 8-bit RGBA rows; null when it cannot be read
SDL_Surface* LoadRgba(const std::string& path) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return nullptr;
    // One layout of four bytes per pixel, whatever the file uses, lets the comparison go byte by
    // byte.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    return rgba;
}
}

std::optional<double> PngDifference(const std::string& path, const std::string& otherPath) {
    SDL_Surface* a = LoadRgba(path);
    SDL_Surface* b = LoadRgba(otherPath);
    std::optional<double> difference;
    if (a && b && a->w == b->w && a->h == b->h) {
        double sum = 0;
        for (int y = 0; y < a->h; ++y) {
            // Rows are stepped by pitch, which may be larger than w * 4 because of padding.
            const auto* rowA = static_cast<const uint8_t*>(a->pixels) + y * a->pitch;
            const auto* rowB = static_cast<const uint8_t*>(b->pixels) + y * b->pitch;
            for (int x = 0; x < a->w * 4; ++x) sum += std::abs(int(rowA[x]) - int(rowB[x]));
        }
        // Alpha counts as a channel: in a 2x1 picture with one channel 80 apart, the result is 80
        // / 8 = 10.
        difference = sum / (double(a->w) * a->h * 4);
    }
    if (a) SDL_FreeSurface(a);
    if (b) SDL_FreeSurface(b);
    return difference;
}
