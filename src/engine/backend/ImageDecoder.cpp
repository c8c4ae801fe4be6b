#include "engine/backend/ImageDecoder.h"

#include "engine/backend/SurfaceCoverage.h"

#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>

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
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

DecodedImage decodeImage(const std::string& path) {
    DecodedImage out;
    out.surface.reset(IMG_Load(path.c_str()));
    if (!out.surface) {
        out.error = IMG_GetError();
        return out;
    }
    out.coverage = coverageOf(out.surface.get());
    // the layout textures take as they are, so that making one is a plain copy
    if (out.surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        SurfacePtr converted(SDL_ConvertSurfaceFormat(out.surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
        if (converted) out.surface = std::move(converted);
    }
    return out;
}

ImageDecoder::ImageDecoder(unsigned workers) {
    for (unsigned i = 0; i < std::max(1u, workers); ++i)
        if (SDL_Thread* worker = SDL_CreateThread(&ImageDecoder::runWorker, "image decoder", this))
            workers_.push_back(worker);
}

ImageDecoder::~ImageDecoder() {
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    for (SDL_Thread* worker : workers_) SDL_WaitThread(worker, nullptr);
}

int ImageDecoder::runWorker(void* decoder) {
    static_cast<ImageDecoder*>(decoder)->work();
    return 0;
}

std::future<DecodedImage> ImageDecoder::decode(const std::string& path) {
    std::packaged_task<DecodedImage()> job([path] { return decodeImage(path); });
    std::future<DecodedImage> result = job.get_future();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
    return result;
}

void ImageDecoder::work() {
    for (;;) {
        std::packaged_task<DecodedImage()> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        job();
    }
}

} // namespace engine
