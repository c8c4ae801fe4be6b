#include "engine/backend/ImageLibrary.h"

#include "engine/system/SharedLibrary.h"

namespace engine {

namespace {

// SDL_image 2's name for the loader, the same on every system that has it
constexpr const char* kLibrary = "libSDL2_image-2.0.so.0";

struct LoadedImages {
    LoadedImages() {
        library.bind("IMG_Load", calls.loadImage);
        library.bind("IMG_Quit", quit);
    }
    ~LoadedImages() {
        if (library.ok()) quit();
    }
    LoadedImages(const LoadedImages&) = delete;
    LoadedImages& operator=(const LoadedImages&) = delete;

    SharedLibrary       library{kLibrary};
    ImageLibrary        calls{};
    decltype(&IMG_Quit) quit = nullptr;
};

// loaded by the first caller; one on another thread meanwhile waits for it
const LoadedImages& loaded() {
    static const LoadedImages images;
    return images;
}

} // namespace

const ImageLibrary* ImageLibrary::load() { return loaded().library.ok() ? &loaded().calls : nullptr; }

const std::string& ImageLibrary::loadError() { return loaded().library.error(); }

} // namespace engine
