// The shipped string tables: both parse, hold the same keys with real texts, cover every key the game
// looks up, and name fonts that are shipped.
#include "AssetFiles.h"

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>

namespace {

using asset_test::builtAsset;

// Turns a table file into a sorted map. A file that cannot be used records a failure and gives an
// empty map, so the test body still runs and has to cope with a table that has no keys.
std::map<std::string, std::string> loadTable(const std::string& language) {
    const auto json = asset_test::loadJson(builtAsset("strings/" + language + ".json"));
    std::map<std::string, std::string> table;
    if (!json || !cJSON_IsObject(json.get())) {
        ADD_FAILURE() << language << ".json is missing or not one JSON object";
        return table;
    }
    for (const auto& [key, text] : asset_test::stringMembers(json.get())) {
        // JSON parsing keeps repeated keys, so they only show up here. emplace does not overwrite:
        // the first text stays in the map and the second is reported.
        EXPECT_TRUE(table.emplace(key, text).second) << language << ": duplicate key " << key;
    }
    return table;
}

// Searching backwards from position 0 can match only at the start, so this is a prefix test.
// Values under these keys are file names and a number, not texts for the player, so the checks for
// Hangul and for glyphs leave them out.
bool isFontKey(const std::string& key) { return key.rfind("font_", 0) == 0; }

// Decodes UTF-8 that is expected to be well formed. The lead byte tells how many bytes follow and
// supplies the top bits; each following byte adds six more. EA B0 80 has two followers: 0x0A, then
// 0x2B0, then 0xAC00, the first Hangul syllable. The bound in the inner loop keeps a sequence cut
// off at the end from being read past the string.
std::vector<char32_t> codePoints(const std::string& utf8) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto b = static_cast<unsigned char>(utf8[i]);
        const int extra = b < 0x80 ? 0 : b < 0xE0 ? 1 : b < 0xF0 ? 2 : 3;
        char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) c = (c << 6) | (utf8[i + k] & 0x3F);
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

// The range is Unicode's block of whole Hangul syllables, so single letters such as a lone
// consonant do not count. One syllable anywhere in the text is enough.
bool hasHangul(const std::string& utf8) {
    const auto points = codePoints(utf8);
    return std::any_of(points.begin(), points.end(), [](char32_t c) { return c >= 0xAC00 && c <= 0xD7A3; });
}

// every key the game and its desktop host pass to the string lookup, by the screen that shows it
std::vector<std::string> keysTheGameLooksUp() {
    std::vector<std::string> keys = {
        // fonts, reminder, share text, games popup title
        "font_name", "font_name_number", "font_adjust", "post_desc", "app_name",
        // intro notice
        "notify", "data_guide",
        // tutorial runs
        "tutorial_guide", "tutorial_first1", "tutorial_first2", "tutorial_pass1", "tutorial_pass2", "tutorial_done1",
        "tutorial_move1", "tutorial_move2", "tutorial_move3", "tutorial_move4",
        // in the run
        "not_change_direct", "get_gem", "ball_up", "best_score_record",
        // main scene
        "start_guide", "shield_desc", "shield_explain", "not_ready_ad",
        // popup kit
        "ok", "cancel", "share_reward",
        // friends, balls, stages, shop
        "character", "get_coin", "selected", "select", "need_coin", "ball", "stage", "enemy", "open_now", "shop",
        "openall_ball", "openall_hero", "openall_ball_sub", "openall_hero_sub", "need_cash_ori", "iap_sucess",
        // run-end popups and nudges
        "one_more", "reborn", "success_reborn", "share_event", "share", "go_check_hero", "confirm", "review",
        "need_cash",
        // pause panel
        "gamefinish", "gomain", "resume",
        // main-scene pointers, auto-coin tutorial
        "friend_nudge", "ball_nudge", "stage_nudge", "shop_nudge", "shield_nudge", "video_nudge", "autocoin_desc",
        "max_coin", "autocoin_game",
        // games-service popups
        "achievement", "leaderboard", "save_cloud", "load_cloud",
    };
    // name keys of the records: 24 pairs, 24 balls, 4 stages
    for (int id = 1; id <= 24; ++id) keys.push_back("hero" + std::to_string(id));
    for (int id = 1; id <= 24; ++id) keys.push_back("ball" + std::to_string(id));
    for (int id = 1; id <= 4; ++id) keys.push_back("stage" + std::to_string(id));
    // the desktop host: the video in front of the app, the titles of the games service's entries
    keys.push_back("video_playing");
    for (const char* achievement : {"open_allfriends", "open_allball", "play_normal_stage", "play_hard_stage",
                                    "play_veryhard_stage", "play_hell_stage", "coin_1000", "coin_10000",
                                    "coin_100000", "coin_1000000"})
        keys.push_back(std::string("achievement_velomo_") + achievement);
    for (const char* board : {"C", "S1", "S2", "S3", "S4"}) keys.push_back(std::string("leaderboard_") + board);
    return keys;
}

// Both files are loaded anew for each test. The tables map holds pointers to en and ko in the same
// fixture, so it stays valid as long as the fixture does, and it lets a test run over both
// languages and name the one that fails.
class StringTables : public testing::Test {
protected:
    std::map<std::string, std::string> en = loadTable("en");
    std::map<std::string, std::string> ko = loadTable("ko");
    const std::map<std::string, const std::map<std::string, std::string>*> tables = {{"en", &en}, {"ko", &ko}};
};

TEST_F(StringTables, BothHoldExactlyTheSameKeys) {
    // Two empty tables would hold the same keys, so the comparison means something only once one
    // of them is known to have content.
    ASSERT_FALSE(en.empty());
    for (const auto& [key, text] : en) EXPECT_TRUE(ko.count(key)) << "ko lacks " << key;
    for (const auto& [key, text] : ko) EXPECT_TRUE(en.count(key)) << "en lacks " << key;
}

TEST_F(StringTables, HoldEveryKeyTheGameLooksUp) {
    for (const auto& [language, table] : tables)
        for (const auto& key : keysTheGameLooksUp()) EXPECT_TRUE(table->count(key)) << language << " lacks " << key;
}

TEST_F(StringTables, EveryTextIsRealPlayerFacingText) {
    for (const auto& [language, table] : tables)
        for (const auto& [key, text] : *table) {
            EXPECT_FALSE(text.empty()) << language << ": " << key << " is empty";
            // This must stay the same text that stringMembers puts in for a value that is not a
            // string; if the two drift apart, numbers and nested objects pass unseen.
            EXPECT_NE(text, "<not a string>") << language << ": " << key;
            // a text that is its own key is a placeholder the player would read as code
            EXPECT_NE(text, key) << language << ": " << key << " is still a placeholder";
            // The first character that is not blank must be at position 0: " ok" gives 1 and
            // fails, and a text of blanks alone gives npos and fails as well.
            EXPECT_EQ(text.find_first_not_of(" \t\n"), 0u) << language << ": " << key << " starts with blanks";
        }
}

TEST_F(StringTables, KoreanTextsAreTranslated) {
    for (const auto& [key, text] : ko)
        if (!isFontKey(key)) {
            EXPECT_TRUE(hasHangul(text)) << "ko " << key << " has no Korean: " << text;
        }
}

TEST_F(StringTables, OpenAllTitlesTakeExactlyOneCount) {
    // the shop uses these as printf formats with one int; any other conversion would read garbage
    for (const auto& [language, table] : tables)
        for (const char* key : {"openall_ball", "openall_hero"}) {
            const std::string& text = table->at(key);
            const auto first = text.find('%');
            ASSERT_NE(first, std::string::npos) << language << " " << key;
            // The two characters from the first percent sign must be exactly "%d", so "%s", "%2d"
            // and an escaped "%%" are all refused. The next check refuses a second percent sign of
            // any kind.
            EXPECT_EQ(text.compare(first, 2, "%d"), 0) << language << " " << key;
            EXPECT_EQ(text.find('%', first + 1), std::string::npos) << language << " " << key;
        }
    for (const auto& [language, table] : tables)
        for (const auto& [key, text] : *table)
            if (key.rfind("openall_", 0) != 0 || key.find("_sub") != std::string::npos) {
                // Applies to every key but the openall_ titles. The _sub texts share that prefix
                // but take no count, so "openall_ball_sub" is checked here while "openall_ball" is
                // not.
                EXPECT_EQ(text.find('%'), std::string::npos) << language << ": stray % in " << key;
            }
}

TEST_F(StringTables, FontAdjustIsASmallWholeNumber) {
    for (const auto& [language, table] : tables) {
        const std::string& text = table->at("font_adjust");
        std::size_t used = 0;
        const int value = std::stoi(text, &used);
        // stoi stops at the first character it cannot use and reports how far it got: "2px" gives
        // 2 with one character used out of three, and "1.5" stops at the point. Only a text that
        // is used up entirely passes.
        EXPECT_EQ(used, text.size()) << language << ": font_adjust \"" << text << "\" is not a whole number";
        EXPECT_LE(std::abs(value), 4) << language;
    }
}

TEST_F(StringTables, FontsAreShippedUnderTheImageSearchPath) {
    for (const auto& [language, table] : tables)
        for (const char* key : {"font_name", "font_name_number"}) {
            const std::string& font = table->at(key);
            EXPECT_TRUE(font.ends_with(".ttf")) << language << " " << key << ": " << font;
            EXPECT_TRUE(std::filesystem::is_regular_file(builtAsset("hd/" + font)))
                << language << " " << key << ": hd/" << font << " is not in the build";
        }
    // the consent popup names this one without a folder
    EXPECT_TRUE(std::filesystem::is_regular_file(builtAsset("hd/NotoSans-Bold.ttf")));
}

TEST_F(StringTables, EachTablesFontsDrawEveryCharacterOfItsTexts) {
    // a font without a glyph draws it as a box: the Korean table needs Hangul fonts, both need their punctuation
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    for (const auto& [language, table] : tables)
        for (const char* key : {"font_name", "font_name_number"}) {
            const std::string path = builtAsset("hd/" + table->at(key));
            // The pointer closes the font at the end of each round, so no font is still open when
            // TTF_Quit runs after the loops. The size of 16 has no effect on the result, as the
            // characters a font covers are the same at any size.
            std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(path.c_str(), 16), &TTF_CloseFont);
            ASSERT_TRUE(font) << path << ": " << TTF_GetError();
            // The set counts a character once however many texts use it, and keeps them sorted, so
            // the message names the lowest one. Control characters below 0x20, such as line
            // breaks, are left out because they need no glyph.
            std::set<char32_t> missing;
            for (const auto& [textKey, text] : *table)
                if (!isFontKey(textKey))
                    for (char32_t c : codePoints(text))
                        if (c >= 0x20 && !TTF_GlyphIsProvided32(font.get(), c)) missing.insert(c);
            EXPECT_TRUE(missing.empty()) << language << " " << key << " lacks " << missing.size()
                                         << " characters, the first U+" << std::hex
                                         << (missing.empty() ? 0u : unsigned(*missing.begin()));
        }
    TTF_Quit();
}

} // namespace
