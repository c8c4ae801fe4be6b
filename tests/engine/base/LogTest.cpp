// Log lines and the message-box journal.
#include "engine/base/Log.h"

#include <gtest/gtest.h>

namespace {

using namespace engine;

// Catches log lines in a vector through the log sink and checks them against what was logged,
// shown in a message box or held back. The sink, presenter, verbosity and journal switch are
// global to the process, so each test starts with a fresh sink and an empty journal and ends by
// putting the defaults back.
class LogTest : public ::testing::Test {
protected:
    void SetUp() override {
        setLogSink([this](const std::string& line) { lines.push_back(line); });
        clearMessageBoxJournal();
    }
    void TearDown() override {
        // The sink points at this fixture and a presenter may point at a test's local vector, so
        // both must go before anything else logs.
        setLogSink({});
        setMessageBoxPresenter({});
        setLogVerbose(true);
        setJournalsKept(true);
    }
    std::vector<std::string> lines;
};

TEST_F(LogTest, ALineSaidOncePerKeyIsSaidOnceHoweverOftenItIsAsked) {
    for (int i = 0; i < 5; ++i) {
        logOnce("sound:btn.mp3", "sound '%s' not found", "btn.mp3");
        logOnce("font:a.ttf", "font '%s' cannot be used", "a.ttf");
    }
    // Ten requests with two keys leave two lines, in the order the keys were first used.
    EXPECT_EQ(lines, (std::vector<std::string>{"sound 'btn.mp3' not found", "font 'a.ttf' cannot be used"}));
}

TEST_F(LogTest, FormatsPrintfStyleIntoOneLineOfAnyLength) {
    log("SaveData B=>%s %d %.2f", "x", 7, 1.5);
    // Long enough to show that a line is not cut to a small fixed buffer.
    const std::string longText(10000, 'q');
    log("%s!", longText.c_str());
    log("ends with newline\n");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "SaveData B=>x 7 1.50");
    EXPECT_EQ(lines[1], longText + "!");
    // One trailing newline in the text is dropped, as the sink gets whole lines.
    EXPECT_EQ(lines[2], "ends with newline");
}

TEST_F(LogTest, MessageBoxIsJournalledLoggedAndPresented) {
    std::vector<MessageBoxEntry> shown;
    // Sent before there is a presenter, so it is journalled and logged but not shown: two entries
    // and two lines, one box.
    messageBox("Call LoadData before call DicToData", "Error");
    setMessageBoxPresenter([&](const MessageBoxEntry& e) { shown.push_back(e); });
    messageBox("second", "Note");

    const auto& journal = messageBoxJournal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].title, "Error");
    EXPECT_EQ(journal[0].text, "Call LoadData before call DicToData");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "second");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("Call LoadData before call DicToData"), std::string::npos);

    clearMessageBoxJournal();
    EXPECT_TRUE(messageBoxJournal().empty());
}

// the per-save and per-frame diagnostics stay out of a normal run's terminal
TEST_F(LogTest, DebugLinesAreWrittenOnlyWhileVerbose) {
    // Holds after other tests too, because TearDown turns verbosity back on.
    EXPECT_TRUE(isLogVerbose()) << "the engine starts verbose; the program turns it down";
    setLogVerbose(false);
    logDebug("SaveData B=>%s", "{}");
    log("a warning");
    setLogVerbose(true);
    logDebug("Data %s %d", "nCash", 5);
    EXPECT_EQ(lines, (std::vector<std::string>{"a warning", "Data nCash 5"}));
}

TEST_F(LogTest, WithJournalsOffABoxIsStillLoggedAndPresentedButNotKept) {
    std::vector<MessageBoxEntry> shown;
    setMessageBoxPresenter([&](const MessageBoxEntry& e) { shown.push_back(e); });
    messageBox("kept", "Note");
    setJournalsKept(false);
    EXPECT_TRUE(messageBoxJournal().empty()) << "switching off lets go of what was kept";
    for (int i = 0; i < 1000; ++i) messageBox("not kept", "Note");
    EXPECT_TRUE(messageBoxJournal().empty());
    // One box before the switch and 1000 after it: the presenter and the log got all of them.
    EXPECT_EQ(shown.size(), 1001u);
    EXPECT_EQ(lines.size(), 1001u);

    setJournalsKept(true);
    messageBox("kept again", "Note");
    // Switching back on keeps boxes from then on; the earlier ones do not return.
    ASSERT_EQ(messageBoxJournal().size(), 1u);
    EXPECT_EQ(messageBoxJournal()[0].text, "kept again");
}

} // namespace
