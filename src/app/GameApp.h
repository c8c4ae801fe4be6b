// GameApp — the application object: launch, the order in which records and managers come up,
// the moves to the background and back.
#pragma once

#include "engine/scene/Application.h"
#include "engine/store/UserDefault.h"

#include <optional>

// the colour, depth and stencil bits asked of the view before it is made
struct GLContextAttrs {
    int                     red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
};

class GameApp : public engine::Application {
public:
    static GameApp*         getInstance();

    // the size every scene is laid out in, in design units
    static constexpr float  kDesignWidth = 394, kDesignHeight = 700;

    // lifecycle, called by the engine's platform (GameAppLifecycle.cpp)
    void                    initGLContextAttrs() override;
    bool                    applicationDidFinishLaunching() override;
    void                    applicationDidEnterBackground() override;
    void                    applicationWillEnterForeground() override;
    const GLContextAttrs&   GetGLContextAttrs() const { return glContextAttrs; }

    // records and managers
    void                    InitSetting();      // creates and loads every record; the cloud restore calls it again
    static void             InitRecords();      // the records alone, in the order the managers need them
    void                    SaveDataAll();      // saves every record in the fixed order
    bool                    IsSettingReady() const { return bSettingReady; }
    void                    ResetLaunch();      // as before launch, the launch's saves written (tests launch again)

private:
    bool                    bSettingReady = false;
    bool                    bPausedByTrip = false;     // the trip away paused the engine, so the return resumes it
    // the launch's saves (a first start's defaults), made one write after the first frame
    std::optional<engine::UserDefault::Batch> startWrites;
    GLContextAttrs          glContextAttrs;
};
