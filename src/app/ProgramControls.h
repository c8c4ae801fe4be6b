// ProgramControls — the program's hands on the running game: input goes into the engine's queue as
// a window's would, and the app leaves and regains the screen through the platform, as on a minimise.
#pragma once

#include "app/GameControls.h"

namespace engine {
class SdlPlatform;
}

class ProgramControls : public GameControls {
public:
    explicit                ProgramControls(engine::SdlPlatform& platform);

    // what the script, the bot and the player's window can ask for
    void                    Tap(const engine::Vec2& point) override;
    void                    Back() override;
    void                    Screenshot(const std::string& file) override;
    void                    Background() override;
    void                    Foreground() override;
    void                    Quit() override;

private:
    engine::SdlPlatform&    platform;
    int                     nextTouchId = 0;
};
