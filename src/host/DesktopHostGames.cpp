// The games-service simulation: sign-in that completes after a moment, the install's player id,
// achievements and best scores kept in <writable>/games_service.json, and the service's own
// leaderboard and achievement screens showing what that file holds.
#include "host/DesktopHost.h"

#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/store/FileUtils.h"
#include "host/HostArgs.h"
#include "host/HostFiles.h"
#include "host/HostScreen.h"
#include "platform/HostMethods.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

// Borrows the named section from the file's dictionary, so the pointer is good only while the
// caller holds the file. A missing key or a value that is not a dictionary gets a new empty
// section in its place. That change is in memory until WriteJsonFile runs, so the two screens,
// which read and do not write, leave the disk as it was.
engine::Dictionary* Section(engine::Dictionary& file, const char* key) {
    if (auto* section = dynamic_cast<engine::Dictionary*>(file.objectForKey(key))) return section;
    engine::Dictionary* section = engine::Dictionary::create();
    file.setObject(section, key);
    return section;
}

// the service's entries as the app's configuration names them: (name, id) in their order
std::vector<std::pair<std::string, std::string>> ConfiguredEntries(const char* kind) {
    std::vector<std::pair<std::string, std::string>> entries;
    const engine::FileUtils& files = engine::FileUtils::shared();
    const std::string path = files.fullPathForFilename("config.json");
    const engine::RefPtr<engine::Dictionary> config =
        path.empty() ? nullptr : engine::Json::parseObject(files.getStringFromFile(path));
    // Each step down yields null when the one before it did or the value has another type, so an
    // absent or unparsable configuration ends as an empty list.
    const auto* service = config ? dynamic_cast<const engine::Dictionary*>(config->objectForKey("games_service")) : nullptr;
    const auto* table = service ? dynamic_cast<const engine::Dictionary*>(service->objectForKey(kind)) : nullptr;
    if (!table) return entries;
    for (const auto& [name, value] : *table)
        if (const auto* id = dynamic_cast<const engine::String*>(value)) entries.emplace_back(name, id->getString());
    return entries;
}

// the configured entries first, then any id the file holds that the configuration does not name
std::vector<std::pair<std::string, std::string>> EntriesOf(const char* kind, const engine::Dictionary* held) {
    std::vector<std::pair<std::string, std::string>> entries = ConfiguredEntries(kind);
    if (!held) return entries;
    // Matching is by id, not by name: with ("weekly", "b1") configured and b1 and b7 held, the
    // result is ("weekly", "b1") and then ("b7", "b7").
    for (const auto& [id, value] : *held) {
        bool named = false;
        for (const auto& entry : entries) named = named || entry.second == id;
        if (!named) entries.emplace_back(id, id);
    }
    return entries;
}

// Whole scores below 1e18 print in full, since %g keeps six significant digits: 1500000 gives
// "1500000" rather than "1.5e+06", while 12.5 takes %g and gives "12.5".
std::string ScoreText(double score) {
    char text[64];
    std::snprintf(text, sizeof text, std::floor(score) == score && std::fabs(score) < 1e18 ? "%.0f" : "%g", score);
    return text;
}

} // namespace

void DesktopHost::SettleSignIn() {
    if (!signIn_.startedAt) return;
    if (engine::Clock::shared().now() - *signIn_.startedAt < options_.signInSeconds) return;
    signIn_.startedAt.reset();
    signIn_.attemptOver = true;
    signIn_.signedIn = true;
}

// The result can be dereferenced because GetStringFromKey returns a string on each path. The kind
// is a key prefix such as "leaderboard_", so boards and achievements with the same name have
// separate titles.
std::string DesktopHost::EntryTitle(const std::string& kind, const std::string& name) {
    // the player's title for the entry; an id the configuration does not name shows as it is
    return *GetStringFromKey({kind + name, name});
}

// Settling first lets an attempt whose time has run out count as signed in. A call during a
// pending attempt leaves its start time alone, so repeated calls do not put off the end.
std::optional<std::string> DesktopHost::LogIn(const Args&) {
    SettleSignIn();
    if (signIn_.signedIn || signIn_.startedAt) return Done();
    signIn_.startedAt = engine::Clock::shared().now();
    signIn_.attemptOver = false;
    return Done();
}

// Replacing the whole state also drops a pending attempt, which therefore cannot sign the player
// in later.
std::optional<std::string> DesktopHost::LogOut(const Args&) {
    signIn_ = SignIn{};
    return Done();
}

std::optional<std::string> DesktopHost::SignedIn(const Args&) {
    SettleSignIn();
    return signIn_.signedIn ? "1" : "0";
}

// Tells that an attempt has ended, which a caller can poll apart from SignedIn; it turns back to
// "0" when LogIn starts a new attempt.
std::optional<std::string> DesktopHost::LoginCallDone(const Args&) {
    SettleSignIn();
    return signIn_.attemptOver ? "1" : "0";
}

// The id exists before sign-in but is withheld until then, with the nothing-data answer in its
// place.
std::optional<std::string> DesktopHost::PlayerId(const Args&) {
    SettleSignIn();
    return signIn_.signedIn ? playerId_ : std::string(HostMethods::kNothingData);
}

std::optional<std::string> DesktopHost::SetUser(const Args& args) {
    userId_ = TextArg(args, 0);
    return Done();
}

std::optional<std::string> DesktopHost::ClearAchievement(const Args& args) {
    const std::string id = TextArg(args, 0);
    if (id.empty()) return Done();   // a key the game has no id for: nothing to unlock
    engine::RefPtr<engine::Dictionary> file = ReadJsonFile(gamesServiceFile());
    // The whole file is read, changed in one section and written back, so the player id and the
    // leaderboards in it survive. The stored true is only a mark: the achievement screen tests
    // that the id is present, not its value.
    Section(*file, "achievements")->setObject(engine::Boolean::create(true), id);
    WriteJsonFile(gamesServiceFile(), file.get());
    return Done();
}

std::optional<std::string> DesktopHost::Score(const Args& args) {
    const std::string board = TextArg(args, 1);
    const std::string text = TextArg(args, 0);
    char* end = nullptr;
    const double score = std::strtod(text.c_str(), &end);
    // The score must be a number to its last character, so "120abc" is dropped. The empty text
    // needs its own test because strtod stops at once on the terminator there, which would pass as
    // a score of 0.
    if (board.empty() || text.empty() || *end != '\0') return Done();
    engine::RefPtr<engine::Dictionary> file = ReadJsonFile(gamesServiceFile());
    engine::Dictionary* boards = Section(*file, "leaderboards");
    // a leaderboard keeps the best score it was sent
    const auto* best = dynamic_cast<const engine::Number*>(boards->objectForKey(board));
    // With 300 held, 250 and 300 leave the file alone and 301 replaces it. An entry that is not a
    // number counts as no best, so the new score takes its place.
    if (best && best->getDoubleValue() >= score) return Done();
    boards->setObject(engine::Number::create(score), board);
    WriteJsonFile(gamesServiceFile(), file.get());
    return Done();
}

std::optional<std::string> DesktopHost::ShowLeaderboardScreen(const Args&) {
    engine::RefPtr<engine::Dictionary> file = ReadJsonFile(gamesServiceFile());
    const engine::Dictionary* boards = Section(*file, "leaderboards");
    HostScreenPage page{.title = *GetStringFromKey({std::string("leaderboard"), std::string("Leaderboard")}),
                        .fontFile = *GetStringFromKey({std::string("font_name"), std::string()})};
    // Boards without a score are listed too, dimmed and with "-" as their value. The lookup goes
    // by id, while the title goes by the configured name.
    for (const auto& [name, id] : EntriesOf("leaderboards", boards)) {
        const auto* best = dynamic_cast<const engine::Number*>(boards->objectForKey(id));
        page.lines.push_back({EntryTitle("leaderboard_", name), best ? ScoreText(best->getDoubleValue()) : "-",
                              best != nullptr});
    }
    ShowHostScreen(page);
    return Done();
}

std::optional<std::string> DesktopHost::ShowAchievementScreen(const Args&) {
    engine::RefPtr<engine::Dictionary> file = ReadJsonFile(gamesServiceFile());
    const engine::Dictionary* unlocked = Section(*file, "achievements");
    HostScreenPage page{.title = *GetStringFromKey({std::string("achievement"), std::string("Achievements")}),
                        .fontFile = *GetStringFromKey({std::string("font_name"), std::string()})};
    int lit = 0;
    for (const auto& [name, id] : EntriesOf("achievements", unlocked)) {
        const bool open = unlocked->objectForKey(id) != nullptr;
        // A bool adds 1 or 0, so with three entries and one unlocked the summary reads "1 / 3".
        // The total is the number of lines, so it also counts held ids that the configuration does
        // not name.
        lit += open;
        page.lines.push_back({EntryTitle("achievement_", name), "", open});
    }
    page.summary = std::to_string(lit) + " / " + std::to_string(page.lines.size());
    ShowHostScreen(page);
    return Done();
}
