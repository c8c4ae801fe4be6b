// The bot on the real game: its taps must reach the pass, in a tutorial run (buttons only) as in a
// normal one.
#include "app/AutoplayBot.h"

#include "data/GameHelperData.h"
#include "engine/scene/Director.h"
#include "game/Game.h"
#include "support/GameHarness.h"
#include "ui/GameHelper.h"

#include <gtest/gtest.h>

namespace {

// taps go to the harness; nothing else is asked in these runs
class HarnessControls : public GameControls {
public:
    explicit HarnessControls(GameHarness& harness) : h(harness) {}
    void Tap(const engine::Vec2& point) override { h.tap(point); }
    void Back() override {}
    void Screenshot(const std::string&) override {}
    void Background() override {}
    void Foreground() override {}
    void Quit() override {}

private:
    GameHarness& h;
};

// the guide step the run is built from: 0 is the first-play tutorial, 3 a normal run
class AutoplayRun : public ::testing::TestWithParam<int> {};

TEST_P(AutoplayRun, TheBotPasses) {
    const int guide = GetParam();
    GameHarness h({.language = "en", .country = "US", .seed = 7});
    h.launch();
    ASSERT_FALSE(HasFatalFailure());
    GameHelper* helper = GameHelper::getInstance();
    helper->pGameHelperData->nGuideNum = guide;
    helper->pGameHelperData->nGuideSubNum = 1;
    h.director().replaceScene(Game::createScene());
    h.frame();
    ASSERT_NE(helper->pGameScene, nullptr);
    const int before = h.effectsPlayed("kick.mp3");
    AutoplayBot bot;
    HarnessControls controls(h);
    for (int frame = 0; frame < 60 * 9; ++frame) {       // past the tutorial's 7.5 s
        bot.Advance(1.0 / 60, controls);
        h.frame();
        if (guide == 3) helper->pGameScene->bReviving = true;   // enemies pass through
    }
    EXPECT_GT(h.effectsPlayed("kick.mp3") - before, 0) << "guide " << guide;
}

INSTANTIATE_TEST_SUITE_P(Runs, AutoplayRun, ::testing::Values(0, 3),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Tutorial") : std::string("Normal");
                         });

}   // namespace
