#include "app/FrameLoop.h"

#include "app/ProgramControls.h"

#include <utility>

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

namespace {

// what the browser's frames run; main's own state, which these refer to, stays for the page's life
struct PageLoop {
    ProgramControls*        controls = nullptr;
    std::function<bool()>   turn;
    std::function<int()>    leave;
    bool                    over = false;
};

PageLoop& Page() {
    static PageLoop page;
    return page;
}

void Frame() {
    PageLoop& page = Page();
    if (page.over || page.turn()) return;
    page.over = true;
    emscripten_cancel_main_loop();
    page.leave();
    EM_ASM({ if (Module.quorvelHost) Module.quorvelHost.ended(); });
}

} // namespace

// the page calls these (web/shell.js): hidden or closed, shown again, the back gesture
extern "C" {
EMSCRIPTEN_KEEPALIVE void quorvel_web_background() {
    if (Page().controls && !Page().over) Page().controls->Background();
}
EMSCRIPTEN_KEEPALIVE void quorvel_web_foreground() {
    if (Page().controls && !Page().over) Page().controls->Foreground();
}
EMSCRIPTEN_KEEPALIVE void quorvel_web_back() {
    if (Page().controls && !Page().over) Page().controls->Back();
}
}

int RunFrames(ProgramControls& controls, std::function<bool()> turn, std::function<int()> leave) {
    PageLoop& page = Page();
    page.controls = &controls;
    page.turn = std::move(turn);
    page.leave = std::move(leave);
    // the browser's frame rate; "simulate an infinite loop" keeps main's frame, and so the state
    // the turns use, where it is instead of returning through it
    emscripten_set_main_loop(&Frame, 0, 1);
    return 0;
}

#else

int RunFrames(ProgramControls&, std::function<bool()> turn, std::function<int()> leave) {
    while (turn()) {}
    return leave();
}

#endif
