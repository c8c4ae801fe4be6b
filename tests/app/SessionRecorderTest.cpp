// The session record: what the engine hands out, frame by frame, written as the script that does
// the same again.
#include "app/ProgramControls.h"
#include "app/SessionRecorder.h"

#include "support/GameHarness.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// Gives each test a launched game and a recorder already writing to a temporary file; the tests
// supply the turns and then read the file.
class SessionRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launch();
        // A fatal failure inside launch() only returns from launch(), so it has to be asked for
        // here to stop the set-up.
        ASSERT_FALSE(HasFatalFailure());
        std::string error;
        ASSERT_TRUE(recorder.Start(path, {"how it started"}, error)) << error;
    }

    // one turn of the program's loop: what the hands do, then the frame that hands it out
    template <class Hands>
    void Turn(double now, bool background, Hands hands) {
        // The order matters: the hands act between BeginTurn and BeforeFrame, and the frame then
        // hands their input out. wasBackground still holds the last turn's state here and is
        // updated at the very end, which is how a change becomes visible.
        recorder.BeginTurn(now, wasBackground);
        hands();
        recorder.BeforeFrame(background);
        h.frame();
        recorder.AfterFrame(background);
        wasBackground = background;
    }

    GameHarness h;
    TempFolder folder;
    // Built from folder, which therefore has to be declared above it.
    const std::string path = folder.path() + "/session.txt";
    SessionRecorder recorder;
    bool wasBackground = false;
};

TEST_F(SessionRecorderTest, WritesEachInputAtTheTimeItsFrameBegan) {
    ProgramControls hands(h.platform());
    Turn(1.25, false, [&] {
        hands.Tap({300, 250});
        hands.Press({100.5f, 200}, 0);
        hands.Back();
    });
    Turn(1.5, false, [&] {
        hands.Move({110, 200.25f}, 0);
        hands.Press({20, 30}, 5);
        hands.Release({120, 210}, 0);
    });
    Turn(1.6, false, [&] { hands.Release({20, 30}, 5); });
    Turn(2, true, [] {});          // the app leaves the screen
    Turn(3, true, [] {});
    Turn(3.5, false, [] {});       // and comes back
    std::string error;
    ASSERT_TRUE(recorder.Finish(4, error)) << error;

    EXPECT_EQ(ReadAll(path), "# how it started\n"
                             "1.250 tap 300 250\n"
                             "1.250 press 100.5 200\n"
                             "1.250 back\n"
                             "1.500 move 110 200.25\n"
                             "1.500 press 20 30 5\n"
                             "1.500 release 120 210\n"
                             "1.600 release 20 30 5\n"
                             "2.000 background\n"
                             "3.500 foreground\n"
                             "4.000 quit\n");
}

TEST_F(SessionRecorderTest, APressAndReleaseInOneFrameElsewhereAreNoTap) {
    ProgramControls hands(h.platform());
    Turn(1, false, [&] {
        hands.Press({10, 10}, 0);
        hands.Release({14, 10}, 0);
    });
    std::string error;
    ASSERT_TRUE(recorder.Finish(2, error)) << error;
    EXPECT_EQ(ReadAll(path), "# how it started\n1.000 press 10 10\n1.000 release 14 10\n2.000 quit\n");
}

// written as the store is: an earlier record stays whole until the session ends and the new one
// takes its place at once, with nothing left beside it
TEST(SessionRecorder, AnEarlierRecordStaysUntilTheNewOneIsWhole) {
    GameHarness h;
    h.launch();
    TempFolder folder;
    const std::string path = folder.path() + "/session.txt";
    std::ofstream(path) << "# the earlier session\n";
    SessionRecorder recorder;
    std::string error;
    ASSERT_TRUE(recorder.Start(path, {"the new one"}, error)) << error;
    recorder.BeginTurn(1, false);
    recorder.BeforeFrame(false);
    h.frame();
    recorder.AfterFrame(false);
    EXPECT_EQ(ReadAll(path), "# the earlier session\n");
    ASSERT_TRUE(recorder.Finish(2, error)) << error;
    EXPECT_EQ(ReadAll(path), "# the new one\n2.000 quit\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

// Stands outside the fixture, as it needs no game and no record already started. The folder
// "missing" does not exist, and Start is expected to report that rather than create it.
TEST(SessionRecorder, AFileThatCannotBeMadeIsAClearError) {
    TempFolder folder;
    SessionRecorder recorder;
    std::string error;
    EXPECT_FALSE(recorder.Start(folder.path() + "/missing/session.txt", {}, error));
    EXPECT_NE(error.find("missing/session.txt"), std::string::npos) << error;
}

} // namespace
