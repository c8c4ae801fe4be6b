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
    void Press(const engine::Vec2&, int finger) override { asked.push_back("press " + std::to_string(finger)); }
    void Move(const engine::Vec2&, int finger) override { asked.push_back("move " + std::to_string(finger)); }
    void Release(const engine::Vec2&, int finger) override { asked.push_back("release " + std::to_string(finger)); }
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

} // namespace
