/*
 * Checks the host's text and device answers through the same string calls the game makes: base64
 * coding, translated strings, language and country, date and time, and installed apps. The
 * fixture's cleared locale and fixed clock give the default answers. Tests that need other
 * conditions change the environment, the clock or a file and, where options matter, call Start for
 * a new host.
 */
#include "host/HostFixture.h"

#include "engine/base/Clock.h"
#include "platform/HostCalls.h"

#include <cstdlib>

namespace M = HostMethods;

namespace {

// The fallback "<failed>" differs from the English text, so a call that fails cannot pass for a
// key that is merely missing from the table.
std::string Text(const std::string& key, const std::string& english) {
    return HostCallString(M::getStringFromKey, {key, english}, "<failed>");
}

} // namespace

using HostTexts = HostFixture;
using HostDevice = HostFixture;

TEST_F(HostTexts, EncodeAndDecodeRoundTrip) {
    // Lengths 0 to 4 cover every base64 padding case. The last text is built with an explicit
    // length because its first byte is zero and would otherwise end it.
    const std::vector<std::string> texts = {"", "a", "ab", "abc", "abcd",
                                           R"({"nCoin":1200,"strUserId":"한글"})", std::string("\0\xff\x01z", 4)};
    for (const std::string& text : texts) {
        const std::string encoded = HostCallString(M::Encode_data, {text}, "<failed>");
        EXPECT_EQ(encoded.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/="),
                  std::string::npos);
        EXPECT_EQ(HostCallString(M::Decode_data, {encoded}, "<failed>"), text);
    }
    // Six bytes make exactly eight characters, so there is no padding.
    EXPECT_EQ(HostCallString(M::Encode_data, {std::string("NODATA")}, ""), "Tk9EQVRB");
}

TEST_F(HostTexts, DecodingWhatIsNotBase64GivesEmptyText) {
    // Decoding is strict. "YQ==" would be "a", but "YR==" sets spare bits that must be zero, "YQ"
    // lacks its padding, and "YQ==YQ==" goes on after the padding.
    for (const char* garbage : {"not base64!", "abc", "ab=c", "=abc", "YQ==YQ==", "YR==", "YQ=\n", "YQ", "Y===",
                                "{\"nCoin\":1}"})
        EXPECT_EQ(HostCallString(M::Decode_data, {std::string(garbage)}, "<failed>"), "") << garbage;
}

TEST_F(HostTexts, KeysComeFromTheLanguagesTableWithTheEnglishTextForTheRest) {
    EXPECT_EQ(Text("app_name", "Orvik Studio Game"), "Quorvel");
    EXPECT_EQ(Text("no_such_key", "Try later"), "Try later");
    Start({.language = "ko"});
    const std::string korean = Text("post_desc", "Play Now!!");
    EXPECT_NE(korean, "Play Now!!");
    Start({.language = "en"});
    EXPECT_NE(korean, Text("post_desc", "Play Now!!"));
}

TEST_F(HostTexts, ALanguageWithoutATableGivesTheEnglishText) {
    Start({.language = "xx"});
    EXPECT_EQ(Text("app_name", "Orvik Studio Game"), "Orvik Studio Game");
}

TEST_F(HostDevice, LanguageAndCountryFromOptionsElseLocaleElseEnglishUS) {
    struct Case {
        const char* lcAll;
        const char* lang;
        DesktopHostOptions options;
        const char* language;
        const char* country;
    };
    // Language and country fall back separately: "fr" names no country and gets US, while the
    // option "en" over ko_KR still takes KR from the locale. Letter case is normalised, so "EN"
    // and "gb" become en and GB.
    const std::vector<Case> cases = {
        {nullptr, nullptr, {}, "en", "US"},
        {nullptr, "ko_KR.UTF-8", {}, "ko", "KR"},
        {"de_AT.UTF-8", "ko_KR.UTF-8", {}, "de", "AT"},   // LC_ALL wins over LANG
        {nullptr, "C", {}, "en", "US"},
        {nullptr, "fr", {}, "fr", "US"},
        {nullptr, "ko_KR.UTF-8", {.language = "EN", .country = "gb"}, "en", "GB"},
        {nullptr, "ko_KR.UTF-8", {.language = "en"}, "en", "KR"},
        {nullptr, nullptr, {.language = "../x", .country = "U1"}, "en", "US"},   // not a code: ignored
    };
    for (const Case& c : cases) {
        c.lcAll ? setenv("LC_ALL", c.lcAll, 1) : unsetenv("LC_ALL");
        c.lang ? setenv("LANG", c.lang, 1) : unsetenv("LANG");
        Start(c.options);
        const std::string where = std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lang ? c.lang : "-");
        EXPECT_EQ(HostCallString(M::GetPreferredLanguage, {}, ""), c.language) << where;
        EXPECT_EQ(HostCallString(M::GetISOCountry, {}, ""), c.country) << where;
        EXPECT_EQ(HostCallString(M::GetPreferredLanguageDteail, {}, ""),
                  std::string(c.language) + "-" + c.country) << where;
    }
    unsetenv("LC_ALL");
    unsetenv("LANG");
}

TEST_F(HostDevice, DateAndTimeDigitsFollowTheEngineClock) {
    EXPECT_EQ(HostCallString(M::getDayMMdd, {}, ""), "1223");
    EXPECT_EQ(HostCallString(M::getTimeHHMM, {}, ""), "0930");
    // From 09:30 on 23 December, ten days lead to 2 January and 15:05 more passes midnight, so
    // day, month and year all roll over.
    engine::Clock::shared().advance(10 * 86400 + 15 * 3600 + 5 * 60);   // 2024-01-03 00:35
    EXPECT_EQ(HostCallString(M::getDayMMdd, {}, ""), "0103");
    // Read as a number, "0103" loses its leading zero.
    EXPECT_EQ(HostCallInt(M::getDayMMdd, {}, -1), 103);
    EXPECT_EQ(HostCallString(M::getTimeHHMM, {}, ""), "0035");
}

TEST_F(HostDevice, AnAppIsInstalledOnlyWhenListed) {
    const std::filesystem::path list = folder_ / "apps.txt";
    // The Windows line ending must be trimmed for the first name to match, and the blank line must
    // not make the empty name count as installed.
    std::ofstream(list) << "com.example.listed\r\n\ncom.example.second\n";
    Start({.installedApps = {"com.example.option"}, .installedAppsFile = list.string()});
    for (const auto& [app, answer] : std::vector<std::pair<std::string, std::string>>{
             {"com.example.option", "1"}, {"com.example.listed", "1"}, {"com.example.second", "1"},
             {"com.example.other", "0"}, {"", "0"}})
        EXPECT_EQ(HostCallString(M::isAppExisted, {app}, ""), answer) << app;
}
