#include "app/FrameLoop.h"

#include "app/ProgramControls.h"
#include "engine/backend/SdlPlatform.h"
#include "ui/GameHelper.h"

#include <utility>

#ifdef __EMSCRIPTEN__

#include <emscripten.h>

namespace {

// what the browser's frames run; main's own state, which these refer to, stays for the page's life
struct PageLoop {
    engine::SdlPlatform*    platform = nullptr;
    ProgramControls*        controls = nullptr;
    std::function<bool()>   turn;
    std::function<int()>    leave;
    int                     turnsPerFrame = 1;
    bool                    over = false;
};

PageLoop& Page() {
    static PageLoop page;
    return page;
}

// up to `count` turns now, the last of them drawn (the browser shows no other); false once the
// session is over, which then leaves
bool Turns(int count) {
    PageLoop& page = Page();
    if (page.over) return false;
    bool going = true;
    for (int i = 0; i < count && going; ++i) {
        page.platform->setDrawing(i + 1 == count);
        going = page.turn();
    }
    page.platform->setDrawing(true);
    if (going) return true;
    page.over = true;
    emscripten_cancel_main_loop();
    page.leave();
    EM_ASM({ if (Module.quorvelHost) Module.quorvelHost.ended(); });
    return false;
}

void Frame() {
    if (Page().turnsPerFrame > 0) Turns(Page().turnsPerFrame);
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
// a session stepped by fixed steps may run several of them a frame (the page's ?fast=N), or none:
// then whoever drives the page (a test) runs them, with input between them at exact game times
EMSCRIPTEN_KEEPALIVE void quorvel_web_fast_forward(int turns) {
    Page().turnsPerFrame = turns < 0 ? 0 : turns > 64 ? 64 : turns;
}
EMSCRIPTEN_KEEPALIVE int quorvel_web_turns(int count) { return Turns(count) ? 1 : 0; }
// where the game is, for the page's tests and figures: its game time, whether the main scene is
// up and whether a popup is open over it
EMSCRIPTEN_KEEPALIVE double quorvel_web_game_time() { return Page().platform ? Page().platform->gameTime() : -1; }
EMSCRIPTEN_KEEPALIVE int quorvel_web_scene() {
    const GameHelper* helper = GameHelper::getInstance();
    const int scene = helper->bInGame ? 2 : helper->bInMain && helper->pMainScene ? 1 : 0;
    const int popup = helper->bPopupOpen || helper->bListPopupOpen || helper->bPausePopup ? 4 : 0;
    return scene | popup;
}
}

int RunFrames(engine::SdlPlatform& platform, ProgramControls& controls, std::function<bool()> turn,
              std::function<int()> leave) {
    PageLoop& page = Page();
    page.platform = &platform;
    page.controls = &controls;
    page.turn = std::move(turn);
    page.leave = std::move(leave);
    // the browser's frame rate; "simulate an infinite loop" keeps main's frame, and so the state
    // the turns use, where it is instead of returning through it
    emscripten_set_main_loop(&Frame, 0, 1);
    return 0;
}

#else

int RunFrames(engine::SdlPlatform&, ProgramControls&, std::function<bool()> turn, std::function<int()> leave) {
    while (turn()) {}
    return leave();
}

#endif
