/*
 * Answers typed questions about dotted keys from two JSON trees: the one read from config.json and
 * the one parsed from the text below. The getters all go through Find, which walks the file's tree
 * first and the built-in tree second, then they check the kind of the value found. Reload replaces
 * the file's tree alone; the built-in one is parsed once, in the constructor, and stays for the
 * life of the program.
 */
#include "common/GameConfig.h"

#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/store/FileUtils.h"

namespace {

// what the game runs with when config.json is absent
constexpr const char* kBuiltIn = R"({
  "host": {"activity_class": "com/orvikstudio/quorvel/AppActivity"},
  "links": {
    "download": "https://play.google.com/store/apps/details?id=com.orvikstudio.quorvel",
    "sound_credit": "https://www.orvikstudio.com/sound"
  },
  "store": {
    "game_page": "https://play.google.com/store/apps/details?id=com.orvikstudio.quorvel",
    "developer_page": "https://play.google.com/store/apps/developer?id=Orvik+Studio",
    "promoted_game_page": "https://play.google.com/store/apps/details?id=com.orvikstudio.farhollow"
  },
  "privacy": {
    "applovin": "https://www.applovin.com/privacy/",
    "mobvista": "https://www.mobvista.com/en/privacy/",
    "unity_ads": "https://unity.com/legal/game-player-and-app-user-privacy-policy",
    "google": "https://policies.google.com/privacy"
  },
  "share": {"reward_gems": 10},
  "games_service": {
    "achievements": {
      "velomo_open_allfriends": "CgkIq7vE9cEbEAIQAQ",
      "velomo_open_allball": "CgkIq7vE9cEbEAIQAg",
      "velomo_play_normal_stage": "CgkIq7vE9cEbEAIQAw",
      "velomo_play_hard_stage": "CgkIq7vE9cEbEAIQBA",
      "velomo_play_veryhard_stage": "CgkIq7vE9cEbEAIQBQ",
      "velomo_play_hell_stage": "CgkIq7vE9cEbEAIQBg",
      "velomo_coin_1000": "CgkIq7vE9cEbEAIQBw",
      "velomo_coin_10000": "CgkIq7vE9cEbEAIQCA",
      "velomo_coin_100000": "CgkIq7vE9cEbEAIQCQ",
      "velomo_coin_1000000": "CgkIq7vE9cEbEAIQCg"
    },
    "leaderboards": {
      "C": "CgkIq7vE9cEbEAIQCw",
      "S1": "CgkIq7vE9cEbEAIQDA",
      "S2": "CgkIq7vE9cEbEAIQDQ",
      "S3": "CgkIq7vE9cEbEAIQDg",
      "S4": "CgkIq7vE9cEbEAIQDw"
    }
  }
})";

// Follows the key one segment at a time. For "share.reward_gems" the first dot is at 5, so "share"
// is looked up and start becomes 6; no dot follows, so the rest, "reward_gems", is the last
// segment and its value is returned. A name that itself contains a dot cannot be reached.
engine::Ref* Walk(const engine::Dictionary* object, const std::string& key) {
    size_t start = 0;
    while (object) {
        const size_t dot = key.find('.', start);
        engine::Ref* value = object->objectForKey(std::string_view(key).substr(start, dot - start));
        if (dot == std::string::npos) return value;
        // A missing segment, or one that is not an object, becomes null here and ends the loop, so
        // a path that runs too deep reads as absent. A null tree ends it before the first step,
        // which is how Find copes without a file.
        object = dynamic_cast<const engine::Dictionary*>(value);
        start = dot + 1;
    }
    return nullptr;
}

} // namespace

GameConfig& GameConfig::Get() {
    static GameConfig* const config = new GameConfig();   // never destroyed, like the other services
    return *config;
}

GameConfig::GameConfig() : builtIn_(engine::Json::parseObject(kBuiltIn)) { Reload(); }

void GameConfig::Reload() {
    const engine::FileUtils& files = engine::FileUtils::shared();
    const std::string path = files.fullPathForFilename("config.json");
    // The old tree is dropped even when the new read fails, so values from an earlier file do not
    // linger. A missing file and an unparsable one both leave null, and fromFile_ is then false.
    file_ = path.empty() ? nullptr : engine::Json::parseObject(files.getStringFromFile(path));
    fromFile_ = static_cast<bool>(file_);
    if (path.empty()) engine::log("config.json not found: using the built-in configuration");
    else if (!file_) engine::log("%s is not a JSON object: using the built-in configuration", path.c_str());
}

// The choice is made for each full key, not for the file as a whole: a file holding just {"share":
// {"reward_gems": 20}} gives 20 for that key, while "links.download" still comes from the built-in
// tree.
engine::Ref* GameConfig::Find(const std::string& key) const {
    if (engine::Ref* value = Walk(file_.get(), key)) return value;
    return Walk(builtIn_.get(), key);
}

std::string GameConfig::String(const std::string& key, const std::string& fallback) const {
    // The cast gives null for a missing key and for a value of another kind alike. A value of the
    // wrong kind in the file therefore leads to the caller's fallback, not to the built-in value,
    // because Find has already stopped at the file. The other getters work the same way.
    const auto* text = dynamic_cast<const engine::String*>(Find(key));
    return text ? text->getString() : fallback;
}

int GameConfig::Int(const std::string& key, int fallback) const {
    const auto* number = dynamic_cast<const engine::Number*>(Find(key));
    return number ? number->getIntValue() : fallback;
}

double GameConfig::Double(const std::string& key, double fallback) const {
    const auto* number = dynamic_cast<const engine::Number*>(Find(key));
    return number ? number->getDoubleValue() : fallback;
}

bool GameConfig::Bool(const std::string& key, bool fallback) const {
    const auto* flag = dynamic_cast<const engine::Boolean*>(Find(key));
    return flag ? flag->getValue() : fallback;
}
