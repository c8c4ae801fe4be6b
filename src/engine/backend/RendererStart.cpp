/*
 * Creates a window and renderer on an SDL thread and hands both over once. begin stores the title
 * and size before starting the thread, make fills the two pointers there, and take joins the
 * thread before reading them. That join is the only synchronisation, as no member is locked.
 */
#include "engine/backend/RendererStart.h"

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
    // Only the pointer is kept, so the characters must stay alive until make has created the
    // window.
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
    // window_ stays set, so take can yield a window with a null renderer.
    if (!renderer_) return;
    // the context goes with the renderer to the thread that takes it
    SDL_RendererInfo info;
    // The prefix also matches "opengles2"; a GL context can be current on only one thread at a
    // time.
    if (SDL_GetRendererInfo(renderer_, &info) == 0 && std::string_view(info.name).starts_with("opengl"))
        SDL_GL_MakeCurrent(window_, nullptr);
}

} // namespace engine
