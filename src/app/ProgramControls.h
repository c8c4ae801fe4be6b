// ProgramControls — the program's hands on the running game: input goes into the engine's queue as
// a window's would, and the app leaves and regains the screen through the platform, as on a minimise.
#pragma once

#include "app/GameControls.h"

namespace engine {
class SdlPlatform;
}

class ProgramControls : public GameControls {
public:
    // taps get touch ids of their own, past those of the mouse (0) and a window's fingers
    static constexpr int    kFirstTapTouch = 2000000;

    explicit                ProgramControls(engine::SdlPlatform& platform);

    // what the script, the bot and the player's window can ask for
    void                    Tap(const engine::Vec2& point) override;
    void                    Press(const engine::Vec2& point, int finger) override;
    void                    Move(const engine::Vec2& point, int finger) override;
    void                    Release(const engine::Vec2& point, int finger) override;
    void                    Back() override;
    void                    Screenshot(const std::string& file) override;
    void                    Background() override;
    void                    Foreground() override;
    void                    Quit() override;

private:
    engine::SdlPlatform&    platform;
    int                     nextTapTouch = kFirstTapTouch;
};
