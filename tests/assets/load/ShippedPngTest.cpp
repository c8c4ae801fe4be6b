// Every PNG the build ships decodes through the engine's own reader to exactly the RGBA bytes
// SDL_image gives for it, and the image decoder hands on the same pixels, coverage and size as it
// did when SDL_image read them.
#include "engine/backend/ImageDecoder.h"
#include "engine/image/PngReader.h"
#include "engine/backend/SurfaceCoverage.h"

#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<uint8_t>;

std::vector<std::string> ShippedPngs() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(QUORVEL_ASSET_DIR))
        if (entry.is_regular_file() && entry.path().extension() == ".png") files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// the rows of an RGBA32 surface's rectangle, packed
Bytes RowsOf(const SDL_Surface* s, const SDL_Rect& r) {
    Bytes out;
    for (int y = r.y; y < r.y + r.h; ++y) {
        const auto* row = static_cast<const uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch + r.x * 4;
        out.insert(out.end(), row, row + r.w * 4);
    }
    return out;
}

// what is wrong with one file's decoding; empty when nothing is
std::string Check(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const Bytes file((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (!loaded) return "SDL_image cannot read it";
    SDL_Surface* sdl = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    const SDL_Rect all{0, 0, sdl->w, sdl->h};
    const Bytes expected = RowsOf(sdl, all);
    const engine::TextureCoverage coverage = engine::coverageOf(sdl);
    SDL_FreeSurface(sdl);

    engine::PngReader reader(file.data(), file.size());
    if (reader.status() != engine::PngStatus::Ok) return "the reader does not take it: " + reader.error();
    if (reader.width() != all.w || reader.height() != all.h) return "another size";
    Bytes rgba(expected.size());
    if (reader.decode(rgba.data(), static_cast<std::size_t>(all.w) * 4) != engine::PngStatus::Ok) return reader.error();
    if (rgba != expected) return "other pixels";

    const engine::DecodedImage decoded = engine::decodeImage(path);
    if (!decoded.surface) return "not decoded: " + decoded.error;
    if (decoded.whole.x != all.w || decoded.whole.y != all.h) return "decoded to another size";
    const engine::TextureCoverage& got = decoded.coverage;
    if (!(got.visible == coverage.visible) || !(got.opaque == coverage.opaque) || got.uniform != coverage.uniform ||
        !(got.colour == coverage.colour))
        return "another coverage";
    const SDL_Rect& k = decoded.kept;
    if (k.w != decoded.surface->w || k.h != decoded.surface->h) return "a kept part unlike its surface";
    // the kept part's pixels, cut from what SDL_image read
    Bytes keptExpected;
    for (int y = k.y; y < k.y + k.h; ++y)
        keptExpected.insert(keptExpected.end(), expected.begin() + (static_cast<std::ptrdiff_t>(y) * all.w + k.x) * 4,
                            expected.begin() + (static_cast<std::ptrdiff_t>(y) * all.w + k.x + k.w) * 4);
    if (RowsOf(decoded.surface.get(), {0, 0, k.w, k.h}) != keptExpected) return "other pixels kept";
    return {};
}

TEST(ShippedPngs, DecodeAsSdlImageReadsThem) {
    const std::vector<std::string> files = ShippedPngs();
    ASSERT_GT(files.size(), 400u) << "the build's images were not found";
    // files are checked on a few threads at once: there are hundreds, many of screen size
    constexpr std::size_t kThreads = 4;
    std::vector<std::future<std::vector<std::string>>> parts;
    for (std::size_t t = 0; t < kThreads; ++t)
        parts.push_back(std::async(std::launch::async, [&files, t] {
            std::vector<std::string> faults;
            for (std::size_t i = t; i < files.size(); i += kThreads)
                if (std::string fault = Check(files[i]); !fault.empty()) faults.push_back(files[i] + ": " + fault);
            return faults;
        }));
    for (auto& part : parts)
        for (const std::string& fault : part.get()) ADD_FAILURE() << fault;
}

} // namespace
