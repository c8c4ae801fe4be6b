// GameHarness — the real game, booted headless for a test: a temporary data folder, a fixed seed,
// a settable clock, the desktop host with every journal kept, and frames stepped by hand through the
// real Director.
//
//     GameHarness h({.language = "en", .country = "DE", .seed = 7});
//     h.launch();  h.advance(7.0);  h.tap({300, 300});  h.host().calls("Data_OK");
//
// One harness per test process (each test runs in its own); it removes its folder when it ends.
#pragma once

#include "app/HostKind.h"
#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/scene/AudioEngine.h"
#include "support/ScreenPixels.h"
#include "support/TempFolder.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Clock;
class Director;
class Label;
class Node;
class Scene;
class SdlPlatform;
class Sprite;
}
class DesktopHost;
class GameApp;
class HostJournal;
struct HostCallRecord;

// one reminder the host keeps
struct PendingNotification {
    int                     id = 0;
    double                  due = 0;                    // Unix seconds
    std::string             message;
};

struct GameHarnessOptions {
    std::string             language = "en";
    std::string             country = "US";
    uint32_t                seed = 7;
    double                  startTime = 1767225600;     // 2026-01-01 00:00 UTC
    bool                    logHost = false;
    bool                    windowed = false;           // a window's loop (on SDL's offscreen driver)
    HostKind                host = HostKind::Desktop;   // the Java host runs on the process's JVM
};

class GameHarness {
public:
    explicit                GameHarness(GameHarnessOptions options = {});
                            ~GameHarness();
                            GameHarness(const GameHarness&) = delete;
    GameHarness&            operator=(const GameHarness&) = delete;

    // booting: setUp gives the game its folders, host and headless screen; launch then runs GameApp's
    // launch (records loaded, the first scene running)
    void                    setUp();
    void                    launch();

    // time: frames of 1/60 s through the Director, the engine clock moving with them
    void                    advance(double seconds);
    void                    frame();
    engine::Clock&          clock();                    // wall time alone (time away, day changes)

    // input, in design units
    void                    tap(const engine::Vec2& point);
    void                    back();

    // the app leaving and regaining the screen
    void                    background();
    void                    foreground();

    // the game and its surroundings
    GameApp&                app();
    DesktopHost&            host();                     // the desktop host (a failure on the Java host)
    const HostJournal&      hostJournal();              // every host call, on either host
    std::vector<HostCallRecord> hostCalls(const std::string& method);
    engine::Director&       director();
    engine::Scene*          runningScene();
    const std::string&      dataDir() const;        // the writable folder, inside the temporary one

    // nodes of the running scene, parents before children, children in z order; null when none matches
    engine::Label*          findLabel(const std::string& text);
    engine::Sprite*         findSprite(const std::string& imageName);
    std::vector<engine::Sprite*> findSprites(const std::string& imageName);
    engine::Node*           findByTag(std::initializer_list<int> tagPath);   // a child by tag, then its child...
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& matches);

    // journals and what the host keeps
    const std::vector<engine::AudioRequest>& sounds();
    int                     effectsPlayed(const std::string& file);     // effects whose file names it
    const std::vector<engine::MessageBoxEntry>& messageBoxes();
    std::vector<PendingNotification> notifications();

    // the running scene drawn now, as a PNG; false when it could not be written
    bool                    screenshot(const std::string& path);
    // the running scene drawn now, as the screenshot would hold it
    ScreenPixels            pixels();
    engine::SdlPlatform&    platform();

private:
    const GameHarnessOptions options_;
    TempFolder              folder_;
    std::unique_ptr<engine::SdlPlatform> platform_;
    int                     nextTouchId_ = 0;
    bool                    ready_ = false;
};
