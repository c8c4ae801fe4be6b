// ImageDecoder — image files decoded on worker threads, so that a scene asking for many images at
// once waits for the slowest of them rather than for their sum.
//
// A job is decoded once; whoever holds its future takes the pixels (and what they cover) on the
// main thread, where textures are made. Jobs not yet started are dropped when the decoder goes, so
// their futures must be let go of first.
//
// With no thread to be had (a page built without them) the main thread decodes: jobs wait in line
// and each turn gives them a slice of its time, so a scene asking for many images spreads them
// over frames instead of stopping one; whoever cannot wait has the line decoded up to its job.
#pragma once

#include "engine/system/WorkerThreads.h"
#include "engine/scene/Texture.h"

#include <SDL.h>

#include <chrono>
#include <deque>
#include <future>
#include <memory>
#include <string>

namespace engine {

struct FreeSurface {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

// what a job hands back: the pixels, or none and why
struct DecodedImage {
    SurfacePtr          surface;
    TextureCoverage     coverage;
    std::string         error;
    // the whole image's size, and the part of it the surface holds (nothing outside that shows)
    SDL_Point           whole{};
    SDL_Rect            kept{};
};

// the size a PNG file states in its header; false for anything else, and for a size past the reader's limits
bool                    readPngSize(const std::string& path, int& width, int& height);

// decoding now, on the calling thread; only the box around what shows is kept (one texel of it for
// an image of one colour), so a mostly empty image costs the memory of what it shows. A file whose
// bytes are a PNG is read by PngReader straight into RGBA32 (or refused by it); SDL_image reads the
// other formats
DecodedImage            decodeImage(const std::string& path);

class ImageDecoder {
public:
    explicit            ImageDecoder(unsigned workers) : workers_(workers, "image decoder", SDL_TLSCleanup) {}

    // queued for the next free worker, or with none for the turns' slices
    std::future<DecodedImage> decode(const std::string& path);
    // with no worker: whether decoding waits in line, the line's jobs decoded for about `slice`
    // (one at least, so the line moves), and the line decoded up to `wanted`
    bool                spreads() const { return !workers_.threaded(); }
    void                decodeFor(std::chrono::steady_clock::duration slice);
    void                decodeUpTo(const std::future<DecodedImage>& wanted);

    // pixels no longer needed, freed by a worker: giving a screen's pages back to the system costs
    // about a millisecond, which a frame that is making textures need not wait for
    void                release(SurfacePtr pixels) {
        workers_.post([pixels = std::move(pixels)]() mutable { pixels.reset(); });
    }
    // the heap's free pages given back to the system by a worker, for the same reason
    void                giveBackFreedHeap();

private:
    WorkerThreads       workers_;
    std::deque<std::packaged_task<DecodedImage()>> line_;   // with no worker, in the order asked
};

} // namespace engine
