/*
 * Checks scripted input from text to playback. ParseInputScript turns lines of a time, a command
 * and its arguments into ScriptCommands, or gives an error that names the line; ScriptLine writes
 * a command back as such a line. ScriptPlayer takes the parsed commands and, each time Advance is
 * given a later time, passes those now due to a GameControls. The player tests hand it a recording
 * one, whose list of words shows what was called and in what order.
 */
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
    // Filled by Tap alone, so an index here counts taps and does not match the index in asked.
    std::vector<engine::Vec2> taps;

    void Tap(const engine::Vec2& point) override { asked.push_back("tap"); taps.push_back(point); }
    // Press, Move and Release note the finger and drop the point, so tests using them prove which
    // finger was passed but not where.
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

    // Ten milliseconds early is too early: whatever leeway the player allows for rounded times has
    // to stay below that.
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
    // The step from 7.6 to 30 passes the lines at 9, 12, 20, 25 and 30, and none may be skipped or
    // merged. The list still begins with the earlier tap because asked is never cleared.
    EXPECT_EQ(controls.asked, (std::vector<std::string>{"tap", "back", "screenshot a.png", "background",
                                                        "foreground", "quit"}));
    EXPECT_TRUE(player.IsDone());
}

TEST(ScriptPlayer, PlaysAFingerDownMovingAndUpAndAllowsForTimesReadToTheMillisecond) {
    // Only the move names a finger, 3; the press and the release leave it out and get 0.
    const auto script = ParseInputScript("8.217 press 120 300\n8.233 move 121.5 310 3\n8.25 release 122 320\n");
    ASSERT_EQ(script.error, "");
    ScriptPlayer player(script.commands);
    RecordingControls controls;
    // the frame at 8.2166... s is the one a line written as 8.217 came from
    player.Advance(8.2 + 1.0 / 60 - 1e-9, controls);
    // 8.21666 is written as 8.217, about 0.33 ms after the frame it came from. The player has to
    // accept that much, or the press would slip to the next frame, while the move at 8.233 still
    // waits.
    EXPECT_EQ(controls.asked, (std::vector<std::string>{"press 0"}));
    player.Advance(8.25, controls);
    EXPECT_EQ(controls.asked, (std::vector<std::string>{"press 0", "move 3", "release 0"}));
}

// every kind of line, as the recorder writes it, reads back as the command it came from
TEST(InputScript, EveryLineReadsBackAsTheCommandItWasWrittenFrom) {
    // The points are picked to be hard to write: many digits, a negative, a very small value.
    // Commands without a finger or file check that the defaults come back too.
    const std::vector<ScriptCommand> written = {
        {.time = 0.5, .kind = ScriptCommand::Kind::Tap, .point = {296, 300}},
        {.time = 8.2166666666, .kind = ScriptCommand::Kind::Press, .point = {123.456787f, -0.5f}},
        {.time = 8.2333333333, .kind = ScriptCommand::Kind::Move, .point = {1e-3f, 699.99f}, .finger = 1000001},
        {.time = 8.25, .kind = ScriptCommand::Kind::Release, .point = {197.25f, 3}, .finger = 2},
        {.time = 9, .kind = ScriptCommand::Kind::Back},
        {.time = 12, .kind = ScriptCommand::Kind::Screenshot, .file = "/tmp/a.png"},
        {.time = 20, .kind = ScriptCommand::Kind::Background},
        {.time = 25, .kind = ScriptCommand::Kind::Foreground},
        {.time = 1800, .kind = ScriptCommand::Kind::Quit},
    };
    // All lines are parsed as one text, so a line that spoils its neighbour shows up as well.
    std::string text;
    for (const ScriptCommand& command : written) text += ScriptLine(command) + "\n";
    const InputScriptResult read = ParseInputScript(text);
    ASSERT_EQ(read.error, "") << text;
    ASSERT_EQ(read.commands.size(), written.size()) << text;
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(ScriptLine(written[i]));
        EXPECT_EQ(read.commands[i].kind, written[i].kind);
        // Times are written to the millisecond, so they may be off by half of one: 8.2166666666
        // comes back as 8.217, a difference of 0.00033.
        EXPECT_NEAR(read.commands[i].time, written[i].time, 0.0005);
        // Points, unlike times, are compared exactly, so ScriptLine has to write enough digits to
        // restore the same float.
        EXPECT_EQ(read.commands[i].point, written[i].point) << "every bit of the point";
        EXPECT_EQ(read.commands[i].finger, written[i].finger);
        EXPECT_EQ(read.commands[i].file, written[i].file);
    }
}

TEST(InputScript, AFingerIsTheMouseUnlessAWholeNumberFollows) {
    const auto fingers = ParseInputScript("1 press 1 2\n2 move 1 2 7\n");
    ASSERT_EQ(fingers.error, "");
    EXPECT_EQ(fingers.commands[0].finger, 0);
    EXPECT_EQ(fingers.commands[1].finger, 7);
    for (const char* bad : {"1 press 1 2 x\n", "1 release 1 2 -1\n", "1 move 1 2 1.5\n", "1 press 1\n"})
        EXPECT_EQ(ParseInputScript(bad).error.rfind("line 1:", 0), 0u) << bad;
}

} // namespace
