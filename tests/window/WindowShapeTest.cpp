// The game's window on a desktop (Xvfb with openbox): it opens inside the panels, keeps the
// picture's shape maximised and full screen, with bars that a click passes through to nothing,
// switches to the full screen and back on F11 and Alt+Enter, and shows the game's icon.
#include "engine/system/SoundDevice.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "window/XDesktop.h"

#include <gtest/gtest.h>

#include <X11/keysym.h>
#include <signal.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr double kDesignWidth = 394, kDesignHeight = 700;
constexpr double kStartHeight = 922.0 / 1400;       // START's middle, as a share of the picture from its top
const std::string kMainScene = "\"method\": \"cancelLocalNotification\"";   // the main scene has come
const std::string kRunStarted = "\"tutorial_first1\"";                        // a first run's lesson is read

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

void Pause(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

// true once `holds` does, false when `seconds` pass first (a loaded machine draws late)
template <class Condition>
bool WaitUntil(Condition holds, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!holds()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Pause(0.05);
    }
    return true;
}

// where the picture shows in a grab: its first and last lit columns on the middle row
struct Shown {
    int first = 0, last = 0;
};
Shown PictureIn(const ScreenPixels& shown) {
    const int middle = shown.height / 2;
    Shown found{0, shown.width - 1};
    while (found.first < shown.width && shown.isBlack(found.first, middle)) ++found.first;
    while (found.last > 0 && shown.isBlack(found.last, middle)) --found.last;
    return found;
}

bool WaitForText(const StartedProgram& program, const std::string& text, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (program.ErrSoFar().find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        Pause(0.05);
    }
    return true;
}

class WindowShape : public ::testing::Test {
protected:
    // the desktop, or the test skips saying why there is none
    bool Open(int width, int height) {
        std::string why;
        desktop = XDesktop::Start(width, height, folder, why);
        if (!desktop) skipped = why;
        return desktop != nullptr;
    }
    // as a player starts it: the machine's own sound, whatever it has
    StartedProgram Game() const {
        return StartedProgram({"--country", "US", "--lang", "en", "--seed", "1", "--data-dir", folder.path() + "/data"},
                              folder, {desktop->DisplayVariable()});
    }
    TempFolder folder;
    std::unique_ptr<XDesktop> desktop;
    std::string skipped;
};

TEST_F(WindowShape, OpensAtMostOfTheFreeHeightInsideAPanelWithTheGamesIcon) {
    if (!Open(1366, 768)) GTEST_SKIP() << skipped;
    ASSERT_TRUE(desktop->AddBottomPanel(60)) << "the window manager kept no room for the panel";
    StartedProgram game = Game();
    const std::optional<XWindow> window = desktop->WaitForWindow("quorvel", 60);
    ASSERT_TRUE(window) << "no window of class quorvel: " << game.ErrSoFar();
    Pause(0.5);   // the manager frames it

    const ScreenRect free = desktop->WorkArea(), frame = desktop->FrameRect(*window);
    const ScreenRect client = desktop->ClientRect(*window);
    EXPECT_EQ(free.height, 708);
    EXPECT_GE(frame.x, free.x);
    EXPECT_GE(frame.y, free.y);
    EXPECT_LE(frame.x + frame.width, free.x + free.width);
    EXPECT_LE(frame.y + frame.height, free.y + free.height) << "the window reaches into the panel";
    EXPECT_GE(client.height, 0.85 * free.height) << "the window uses little of the screen";
    EXPECT_NEAR(client.width, client.height * kDesignWidth / kDesignHeight, 1.0) << "not the picture's shape";

    // the icon: the game's own, square, whole
    const std::vector<unsigned long> icon = desktop->Icon(*window);
    ASSERT_GE(icon.size(), 2u) << "no _NET_WM_ICON";
    EXPECT_EQ(icon[0], icon[1]);
    EXPECT_GE(icon[0], 64u);
    EXPECT_EQ(icon.size(), 2 + icon[0] * icon[1]);

    // quiet on a machine without sound: one line says so (once the sound opens, after the first
    // frame), the sound libraries say nothing
    const std::string said = "no sound device here";
    const bool silent = !engine::hasSoundDevice();
    if (silent) {
        EXPECT_TRUE(WaitForText(game, said, 30)) << game.ErrSoFar();
    }
    game.Signal(SIGTERM);
    const ProgramRun ran = game.Wait();
    EXPECT_EQ(ran.exitCode, 0);
    EXPECT_FALSE(Contains(ran.err, "ALSA")) << ran.err;
    if (silent) {
        EXPECT_EQ(ran.err.find(said), ran.err.rfind(said)) << "said more than once: " << ran.err;
    }
}

// maximised, and full screen by F11: the picture keeps its shape between black bars; a click on a
// bar where, stretched, START would be starts nothing, a click on START's drawn place starts a run
TEST_F(WindowShape, MaximisedAndFullScreenThePictureKeepsItsShapeAndTheBarsTakeNoClicks) {
    for (const bool fullScreen : {false, true}) {
        SCOPED_TRACE(fullScreen ? "full screen" : "maximised");
        TempFolder run;
        if (!Open(1920, 1080)) GTEST_SKIP() << skipped;
        StartedProgram game = StartedProgram({"--country", "US", "--lang", "en", "--seed", "1", "--log-host",
                                              "--data-dir", run.path() + "/data"},
                                             run, {desktop->DisplayVariable(), "SDL_AUDIODRIVER=dummy"});
        const std::optional<XWindow> window = desktop->WaitForWindow("quorvel", 60);
        ASSERT_TRUE(window) << "no window of class quorvel: " << game.ErrSoFar();
        ASSERT_TRUE(WaitForText(game, kMainScene, 90)) << "the main scene did not come";
        if (fullScreen) {
            ASSERT_TRUE(desktop->Focus(*window)) << "the window gets no keys";
            desktop->Press(XK_F11);
            ASSERT_TRUE(desktop->WaitForSize(*window, 1920, 1080, 10)) << "F11 made no full screen";
            EXPECT_TRUE(desktop->HasState(*window, "_NET_WM_STATE_FULLSCREEN"));
        } else {
            desktop->Maximise(*window);
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (desktop->ClientRect(*window).width != 1920 && std::chrono::steady_clock::now() < deadline) Pause(0.05);
            ASSERT_EQ(desktop->ClientRect(*window).width, 1920) << "not maximised";
        }
        // the picture: as tall as the window, the design's width for it, in the middle (once a
        // frame at the new size has come)
        const ScreenRect client = desktop->ClientRect(*window);
        const double width = client.height * kDesignWidth / kDesignHeight;
        const double left = (client.width - width) / 2;
        ScreenPixels shown;
        WaitUntil([&] {
            shown = desktop->Grab(client);
            const Shown picture = PictureIn(shown);
            return std::abs(picture.first - left) <= 2 && std::abs(picture.last + 1 - picture.first - width) <= 3;
        }, 15);
        ASSERT_EQ(shown.width, client.width);
        const std::string screens = (fs::path(QUORVEL_ASSET_DIR).parent_path() / "window-screens").string();
        fs::create_directories(screens);
        XDesktop::Save(shown, screens + (fullScreen ? "/fullscreen.png" : "/maximised.png"));
        const Shown picture = PictureIn(shown);
        EXPECT_NEAR(picture.first, left, 2.0);
        EXPECT_NEAR(picture.last + 1 - picture.first, width, 3.0) << "the picture is not of the design's shape";
        for (const int x : {5, static_cast<int>(left) - 5, static_cast<int>(left + width) + 5, client.width - 5}) {
            int lit = 0;
            for (int y = 0; y < client.height; ++y) lit += !shown.isBlack(x, y);
            EXPECT_EQ(lit, 0) << "the bar at x " << x << " is not black";
        }

        const int startY = client.y + static_cast<int>(kStartHeight * client.height);
        desktop->Click(client.x + static_cast<int>(left) - 20, startY);
        Pause(1.5);
        EXPECT_EQ(game.ErrSoFar().find(kRunStarted), std::string::npos) << "a click on the bar started a run";
        desktop->Click(client.x + client.width / 2, startY);
        EXPECT_TRUE(WaitForText(game, kRunStarted, 15)) << "a click on START started no run";

        if (fullScreen) {
            // back to a window on Alt+Enter, to the full screen and back again on F11
            const auto windowed = [&] { return !desktop->HasState(*window, "_NET_WM_STATE_FULLSCREEN"); };
            desktop->Press(XK_Return, {XK_Alt_L});
            EXPECT_TRUE(WaitUntil(windowed, 10)) << "Alt+Enter left the full screen on";
            desktop->Press(XK_F11);
            EXPECT_TRUE(desktop->WaitForSize(*window, 1920, 1080, 10));
            desktop->Press(XK_F11);
            EXPECT_TRUE(WaitUntil(windowed, 10)) << "F11 left the full screen on";
        }
        game.Signal(SIGTERM);
        EXPECT_EQ(game.Wait().exitCode, 0);
        desktop.reset();
    }
}

} // namespace
