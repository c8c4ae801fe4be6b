#include "app/AutoplayBot.h"
#include "app/InputScript.h"
#include "app/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// writes down what was asked, one word a request
class RecordingControls : public GameControls {
public:
    std::vector<std::string> asked;
    std::vector<engine::Vec2> taps;

    void Tap(const engine::Vec2& point) override { asked.push_back("tap"); taps.push_back(point); }
    void Back() override { asked.push_back("back"); }
    void Screenshot(const std::string& file) override { asked.push_back("screenshot " + file); }
    void Background() override { asked.push_back("background"); }
    void Foreground() override { asked.push_back("foreground"); }
    void Quit() override { asked.push_back("quit"); }
};

TEST(ScriptPlayer, PlaysEachCommandOnceWhenItsTimeComes) {
    const auto script = ParseInputScript("7.5 tap 300 250\n9 back\n12 screenshot a.png\n20 background\n"
                                         "25 foreground\n30 quit\n");
    ASSERT_EQ(script.error, "");
    ScriptPlayer player(script.commands);
    RecordingControls controls;

    player.Advance(7.49, controls);
    EXPECT_TRUE(controls.asked.empty());
    player.Advance(7.5, controls);
    ASSERT_EQ(controls.asked, (std::vector<std::string>{"tap"}));
    EXPECT_EQ(controls.taps[0], engine::Vec2(300, 250));

    player.Advance(7.6, controls);   // the tap is not played again
    EXPECT_EQ(controls.asked.size(), 1u);
    EXPECT_FALSE(player.IsDone());

    // one long step plays everything due, in script order
    player.Advance(30, controls);
    EXPECT_EQ(controls.asked, (std::vector<std::string>{"tap", "back", "screenshot a.png", "background",
                                                        "foreground", "quit"}));
    EXPECT_TRUE(player.IsDone());
}

TEST(AutoplayBot, TapsTheRightHalfOnASteadyBeat) {
    AutoplayBot bot;
    RecordingControls controls;
    for (int frame = 0; frame < 35; ++frame) bot.Advance(1.0 / 60, controls);   // 0.583 s
    EXPECT_TRUE(controls.taps.empty());

    for (int frame = 35; frame < 180; ++frame) bot.Advance(1.0 / 60, controls);   // 3 s in all
    ASSERT_EQ(controls.taps.size(), 5u);
    for (const auto& tap : controls.taps) {
        EXPECT_GT(tap.x, 394 / 2.0);   // the kick half of the field
        EXPECT_GT(tap.y, 0);
        EXPECT_LT(tap.y, 700);
    }
}

TEST(AutoplayBot, ALongFrameGivesOneTapNotABurst) {
    AutoplayBot bot;
    RecordingControls controls;
    bot.Advance(5.0, controls);
    EXPECT_EQ(controls.taps.size(), 1u);
}

} // namespace
