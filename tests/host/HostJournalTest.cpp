/*
 * Checks what the desktop host's journal keeps and prints for each call. Calls go in through the
 * bridge, or straight to host_ where a wrong signature is wanted, and are read back from journal()
 * or calls(). The JSON line format is tested by itself, then as echoed to stderr, with the journal
 * kept and with it switched off. Times come from the engine clock, so a test moves that clock to
 * choose them.
 */
#include "host/HostFixture.h"

#include "engine/base/Clock.h"
#include "platform/HostCalls.h"

#include <algorithm>

namespace M = HostMethods;

using HostJournalling = HostFixture;

namespace {

// arguments of the right kinds for a signature
std::vector<HostArg> ArgsFor(std::string_view signature) {
    std::vector<HostArg> args;
    for (size_t i = 1; signature[i] != ')';) {
        if (signature[i] == 'I') {
            args.emplace_back(1);
            ++i;
        } else {
            args.emplace_back(std::string("x"));
            i = signature.find(';', i) + 1;
        }
    }
    return args;
}

} // namespace

TEST_F(HostJournalling, EveryMethodOfTheTableIsAnswered) {
    for (const HostMethod& method : M::kAll) {
        const std::optional<std::string> answer = HostCall(method, ArgsFor(method.signature));
        EXPECT_TRUE(answer.has_value()) << method.name;
        // A void method that was reached answers with empty text, which is different from the
        // nullopt of a call that failed.
        if (!HostReturnsValue(method.signature)) {
            EXPECT_EQ(answer, "") << method.name;
        }
    }
    EXPECT_EQ(host_->journal().all().size(), M::kAll.size());
}

TEST_F(HostJournalling, CallsAreRecordedWithArgumentsAnswerAndTime) {
    // The recorded time counts from the start of the host, not from the epoch. At clock values
    // near 1.7e9 a double resolves about 2.4e-7 seconds, so the time is compared within 1e-6.
    engine::Clock::shared().advance(7.017);
    HostCallVoid(M::Data_OK, {std::string("1")});
    HostCallString(M::GetISOCountry, {}, "");
    HostCallVoid(M::Data_OK, {std::string("0")});

    const std::vector<HostCallRecord> consent = host_->calls("Data_OK");
    ASSERT_EQ(consent.size(), 2u);
    EXPECT_EQ(consent[0].args, std::vector<HostArg>{std::string("1")});
    EXPECT_EQ(consent[1].args, std::vector<HostArg>{std::string("0")});
    EXPECT_EQ(consent[0].answer, std::nullopt);   // void
    EXPECT_NEAR(consent[0].t, 7.017, 1e-6);
    ASSERT_EQ(host_->calls("GetISOCountry").size(), 1u);
    // US is the fallback country, reached because SetUp removed the locale variables.
    EXPECT_EQ(host_->calls("GetISOCountry")[0].answer, "US");
}

TEST_F(HostJournalling, ACallWithTheWrongSignatureOrKindFailsAndIsRecordedAsNull) {
    // Each of the four calls has one fault: a wrong return type, an instance method called as
    // static, an unknown name, and a number where text is expected. All are refused, yet each
    // still leaves a record.
    EXPECT_EQ(host_->CallInstance("GetISOCountry", "()V", {}), std::nullopt);
    EXPECT_EQ(host_->CallStatic("GetISOCountry", "()Ljava/lang/String;", {}), std::nullopt);
    EXPECT_EQ(host_->CallInstance("NoSuchMethod", "()Ljava/lang/String;", {}), std::nullopt);
    EXPECT_EQ(host_->CallInstance("Decode_data", "(Ljava/lang/String;)Ljava/lang/String;", {5}), std::nullopt);
    for (const HostCallRecord& record : host_->journal().all()) EXPECT_EQ(record.answer, std::nullopt);
    EXPECT_EQ(host_->journal().all().size(), 4u);
}

TEST(HostJournalLine, IsOneJsonObjectInTheLogFormat) {
    // Times have three decimals, so 0.5 becomes 0.500, while whole-number arguments stay bare and
    // text is quoted.
    EXPECT_EQ(HostJournal::JsonLine({7.017, "GooglePlusLogIn", {}, std::nullopt}),
              R"({"t": 7.017, "method": "GooglePlusLogIn", "args": [], "answer": null})");
    EXPECT_EQ(HostJournal::JsonLine({0.5, "showLocalNotification", {std::string("Play \"now\"\n"), 432000, 100},
                                     std::nullopt}),
              R"({"t": 0.500, "method": "showLocalNotification", "args": ["Play \"now\"\n", 432000, 100], )"
              R"("answer": null})");
    EXPECT_EQ(HostJournal::JsonLine({12, "getStringFromKey", {std::string("app_name"), std::string("a\\b")},
                                     std::string("한글\x01")}),
              R"({"t": 12.000, "method": "getStringFromKey", "args": ["app_name", "a\\b"], "answer": "한글\u0001"})");
}

TEST_F(HostJournalling, TheLogSwitchPrintsEachCallToStderr) {
    engine::Clock::shared().advance(2.25);
    testing::internal::CaptureStderr();
    // Made before the switch is on, so it must be missing from the captured text; only the two
    // later calls are printed.
    HostCallVoid(M::GooglePlusLogIn);
    host_->setLogCalls(true);
    HostCallVoid(M::GooglePlusLogIn);
    HostCallString(M::HasVideoAd, {}, "");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "{\"t\": 2.250, \"method\": \"GooglePlusLogIn\", \"args\": [], \"answer\": null}\n"
                       "{\"t\": 2.250, \"method\": \"HasVideoAd\", \"args\": [], \"answer\": \"1\"}\n");
}

// the program's host keeps no journal, so a long session's memory stays flat; --log-host still prints
TEST_F(HostJournalling, ASwitchedOffJournalKeepsNothingButStillEchoes) {
    // Start replaces the fixture's default host, so the options hold from this host's first call.
    DesktopHost& host = Start({.logCalls = true, .keepJournal = false});
    testing::internal::CaptureStderr();
    for (int i = 0; i < 10000; ++i) HostCallString(M::HasVideoAd, {}, "");
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(host.journal().all().empty());
    EXPECT_TRUE(host.calls("HasVideoAd").empty());
    // One line feed per call shows that the echo does not depend on records being kept.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), '\n'), 10000);
}
