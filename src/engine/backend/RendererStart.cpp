#include "engine/backend/RendererStart.h"

#include <array>
#include <string_view>

namespace engine {

RendererStart::~RendererStart() {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    take(window, renderer);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
}

void RendererStart::begin(const char* title, int w, int h) {
    if (begun_) return;
    begun_ = true;
    title_ = title;
    width_ = w;
    height_ = h;
    thread_ = SDL_CreateThread(&RendererStart::run, "renderer start", this);
    if (!thread_) make();   // no thread to be had: made here and now
}

int RendererStart::run(void* start) {
    static_cast<RendererStart*>(start)->make();
    return 0;
}

void RendererStart::take(SDL_Window*& window, SDL_Renderer*& renderer) {
    if (taken_ || !begun_) return;
    if (thread_) SDL_WaitThread(thread_, nullptr);
    thread_ = nullptr;
    taken_ = true;
    window = window_;
    renderer = renderer_;
    window_ = nullptr;
    renderer_ = nullptr;
}

void RendererStart::make() {
    window_ = SDL_CreateWindow(title_, SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width_, height_,
                               SDL_WINDOW_HIDDEN | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    if (!renderer_) return;
    warmUpRenderer(renderer_);
    // the context goes with the renderer to the thread that takes it
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name).starts_with("opengl"))
        SDL_GL_MakeCurrent(window_, nullptr);
}

void warmUpRenderer(SDL_Renderer* renderer) {
    // sizes that are not powers of two, as the game's images and screen are not
    SDL_Texture* target = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 6, 6);
    SDL_Texture* image = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 3, 3);
    if (!target || !image) {
        if (target) SDL_DestroyTexture(target);
        if (image) SDL_DestroyTexture(image);
        return;
    }
    std::array<Uint32, 9> texels;
    texels.fill(0x80ffffffu);
    SDL_UpdateTexture(image, nullptr, texels.data(), 3 * 4);
    SDL_SetRenderTarget(renderer, target);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderClear(renderer);
    const SDL_Color white{255, 255, 255, 255};
    const std::array<SDL_Vertex, 4> quad{{{{0, 0}, white, {0, 0}},
                                          {{5, 0}, white, {1, 0}},
                                          {{5, 5}, white, {1, 1}},
                                          {{0, 5}, white, {0, 1}}}};
    const int order[6] = {0, 1, 2, 0, 2, 3};
    const SDL_Rect clip{1, 1, 4, 4};
    for (const SDL_Rect* cut : {static_cast<const SDL_Rect*>(nullptr), &clip}) {
        SDL_RenderSetClipRect(renderer, cut);
        for (const SDL_BlendMode blend : {SDL_BLENDMODE_NONE, SDL_BLENDMODE_BLEND, SDL_BLENDMODE_ADD}) {
            SDL_SetTextureBlendMode(image, blend);
            for (const SDL_ScaleMode mode : {SDL_ScaleModeLinear, SDL_ScaleModeNearest}) {
                SDL_RenderFlush(renderer);   // the filter is the texture's own state
                SDL_SetTextureScaleMode(image, mode);
                SDL_RenderGeometry(renderer, image, quad.data(), 4, order, 6);
            }
            SDL_SetRenderDrawBlendMode(renderer, blend);
            SDL_RenderGeometry(renderer, nullptr, quad.data(), 4, order, 6);
        }
    }
    SDL_RenderSetClipRect(renderer, nullptr);
    // reading a pixel back makes the driver draw (and compile) all of it now
    Uint32 pixel = 0;
    const SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_DestroyTexture(image);
    SDL_DestroyTexture(target);
}

} // namespace engine
