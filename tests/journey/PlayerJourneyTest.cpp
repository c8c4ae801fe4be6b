// A player's first session, from a fresh install, through the real game: the intro (with the
// consent question where the law asks for it), the main scene, the first-play tutorial, a normal run
// to a game over with a new best, the main scene again with its nudge, a pair bought from the
// friends list, a shield bought, a free-gem video watched, the settings switched, a trip to the
// background, and a relaunch of the program on the same data folder that finds all of it. In Korean
// every screen on the way speaks Korean. Every player plays on the desktop host and again on the
// Java host in the embedded JVM, where the same game must come out.
#include "Journey.h"

#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "engine/base/Clock.h"
#include "engine/base/Json.h"
#include "engine/base/Value.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Node.h"
#include "engine/scene/ParticleSystem.h"
#include "game/Game.h"
#include "host/HostJournal.h"
#include "host/JavaHost.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "support/ProgramRun.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

namespace {

struct Player {
    const char*             name;
    const char*             language;
    const char*             country;
    bool                    asked;              // the consent question comes
    bool                    korean;             // every screen must speak Korean
};

// ---- what the screen speaks ------------------------------------------------------------------

bool HasHangul(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const int length = byte < 0x80 ? 1 : byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : 2;
        if (length == 3 && i + 2 < text.size()) {
            const uint32_t point = ((byte & 0x0F) << 12) | ((static_cast<unsigned char>(text[i + 1]) & 0x3F) << 6) |
                                   (static_cast<unsigned char>(text[i + 2]) & 0x3F);
            if ((point >= 0xAC00 && point <= 0xD7A3) || (point >= 0x3130 && point <= 0x318F)) return true;
        }
        i += length;
    }
    return false;
}

// the English texts of the string table that Korean players must never see
std::set<std::string> EnglishOnlyTexts() {
    std::set<std::string> english;
    const auto table = [](const char* language) {
        return engine::Json::parseObject(ReadAll(std::string(QUORVEL_SOURCE_DIR) + "/assets/strings/" + language + ".json"));
    };
    const engine::Dictionary* en = table("en");
    const engine::Dictionary* ko = table("ko");
    if (!en || !ko) return english;
    for (const auto& [key, value] : *en) {
        const auto* text = dynamic_cast<const engine::String*>(value);
        const auto* korean = dynamic_cast<const engine::String*>(ko->objectForKey(key));
        if (text && (!korean || korean->getString() != text->getString())) english.insert(text->getString());
    }
    return english;
}

// a screen on the way: in Korean, Korean on it and no English text of the table; its picture in
// $QUORVEL_SHOT_DIR when that is set, to look at
void Screen(Journey& j, const Player& player, const char* screen) {
    if (const char* shots = std::getenv("QUORVEL_SHOT_DIR")) {
        std::string name = std::string(player.name) + "-" + screen;
        for (char& c : name)
            if (c == ' ' || c == '\'') c = '-';
        j.h.screenshot(std::string(shots) + "/journey-" + name + ".png");
    }
    if (!player.korean) return;
    static const std::set<std::string> english = EnglishOnlyTexts();
    bool korean = false;
    for (const std::string& text : j.Texts()) {
        korean = korean || HasHangul(text);
        EXPECT_EQ(english.count(text), 0u) << screen << " shows the English \"" << text << "\"";
    }
    EXPECT_TRUE(korean) << screen << " shows no Korean text";
}

// ---- the stored progress ---------------------------------------------------------------------

double Number(const engine::Dictionary* record, const char* key) {
    const auto* number = record ? dynamic_cast<const engine::Number*>(record->objectForKey(key)) : nullptr;
    return number ? number->getDoubleValue() : -1;
}

bool Flag(const engine::Dictionary* record, const char* key) {
    const auto* flag = record ? dynamic_cast<const engine::Boolean*>(record->objectForKey(key)) : nullptr;
    return flag && flag->getValue();
}

bool StoredOpen(const std::string& data, const char* slot, const char* list, const char* idKey, int id) {
    const engine::Dictionary* record = StoredRecord(data, slot);
    const auto* items = record ? dynamic_cast<const engine::Array*>(record->objectForKey(list)) : nullptr;
    if (!items) return false;
    for (const engine::Ref* item : *items) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        if (entry && Number(entry, idKey) == id) return Flag(entry, "bIsOpen");
    }
    return false;
}

double StoredBest(const std::string& data, const std::string& scoreKey) {
    const engine::Dictionary* record = StoredRecord(data, "S_D");
    const auto* items = record ? dynamic_cast<const engine::Array*>(record->objectForKey("arScoreList")) : nullptr;
    if (!items) return -1;
    for (const engine::Ref* item : *items) {
        const auto* entry = dynamic_cast<const engine::Dictionary*>(item);
        const auto* id = entry ? dynamic_cast<const engine::String*>(entry->objectForKey("Score_Id")) : nullptr;
        if (id && id->getString() == scoreKey) return Number(entry, "Best_Score");
    }
    return -1;
}

// what the session leaves, as the store holds it
struct Progress {
    double                  runs, best, coins, gems, guide;
    bool                    pairBought, pairSelected, shield, sound, push, asked;

    static Progress In(const std::string& data) {
        const engine::Dictionary* profile = StoredRecord(data, "H_D");
        const engine::Dictionary* wallet = StoredRecord(data, "M_D");
        return {Number(profile, "nGameCount"), StoredBest(data, "Stage1_Score"), Number(wallet, "nCoin"),
                Number(wallet, "nCash"), Number(profile, "nGuideNum"), StoredOpen(data, "HERO_D", "arHeroList", "nHeroId", 2),
                Number(StoredRecord(data, "HERO_D"), "nSelectHero") == 2, Flag(StoredRecord(data, "BALL_D"), "bBallShield"),
                Flag(profile, "bSound"), Flag(profile, "bPush"), Flag(profile, "bGDPR_P")};
    }
};

// the relaunch found what the session left, and went on from it
void ExpectFound(const Progress& found, const Progress& left) {
    EXPECT_EQ(found.runs, left.runs);
    EXPECT_EQ(found.best, left.best);
    EXPECT_EQ(found.coins, left.coins);
    EXPECT_EQ(found.gems, left.gems);
    EXPECT_EQ(found.guide, left.guide + 1) << "the relaunch's main scene shows the next pointer";
    EXPECT_EQ(found.pairBought, left.pairBought);
    EXPECT_EQ(found.pairSelected, left.pairSelected);
    EXPECT_EQ(found.shield, left.shield);
    EXPECT_EQ(found.sound, left.sound);
    EXPECT_EQ(found.push, left.push);
    EXPECT_EQ(found.asked, left.asked);
}

bool HasSparkle(engine::Node* layer) {
    for (engine::Node* child : layer->getChildren())
        if (dynamic_cast<engine::ParticleSystem*>(child)) return true;
    return false;
}

double Coins() { return MoneyManager::getInstance()->pMoneyData->nCoin; }
int Gems() { return MoneyManager::getInstance()->pMoneyData->nCash; }

// ---- the journey -----------------------------------------------------------------------------

// the consent the game last gave the host: "1" given, "0" refused, "" never asked
std::string ConsentGiven(Journey& j) {
    const std::vector<HostCallRecord> calls = j.h.hostCalls("Data_OK");
    if (calls.empty() || calls.back().args.empty()) return "";
    const auto* answer = std::get_if<std::string>(&calls.back().args.front());
    return answer ? *answer : "";
}

class PlayerJourney : public ::testing::TestWithParam<std::tuple<Player, HostKind>> {};

TEST_P(PlayerJourney, FromAFreshInstallToARelaunchThatFindsEverything) {
    const auto& [player, host] = GetParam();
    Journey j({.language = player.language, .country = player.country, .seed = 7, .host = host});
    j.h.launch();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(JavaHost::Installed() != nullptr, host == HostKind::Java) << "the game is on the other host";
    GameHelper* helper = GameHelper::getInstance();

    // the intro: the notice, then the question or the wait
    ASSERT_TRUE(j.Until([&] { return j.Shows(Journey::Text("notify")); }, 4)) << "no notice";
    Screen(j, player, "the intro's notice");
    if (player.asked) {
        ASSERT_TRUE(j.Until([&] { return j.OnIntro() && j.Press("Agree_Btn.png"); }, 9)) << "no consent question";
        ASSERT_EQ(j.h.hostCalls("Data_OK").size(), 1u);
        EXPECT_EQ(ConsentGiven(j), "1");
    }
    ASSERT_TRUE(j.Until([&] { return j.OnMain() != nullptr; }, 8)) << "no main scene";
    EXPECT_EQ(j.h.hostCalls("Data_OK").size(), player.asked ? 1u : 0u);

    // the main scene points at Start, which begins the first-play tutorial
    ASSERT_TRUE(j.Until([&] { return j.Shows(Journey::Text("start_guide")); }, 1));
    Screen(j, player, "the main scene");
    ASSERT_TRUE(j.Press("Intro_Mid_Start_Bt.png"));
    ASSERT_TRUE(j.Until([&] { return j.InRun() != nullptr; }, 1));
    Game* tutorial = j.InRun();
    ASSERT_TRUE(tutorial->bFirstTutorial);
    ASSERT_TRUE(j.Until([&] { return j.Shows(Journey::Text("tutorial_first1")); }, 1));
    Screen(j, player, "the tutorial");
    j.Until([] { return false; }, 8);                       // passing is taught, then allowed
    const int kicks = j.h.effectsPlayed("kick.mp3");
    ASSERT_TRUE(j.Press("Bg_Game_Bt_Big_ball.png")) << "no pass button in the tutorial";
    EXPECT_EQ(j.h.effectsPlayed("kick.mp3"), kicks + 1);
    ASSERT_TRUE(j.Until([&] { return j.InRun() && j.InRun() != tutorial; }, 9)) << "the tutorial did not end";

    // a normal run, played until a game over with a new best
    Game* run = j.InRun();
    ASSERT_FALSE(run->bFirstTutorial);
    ASSERT_TRUE(j.PlayUntilScore(5, 60)) << "the run ended before its fifth point";
    ASSERT_TRUE(j.Until([&] { return run->bRunEnded; }, 90)) << "no enemy ended the run";
    ASSERT_TRUE(j.Until([&] { return j.Shows(Journey::Text("best_score_record")); }, 2)) << "no new best";
    Screen(j, player, "the game over");
    EXPECT_FALSE(j.h.hostCalls("RecordScore").empty());
    const double best = ScoreManager::getInstance()->GetBestScore("Stage1_Score");
    EXPECT_GE(best, 5);

    // the main scene again, with its nudge: a pointer at the friends button
    ASSERT_TRUE(j.Until([&] { return j.OnMain() != nullptr; }, 3));
    Main* main = j.OnMain();
    ASSERT_TRUE(j.Until([&] { return j.Shows(Journey::Text("friend_nudge")); }, 1)) << "no nudge";
    Screen(j, player, "the nudge");
    EXPECT_TRUE(j.Until([&] { return HasSparkle(main); }, 1)) << "no sparkle on the friends button";

    // a pair from the friends list, once the idle coins fill the pot
    ASSERT_TRUE(j.Until([&] { return main->pFriendBtn->getChildByTag(Main::kTagBadge) != nullptr; }, 120));
    ASSERT_TRUE(j.Press("Intro_charac_Bt.png"));
    engine::Node* list = main->getChildByTag(Main::kTagList);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(j.Until([&] { return list->getNumberOfRunningActions() == 0; }, 1));
    Screen(j, player, "the friends list");
    ASSERT_TRUE(j.Press("Popup_1_PinkBt.png")) << "no collect button";
    ASSERT_GE(Coins(), 200);
    const double coins = Coins();
    ASSERT_TRUE(j.Press("Popup_1_OrangeBt.png", 2)) << "no buy button for pair 2";
    EXPECT_TRUE(GameHeroManager::getInstance()->GetHeroItem(2)->bIsOpen);
    EXPECT_EQ(GameHeroManager::getInstance()->GetSelectedHeroId(), 2);
    EXPECT_EQ(Coins(), coins - 200);
    ASSERT_TRUE(j.Press("PopupMenu_X_Bt.png"));
    ASSERT_TRUE(j.Until([&] { return !main->getChildByTag(Main::kTagList); }, 1));

    // a shield for the next run
    const int gems = Gems();
    ASSERT_TRUE(j.Press("Intro_Mid_SheildBt.png"));
    EXPECT_EQ(Gems(), gems - 3);
    EXPECT_TRUE(GameBallManager::getInstance()->pGameBallData->bBallShield);
    ASSERT_TRUE(j.Until([&] { return j.Shows(Journey::Text("shield_explain")); }, 1));
    Screen(j, player, "the shield");

    // a free-gem video, paid with a notice
    ASSERT_TRUE(j.Until([&] { return j.Press("Intro_Video_Bt.png"); }, 2));
    ASSERT_TRUE(j.Until([&] { return main->getChildByTag(PopupKit::kTagKitPopup) != nullptr; }, 6)) << "no reward";
    EXPECT_EQ(Gems(), gems - 3 + 10);
    Screen(j, player, "the reward's notice");
    ASSERT_TRUE(j.Press("Pink_Btn.png"));
    EXPECT_EQ(main->getChildByTag(PopupKit::kTagKitPopup), nullptr);

    // the settings: sound off, reminders off
    ASSERT_TRUE(j.Press("Setting.png"));
    ASSERT_NE(main->getChildByTag(PopupKit::kTagSetting), nullptr);
    Screen(j, player, "the settings");
    ASSERT_TRUE(j.Press("Sound_Bt.png"));
    ASSERT_TRUE(j.Press("Push_Bt.png"));
    EXPECT_FALSE(helper->pGameHelperData->bSound);
    EXPECT_TRUE(helper->pGameHelperData->bPush);
    ASSERT_TRUE(j.Press("Pu_Green_Bt.png"));
    EXPECT_EQ(main->getChildByTag(PopupKit::kTagSetting), nullptr);

    // to the background and back: everything is stored on the way out
    j.h.background();
    const Progress left = Progress::In(j.h.dataDir());
    EXPECT_GE(left.runs, 1);
    EXPECT_EQ(left.best, best);
    EXPECT_TRUE(left.pairBought && left.pairSelected && left.shield);
    EXPECT_EQ(left.gems, gems - 3 + 10);
    EXPECT_FALSE(left.sound);
    EXPECT_TRUE(left.push);
    EXPECT_EQ(left.asked, player.asked);
    j.h.foreground();
    j.Until([] { return false; }, 1);
    EXPECT_EQ(j.OnMain(), main);

    // a relaunch of the program on the same folder: it loads all of it, shows the main scene with
    // the same wallet, and stores it again as it found it
    const std::string later = std::to_string(static_cast<long long>(engine::Clock::shared().now()) + 60);
    const TempFolder outputs;
    const ProgramRun relaunch = RunProgram({"--headless", "--seconds", "12", "--log-host", "--time", later,
                                            "--data-dir", j.h.dataDir(), "--lang", player.language, "--country",
                                            player.country, "--host", HostKindName(host)},
                                           outputs);
    ASSERT_EQ(relaunch.exitCode, 0) << relaunch.err;
    const std::string coinsReported = "\"method\": \"RecordScore\", \"args\": [\"" +
                                      std::to_string(static_cast<long long>(left.coins)) + "\", ";
    EXPECT_NE(relaunch.err.find(coinsReported), std::string::npos)
        << "the relaunched main scene did not report the coins left";
    ExpectFound(Progress::In(j.h.dataDir()), left);
}

INSTANTIATE_TEST_SUITE_P(Players, PlayerJourney,
                         ::testing::Combine(::testing::Values(Player{"US", "en", "US", false, false},
                                                              Player{"DE", "en", "DE", true, false},
                                                              Player{"Korean", "ko", "KR", false, true}),
                                            ::testing::Values(HostKind::Desktop, HostKind::Java)),
                         [](const ::testing::TestParamInfo<std::tuple<Player, HostKind>>& info) {
                             const bool java = std::get<1>(info.param) == HostKind::Java;
                             return std::string(std::get<0>(info.param).name) + (java ? "_OnTheJavaHost" : "");
                         });

} // namespace
