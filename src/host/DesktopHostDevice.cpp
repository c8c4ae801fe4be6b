// Device facts: language and country, the local date and time, installed apps.
#include "host/DesktopHost.h"

#include "engine/base/Clock.h"
#include "engine/store/FileUtils.h"
#include "host/HostArgs.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace {

// two or three letters, or nothing: the language also names a file, so nothing else gets through
std::string Code(std::string_view text, bool upper) {
    // Failing input gives an empty string, which callers read as "not set": "KOR" lowered gives
    // "kor", while "k", "korea" and "k1" all give nothing.
    if (text.size() < 2 || text.size() > 3) return {};
    std::string code;
    for (const char c : text) {
        // The cast matters because the character functions are undefined for negative char values,
        // which non-ASCII bytes can be.
        if (!std::isalpha(static_cast<unsigned char>(c))) return {};
        code += static_cast<char>(upper ? std::toupper(static_cast<unsigned char>(c))
                                        : std::tolower(static_cast<unsigned char>(c)));
    }
    return code;
}

// "ko_KR.UTF-8" -> {"ko", "KR"}; "C" and "POSIX" say nothing
std::pair<std::string, std::string> FromLocale() {
    // The first variable that yields a usable language wins, and its country comes from the same
    // variable. With LC_ALL=C and LANG=ko_KR.UTF-8, "C" is too short for Code, so the loop moves
    // on and returns ko and KR.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        std::string_view locale = value;
        // Cuts at whichever of the two marks comes first; a missing one is npos, the largest
        // value, so min ignores it. "de_DE@euro" becomes "de_DE".
        locale = locale.substr(0, std::min(locale.find('.'), locale.find('@')));
        const size_t underscore = locale.find('_');
        const std::string language = Code(locale.substr(0, underscore), false);
        if (language.empty()) continue;
        const std::string country =
            underscore == std::string_view::npos ? std::string() : Code(locale.substr(underscore + 1), true);
        return {language, country};
    }
    return {};
}

std::string TwoByTwo(int high, int low) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d%02d", high, low);
    return text;
}

} // namespace

// Language and country are settled separately, each from the option, then the locale, then the
// default. Option "ko" with LANG=ja_JP therefore gives ko and JP. An option that Code rejects
// counts as unset.
void DesktopHost::ResolveLocale() {
    const auto [localeLanguage, localeCountry] = FromLocale();
    language_ = Code(options_.language, false);
    if (language_.empty()) language_ = localeLanguage.empty() ? "en" : localeLanguage;
    country_ = Code(options_.country, true);
    if (country_.empty()) country_ = localeCountry.empty() ? "US" : localeCountry;
}

std::optional<std::string> DesktopHost::PreferredLanguage(const Args&) { return language_; }

std::optional<std::string> DesktopHost::PreferredLanguageDetail(const Args&) { return language_ + "-" + country_; }

std::optional<std::string> DesktopHost::IsoCountry(const Args&) { return country_; }

std::optional<std::string> DesktopHost::DayMMdd(const Args&) {
    const std::tm local = engine::Clock::shared().localTime();
    // tm_mon counts from 0, so 7 March arrives as 2 and 7 and comes out as "0307".
    return TwoByTwo(local.tm_mon + 1, local.tm_mday);
}

std::optional<std::string> DesktopHost::TimeHHMM(const Args&) {
    const std::tm local = engine::Clock::shared().localTime();
    return TwoByTwo(local.tm_hour, local.tm_min);
}

std::optional<std::string> DesktopHost::AppExisted(const Args& args) {
    const std::string appId = TextArg(args, 0);
    // Needed before the search, because a blank line in the file adds an empty string to the list,
    // which an empty id would match.
    if (appId.empty()) return "0";
    std::vector<std::string> installed = options_.installedApps;
    if (!options_.installedAppsFile.empty()) {
        std::istringstream lines(engine::FileUtils::shared().getStringFromFile(options_.installedAppsFile));
        // The file is read again on each call, so edits show without a restart. Trailing
        // whitespace goes, including the carriage return of a CRLF line; leading spaces stay and
        // would prevent a match.
        for (std::string line; std::getline(lines, line);) {
            while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
            installed.push_back(line);
        }
    }
    return std::find(installed.begin(), installed.end(), appId) != installed.end() ? "1" : "0";
}
