#include "engine/backend/ImageDecoder.h"

#include "engine/backend/ImageLibrary.h"
#include "engine/image/PngReader.h"
#include "engine/backend/SurfaceCoverage.h"
#include "engine/store/FileUtils.h"
#include "engine/system/HeapMemory.h"

#include <algorithm>
#include <cmath>
#include <array>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

bool readPngSize(const std::string& path, int& width, int& height) {
    // signature, then the IHDR chunk: length, type, width, height (big-endian)
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::array<unsigned char, 24> head{};
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return false;
    const bool read = std::fread(head.data(), 1, head.size(), file) == head.size();
    std::fclose(file);
    if (!read || std::memcmp(head.data(), kSignature, 8) != 0 || std::memcmp(head.data() + 12, "IHDR", 4) != 0)
        return false;
    const auto word = [&](int at) {
        return static_cast<long>(head[at]) << 24 | static_cast<long>(head[at + 1]) << 16 |
               static_cast<long>(head[at + 2]) << 8 | static_cast<long>(head[at + 3]);
    };
    const long w = word(16), h = word(20);
    // past the reader's limits it is no image it will decode
    if (w <= 0 || h <= 0 || w > PngReader::kMostSide || h > PngReader::kMostSide ||
        static_cast<std::size_t>(w) * static_cast<std::size_t>(h) > PngReader::kMostPixels)
        return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

namespace {

// keeping less than this share of an image is worth a copy
constexpr long kKeepAllAbove = 90;   // percent

// the texels worth keeping: the visible box (which already holds the texel filtering reads beside
// what shows), or one texel of an image of one colour; all of it when that saves little
SDL_Rect keptPart(const SDL_Surface* surface, const TextureCoverage& coverage) {
    const SDL_Rect all{0, 0, surface->w, surface->h};
    if (coverage.uniform || coverage.visible.size.width <= 0 || coverage.visible.size.height <= 0)
        return {0, 0, 1, 1};
    const float w = static_cast<float>(surface->w), h = static_cast<float>(surface->h);
    const int x0 = static_cast<int>(std::lround(coverage.visible.origin.x * w));
    const int y0 = static_cast<int>(std::lround(coverage.visible.origin.y * h));
    const int x1 = static_cast<int>(std::lround((coverage.visible.origin.x + coverage.visible.size.width) * w));
    const int y1 = static_cast<int>(std::lround((coverage.visible.origin.y + coverage.visible.size.height) * h));
    SDL_Rect part{std::clamp(x0, 0, surface->w), std::clamp(y0, 0, surface->h), 0, 0};
    part.w = std::clamp(x1, part.x, surface->w) - part.x;
    part.h = std::clamp(y1, part.y, surface->h) - part.y;
    if (part.w <= 0 || part.h <= 0) return {0, 0, 1, 1};
    const long keptArea = static_cast<long>(part.w) * part.h, allArea = static_cast<long>(all.w) * all.h;
    return keptArea * 100 > allArea * kKeepAllAbove ? all : part;
}

// a copy of `part` of a 4-byte surface, in its layout
SurfacePtr copyPart(const SDL_Surface* surface, const SDL_Rect& part) {
    SurfacePtr copy(SDL_CreateRGBSurfaceWithFormat(0, part.w, part.h, 32, surface->format->format));
    if (!copy) return nullptr;
    const auto* from = static_cast<const Uint8*>(surface->pixels) + static_cast<std::ptrdiff_t>(part.y) * surface->pitch +
                       static_cast<std::ptrdiff_t>(part.x) * 4;
    auto* to = static_cast<Uint8*>(copy->pixels);
    for (int y = 0; y < part.h; ++y)
        std::memcpy(to + static_cast<std::ptrdiff_t>(y) * copy->pitch, from + static_cast<std::ptrdiff_t>(y) * surface->pitch,
                    static_cast<std::size_t>(part.w) * 4);
    return copy;
}

// an RGBA32 surface over pixels from SDL_SIMDAlloc, which it frees as its own
SurfacePtr surfaceOwning(void* pixels, int width, int height) {
    if (!pixels) return nullptr;
    SurfacePtr surface(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels, width, height, 32, width * 4, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        SDL_SIMDFree(pixels);
        return nullptr;
    }
    surface->flags = (surface->flags & ~SDL_PREALLOC) | SDL_SIMD_ALIGNED;
    return surface;
}

// A PNG read by our own reader straight into the layout textures take: true when the file was its
// to read (its bytes begin as a PNG's, whatever its name), `out` then holding the surface or why
// there is none; a PNG it refuses goes nowhere else. Other files, and one it cannot open, are left
// to SDL_image.
bool readOwnPng(const std::string& path, DecodedImage& out) {
    std::vector<uint8_t> file;
    if (!FileUtils::readBytes(path, file)) return false;
    PngReader reader(file.data(), file.size());
    if (reader.status() == PngStatus::NotPng) return false;
    if (reader.status() == PngStatus::Ok) {
        // most images decode in their surface's own memory, a little larger than their pixels: no
        // temporary of a screen's size beside it while several workers decode at once
        const std::size_t pitch = static_cast<std::size_t>(reader.width()) * 4;
        const std::size_t inPlace = reader.inPlaceSize();
        const std::size_t room = std::max(inPlace, pitch * static_cast<std::size_t>(reader.height()));
        out.surface = surfaceOwning(SDL_SIMDAlloc(room), reader.width(), reader.height());
        if (!out.surface) {
            out.error = SDL_GetError();
            return true;
        }
        auto* const rows = static_cast<uint8_t*>(out.surface->pixels);
        const PngStatus decoded = inPlace ? reader.decodeInPlace(rows, room) : reader.decode(rows, pitch);
        if (decoded == PngStatus::Ok) return true;
        out.surface.reset();
    }
    out.error = reader.error();
    return true;
}

} // namespace

std::future<DecodedImage> ImageDecoder::decode(const std::string& path) {
    if (!spreads()) return workers_.post([path] { return decodeImage(path); });
    line_.emplace_back([path] { return decodeImage(path); });
    return line_.back().get_future();
}

void ImageDecoder::giveBackFreedHeap() {
    workers_.post([] { engine::giveBackFreedHeap(); });
}

void ImageDecoder::decodeFor(std::chrono::steady_clock::duration slice) {
    const auto until = std::chrono::steady_clock::now() + slice;
    do {
        if (line_.empty()) return;
        std::packaged_task<DecodedImage()> job = std::move(line_.front());
        line_.pop_front();
        job();
    } while (std::chrono::steady_clock::now() < until);
}

void ImageDecoder::decodeUpTo(const std::future<DecodedImage>& wanted) {
    while (!line_.empty() && wanted.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
        std::packaged_task<DecodedImage()> job = std::move(line_.front());
        line_.pop_front();
        job();
    }
}

DecodedImage decodeImage(const std::string& path) {
    DecodedImage out;
    if (!readOwnPng(path, out)) {
        const ImageLibrary* images = ImageLibrary::load();
        if (!images) {
            out.error = ImageLibrary::loadError();
            return out;
        }
        out.surface.reset(images->loadImage(path.c_str()));
        if (!out.surface) {
            out.error = IMG_GetError();
            return out;
        }
        // the layout textures take as they are, so that making one is a plain copy; what it covers
        // is read from that (an image without alpha is then fully opaque, and may still be one colour)
        if (out.surface->format->format != SDL_PIXELFORMAT_RGBA32) {
            SurfacePtr converted(SDL_ConvertSurfaceFormat(out.surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
            if (converted) out.surface = std::move(converted);
        }
    }
    if (!out.surface) return out;
    out.coverage = coverageOf(out.surface.get());
    out.whole = {out.surface->w, out.surface->h};
    out.kept = {0, 0, out.surface->w, out.surface->h};
    if (out.surface->format->BytesPerPixel != 4) return out;
    const SDL_Rect part = keptPart(out.surface.get(), out.coverage);
    if (part.w == out.kept.w && part.h == out.kept.h) return out;
    if (SurfacePtr copy = copyPart(out.surface.get(), part)) {
        out.surface = std::move(copy);
        out.kept = part;
    }
    return out;
}

} // namespace engine
