/*
 * Checks the two text inputs of the program: its command line and the timed script of taps and
 * other commands. Both parsers return a result whose error is empty on success, so the tests
 * assert that before they read the options or commands. Bad input has to produce a message that
 * points at the option or the line at fault. Nothing is launched here; the parsers run on literals
 * alone.
 */
#include "app/CommandLine.h"
#include "app/InputScript.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Puts a program name in front, as in a real argv, so the cases list only the arguments; an empty
// list still gives an argc of 1.
CommandLineResult Parse(std::vector<const char*> args) {
    args.insert(args.begin(), "quorvel");
    return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLine, ReadsEveryOption) {
    const auto r = Parse({"--headless", "--data-dir", "/tmp/q", "--lang", "ko", "--country", "KR", "--seed", "7",
                          "--time", "1700000000", "--seconds", "3.5", "--screenshot", "s.png", "--autoplay",
                          "--script", "run.txt", "--log-host", "--verbose", "--host", "java"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_EQ(r.options.dataDir, "/tmp/q");
    EXPECT_EQ(r.options.language, "ko");
    EXPECT_EQ(r.options.country, "KR");
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.startTime, 1700000000.0);
    EXPECT_EQ(r.options.seconds, 3.5);
    EXPECT_EQ(r.options.screenshot, "s.png");
    EXPECT_TRUE(r.options.autoplay);
    EXPECT_EQ(r.options.script, "run.txt");
    EXPECT_TRUE(r.options.logHost);
    EXPECT_TRUE(r.options.verbose);
    EXPECT_EQ(r.options.host, HostKind::Java);
    EXPECT_EQ(Parse({}).options.host, HostKind::Desktop) << "the desktop host is the default";
}

TEST(CommandLine, RejectsBadInput) {
    // Besides malformed numbers, these cover a value missing at the end, an option standing where
    // a value belongs, and numbers just out of range: 4294967296 is 2^32, one more than 32 bits
    // hold.
    const std::vector<std::vector<const char*>> cases = {
        {"--seed"}, {"--seed", "x"}, {"--seed", "-1"}, {"--seconds", "-2"}, {"--time", "12abc"}, {"--fly"},
        {"--seconds", "nan"}, {"--seconds", "inf"}, {"--seconds", "-0.5"}, {"--seconds", "ten"},
        {"--seconds", ""}, {"--seconds", " 5"}, {"--seconds", "1e999"}, {"--seed", "nan"}, {"--seed", "1.5"},
        {"--seed", "4294967296"}, {"--time", "nan"}, {"--time", "-1"}, {"--time", "1e300"},
        {"--seconds", "--headless"}, {"--data-dir", "--headless"}, {"--headless", "--script"}, {"--data-dir", ""},
        {"--host"}, {"--host", "phone"}, {"--host", "Java"}, {"--host", "--headless"},
    };
    for (const auto& args : cases) {
        const CommandLineResult r = Parse(args);
        EXPECT_NE(r.error, "") << args[0] << " " << (args.size() > 1 ? args[1] : "");
        EXPECT_NE(r.error.find("--"), std::string::npos) << r.error;   // it names the option
    }
}

TEST(CommandLine, TheEdgesOfEachRangeAreAccepted) {
    const auto r = Parse({"--seconds", "0", "--seed", "4294967295", "--time", "0"});
    ASSERT_EQ(r.error, "");
    EXPECT_EQ(r.options.seconds, 0.0);
    EXPECT_EQ(r.options.seed, 4294967295u);
    EXPECT_EQ(r.options.startTime, 0.0);
}

TEST(InputScript, ReadsCommandsInTimeOrder) {
    // The 9 s line comes before the 7.5 s one, so the tap can be command 0 only if the parser
    // sorts by time; the comment and the blank line yield no command.
    const auto r = ParseInputScript("# demo\n9 back\n7.5 tap 300 250   # kick\n\n12 screenshot a.png\n"
                                    "20 background\n25 foreground\n30 quit\n");
    ASSERT_EQ(r.error, "");
    ASSERT_EQ(r.commands.size(), 6u);
    EXPECT_EQ(r.commands[0].kind, ScriptCommand::Kind::Tap);
    EXPECT_EQ(r.commands[0].time, 7.5);
    EXPECT_EQ(r.commands[0].point, engine::Vec2(300, 250));
    EXPECT_EQ(r.commands[1].kind, ScriptCommand::Kind::Back);
    EXPECT_EQ(r.commands[2].file, "a.png");
    EXPECT_EQ(r.commands[5].kind, ScriptCommand::Kind::Quit);
}

TEST(InputScript, NamesTheBadLine) {
    // With position 0, rfind can match only at the very start, so the message must begin with the
    // line number.
    EXPECT_EQ(ParseInputScript("1 back\n2 tap 5\n").error.rfind("line 2:", 0), 0u);
    EXPECT_EQ(ParseInputScript("soon back\n").error.rfind("line 1:", 0), 0u);
    EXPECT_EQ(ParseInputScript("3 dance\n").error.rfind("line 1:", 0), 0u);
    EXPECT_EQ(ParseInputScript("1 back\n1 tap 0e38 -1e76\n").error.rfind("line 2:", 0), 0u);   // no float holds it
}

// a file that is no script can be one line megabytes long: the error shows its start only
TEST(InputScript, ABadLineIsEchoedToItsFirst200Characters) {
    // "1 dance " is 8 characters, and 192 more make exactly 200: the first line fits whole, the
    // second must be cut just before its first y.
    const std::string start = "1 dance " + std::string(192, 'x');
    for (const std::string& line : {start, start + std::string(100000, 'y')}) {
        const std::string error = ParseInputScript(line + "\n").error;
        EXPECT_NE(error.find("\"" + start), std::string::npos) << error.substr(0, 300);
        // This searches the whole message, so its fixed wording must not contain a y either.
        EXPECT_EQ(error.find('y'), std::string::npos) << error.substr(0, 300);
        EXPECT_LT(error.size(), 260u);
    }
}

} // namespace
