// RendererStart — a hidden window and its SDL renderer made on a thread of their own, so that
// loading a GL driver (tens of milliseconds when it rasterises on the processor) goes on while the
// game launches and its first images decode.
//
// The thread then lets go of the GL context; whoever takes the renderer draws with it from then
// on, on their own thread.
#pragma once

#include <SDL.h>

namespace engine {

class RendererStart {
public:
                        RendererStart() = default;
                        ~RendererStart();                       // waits, and destroys what was not taken
                        RendererStart(const RendererStart&) = delete;
    RendererStart&      operator=(const RendererStart&) = delete;

    // starting: a hidden w x h window titled `title`, then an accelerated renderer for it
    void                begin(const char* title, int w, int h);
    bool                begun() const { return begun_; }

    // taking, once: waits for the thread; either may be null (no window, no accelerated renderer)
    // and both are the caller's to destroy. Before begin or once taken, it leaves both as they are.
    void                take(SDL_Window*& window, SDL_Renderer*& renderer);

private:
    void                make();
    static int          run(void* start);   // SDL's thread entry: SDL frees what it keeps per thread
                                            // (its error text, the current context) only for its own

    SDL_Thread*         thread_ = nullptr;
    const char*         title_ = "";
    int                 width_ = 0;
    int                 height_ = 0;
    SDL_Window*         window_ = nullptr;
    SDL_Renderer*       renderer_ = nullptr;
    bool                begun_ = false;
    bool                taken_ = false;
};

} // namespace engine
