// The games-service simulation: sign-in that completes after a moment, a stable player id, and
// achievements and best scores kept in <writable>/games_service.json.
#include "host/DesktopHost.h"

#include "engine/base/Clock.h"
#include "host/HostArgs.h"
#include "host/HostFiles.h"
#include "platform/HostMethods.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

engine::Dictionary* Section(engine::Dictionary& file, const char* key) {
    if (auto* section = dynamic_cast<engine::Dictionary*>(file.objectForKey(key))) return section;
    engine::Dictionary* section = engine::Dictionary::create();
    file.setObject(section, key);
    return section;
}

} // namespace

void DesktopHost::SettleSignIn() {
    if (!signIn_.startedAt) return;
    if (engine::Clock::shared().now() - *signIn_.startedAt < options_.signInSeconds) return;
    signIn_.startedAt.reset();
    signIn_.attemptOver = true;
    signIn_.signedIn = true;
}

std::string DesktopHost::StablePlayerId() const {
    if (!options_.playerId.empty()) return options_.playerId;
    // one id per data folder, the same on every run
    uint64_t hash = 1469598103934665603ull;
    for (const char c : writablePath()) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    char id[32];
    std::snprintf(id, sizeof id, "g%017llu", static_cast<unsigned long long>(hash % 100000000000000000ull));
    return id;
}

std::optional<std::string> DesktopHost::LogIn(const Args&) {
    SettleSignIn();
    if (signIn_.signedIn || signIn_.startedAt) return Done();
    signIn_.startedAt = engine::Clock::shared().now();
    signIn_.attemptOver = false;
    return Done();
}

std::optional<std::string> DesktopHost::LogOut(const Args&) {
    signIn_ = SignIn{};
    return Done();
}

std::optional<std::string> DesktopHost::SignedIn(const Args&) {
    SettleSignIn();
    return signIn_.signedIn ? "1" : "0";
}

std::optional<std::string> DesktopHost::LoginCallDone(const Args&) {
    SettleSignIn();
    return signIn_.attemptOver ? "1" : "0";
}

std::optional<std::string> DesktopHost::PlayerId(const Args&) {
    SettleSignIn();
    return signIn_.signedIn ? StablePlayerId() : std::string(HostMethods::kNothingData);
}

std::optional<std::string> DesktopHost::SetUser(const Args& args) {
    userId_ = TextArg(args, 0);
    return Done();
}

std::optional<std::string> DesktopHost::ClearAchievement(const Args& args) {
    const std::string id = TextArg(args, 0);
    if (id.empty()) return Done();   // a key the game has no id for: nothing to unlock
    engine::RefPtr<engine::Dictionary> file = ReadJsonFile(gamesServiceFile());
    Section(*file, "achievements")->setObject(engine::Boolean::create(true), id);
    WriteJsonFile(gamesServiceFile(), file.get());
    return Done();
}

std::optional<std::string> DesktopHost::Score(const Args& args) {
    const std::string board = TextArg(args, 1);
    const std::string text = TextArg(args, 0);
    char* end = nullptr;
    const double score = std::strtod(text.c_str(), &end);
    if (board.empty() || text.empty() || *end != '\0') return Done();
    engine::RefPtr<engine::Dictionary> file = ReadJsonFile(gamesServiceFile());
    engine::Dictionary* boards = Section(*file, "leaderboards");
    // a leaderboard keeps the best score it was sent
    const auto* best = dynamic_cast<const engine::Number*>(boards->objectForKey(board));
    if (best && best->getDoubleValue() >= score) return Done();
    boards->setObject(engine::Number::create(score), board);
    WriteJsonFile(gamesServiceFile(), file.get());
    return Done();
}
