// What a player of each language sees, drawn by the real headless game against the art's own layout:
// panel titles inside their header bands, long top-bar values inside their bars, and the worded art of
// the player's language on the buttons. Every screen is saved under the build's "screens/<language>".
#include "Manifest.h"

#include "support/GameHarness.h"

#include "common/OrvikCommon.h"
#include "data/HeroItem.h"
#include "data/MoneyData.h"
#include "data/ScoreItem.h"
#include "data/StageItem.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/TopLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <functional>

namespace fs = std::filesystem;

namespace {

const artgen::Manifest& gameManifest() {
    static const artgen::ParseResult parsed = artgen::loadManifest(QUORVEL_ART_MANIFEST);
    return parsed.manifest;
}

std::string ScreenPath(const std::string& language, const std::string& name) {
    const fs::path folder = fs::path(QUORVEL_ASSET_DIR).parent_path() / "screens" / language;
    fs::create_directories(folder);
    return (folder / (name + ".png")).string();
}

std::string Text(const std::string& key, const std::string& english) {
    return OrvikCommon::getInstance()->GetStringFromKey(key, english);
}

std::string ImageOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    if (!sprite || !sprite->getTexture()) return "";
    return sprite->getTexture()->getPath();
}

// the header band of a panel image, in the image's own units: a screen panel's band sits at the top of
// its box, any other panel's at the top of the image
engine::Rect HeaderBand(const artgen::ImageEntry& entry) {
    double x = 0, y = 0, w = entry.width, h = entry.height;
    if (entry.params.count("box")) std::sscanf(entry.params.at("box").c_str(), "%lf,%lf,%lf,%lf", &x, &y, &w, &h);
    const double band = entry.params.count("headerheight") ? std::atof(entry.params.at("headerheight").c_str()) : 0;
    return engine::Rect(static_cast<float>(x), static_cast<float>(y + h - band), static_cast<float>(w),
                        static_cast<float>(band));
}

// two Latin letters in a row make a word; a lone letter is a mark ("D - 1", the day countdown)
bool HasLatinWord(const std::string& text) {
    const auto latin = [](char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; };
    return std::adjacent_find(text.begin(), text.end(), [&](char a, char b) { return latin(a) && latin(b); }) !=
           text.end();
}

engine::Vec2 WorldCentre(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

class LanguageScreens : public ::testing::TestWithParam<const char*> {
protected:
    std::string language() const { return GetParam(); }

    // the title labels with these texts, drawn on the panel image, each lie inside its header band
    void ExpectTitlesInsideTheBand(const char* screen, const std::string& image, const std::vector<std::string>& titles) {
        SCOPED_TRACE(screen);
        const artgen::ImageEntry* panel = gameManifest().find(image);
        ASSERT_NE(panel, nullptr) << image;
        const engine::Rect band = HeaderBand(*panel);
        ASSERT_GT(band.size.height, 0) << image << " has no header band";
        for (const std::string& title : titles) {
            const std::vector<engine::Node*> found = h.findAll([&](engine::Node* n) {
                const auto* label = dynamic_cast<engine::Label*>(n);
                return label && label->getString() == title && fs::path(ImageOf(n->getParent())).filename() == image;
            });
            ASSERT_EQ(found.size(), 1u) << "no title \"" << title << "\" on " << image;
            const engine::Rect box = found[0]->getBoundingBox();
            EXPECT_GE(box.getMinY(), band.getMinY()) << title << " hangs below the band";
            EXPECT_LE(box.getMaxY(), band.getMaxY()) << title << " rises above the band";
            EXPECT_GE(box.getMinX(), band.getMinX()) << title;
            EXPECT_LE(box.getMaxX(), band.getMaxX()) << title;
        }
        EXPECT_TRUE(h.screenshot(ScreenPath(language(), screen)));
    }

    // on Korean screens every image with words comes from the Korean folder, and no button says a word of
    // English; on the others the shared images show
    void ExpectArtOfTheLanguage(const std::string& screen) {
        SCOPED_TRACE(screen);
        int worded = 0;
        for (engine::Node* node : h.findAll([](engine::Node* n) { return !ImageOf(n).empty(); })) {
            const fs::path path = ImageOf(node);
            const artgen::ImageEntry* entry = gameManifest().find(path.filename());
            if (!entry || entry->languages.empty()) continue;
            ++worded;
            const bool korean = path.parent_path().filename() == "ko";
            EXPECT_EQ(korean, language() == "ko") << path;
        }
        EXPECT_GT(worded, 0) << "no worded button on the " << screen;
        if (language() == "ko") {
            for (engine::Node* node : h.findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n); })) {
                bool onButton = false;
                for (const engine::Node* up = node->getParent(); up; up = up->getParent())
                    onButton = onButton || dynamic_cast<const engine::MenuItemImage*>(up);
                const std::string text = static_cast<engine::Label*>(node)->getString();
                EXPECT_FALSE(onButton && HasLatinWord(text)) << "a button says \"" << text << "\"";
            }
        }
        EXPECT_TRUE(h.screenshot(ScreenPath(language(), screen)));
    }

    // back to a bare main scene for the next panel
    void ClosePanels() {
        GameHelper* helper = GameHelper::getInstance();
        for (int tag : {4, 5, 6, 7}) helper->CheckTagShowing(helper->pMainScene, tag);
        helper->bPopupOpen = false;
        helper->bPausePopup = false;
        helper->bReviveVideoPending = false;
        engine::Director::getInstance()->resume();
    }

    // the intro with the consent question (a country that is asked), then the main scene after Agree
    void LaunchToMain() {
        h.launch();
        h.advance(7.5);
        ExpectTitlesInsideTheBand("consent", "GDPR_P.png", {Text("notify", "Notify")});
        engine::Label* agree = h.findLabel("Agree");
        ASSERT_NE(agree, nullptr);
        h.tap(WorldCentre(agree));
        h.advance(0.5);
        ASSERT_NE(GameHelper::getInstance()->pMainScene, nullptr) << "Agree leads to the main scene";
        ClosePanels();
    }

    GameHarness h{{.language = GetParam(), .country = "DE", .seed = 7}};
};

TEST_P(LanguageScreens, PanelTitlesSitInsideTheirHeaderBands) {
    ASSERT_NO_FATAL_FAILURE(LaunchToMain());
    GameHelper* helper = GameHelper::getInstance();
    Main* main = helper->pMainScene;
    GameHeroManager* heroes = GameHeroManager::getInstance();
    const HeroItem* friends = heroes->GetHeroItem(heroes->GetBuyEnableHeroId());
    ASSERT_NE(friends, nullptr);
    const struct {
        const char*                name;
        const char*                image;
        std::function<void()>      open;
        std::vector<std::string>   titles;
    } panels[] = {
        {"settings", "Setting_Pause_Bg.png", [&] { helper->SettingPopup(main); }, {"Setting"}},
        {"pause", "Setting_Pause_Bg.png", [&] { helper->PausePopup(main, false); }, {"Pause"}},
        {"finish", "Setting_Pause_Bg.png", [&] { helper->PausePopup(main, true); }, {"Finish"}},
        {"hero_buy", "PopupBg.png", [&] { helper->HeroBuyNudge(main, false); },
         {Text(friends->HERO_NAME, "Friend"), Text("go_check_hero", "go_check_hero")}},
        {"revive", "PopupBg.png", [&] { helper->RebornPopup(main, false); }, {Text("one_more", "one_more")}},
    };
    for (const auto& panel : panels) {
        panel.open();
        h.advance(0.2);
        ExpectTitlesInsideTheBand(panel.name, panel.image, panel.titles);
        ClosePanels();
    }
}

TEST_P(LanguageScreens, LongTopBarValuesStayInsideTheirBars) {
    ASSERT_NO_FATAL_FAILURE(LaunchToMain());
    // the widest values each bar can show: nine digits of coins, the most gems, a six-digit best
    MoneyManager::getInstance()->SetCoin(999999999);
    MoneyManager::getInstance()->pMoneyData->nCash = INT_MAX;
    GameStageManager* stages = GameStageManager::getInstance();
    for (int id = 1; id <= 4; ++id) stages->GetStageItem(id)->bIsOpen = true;
    ScoreManager::getInstance()->GetScoreItem(stages->GetStageScoreKey(stages->GetSelectedStageId()))->Best_Score =
        888888;
    TopLayer* bar = GameHelper::getInstance()->pTopLayer;
    ASSERT_NE(bar, nullptr);
    bar->Update_Money();
    h.advance(0.1);

    const struct {
        const engine::Label*  label;
        const engine::Sprite* in;
        TopLayer::TextArea    area;
    } texts[] = {{bar->pCoinLabel, bar->pGoldBar, TopLayer::kCoinArea},
                 {bar->pGemLabel, bar->pJewelBar, TopLayer::kGemArea},
                 {bar->pDayLabel, bar->pDayBar, TopLayer::kDayArea}};
    for (const auto& t : texts) {
        ASSERT_TRUE(t.label && t.in);
        SCOPED_TRACE(t.label->getString());
        const engine::Rect box = t.label->getBoundingBox();
        EXPECT_GE(box.getMinX(), t.area.centreX - t.area.width / 2 - 0.01f) << "runs into the icon";
        EXPECT_LE(box.getMaxX(), t.area.centreX + t.area.width / 2 + 0.01f) << "runs into the next bar";
        EXPECT_GE(box.getMinY(), 0);
        EXPECT_LE(box.getMaxY(), t.in->getContentSize().height);
    }
    EXPECT_EQ(bar->pDayLabel->getString(), "Best:888888");
    EXPECT_TRUE(h.screenshot(ScreenPath(language(), "top_bar_long_values")));
}

TEST_P(LanguageScreens, ButtonsShowTheWordedArtOfThePlayersLanguage) {
    ASSERT_NO_FATAL_FAILURE(LaunchToMain());
    h.advance(2.0);   // past the start toast
    ExpectArtOfTheLanguage("main");

    engine::Sprite* start = h.findSprite("Intro_Mid_Start_Bt.png");
    ASSERT_NE(start, nullptr);
    h.tap(WorldCentre(start));
    h.advance(1.0);
    ASSERT_NE(GameHelper::getInstance()->pGameScene, nullptr) << "Start leads to a run";
    ExpectArtOfTheLanguage("game");
}

INSTANTIATE_TEST_SUITE_P(, LanguageScreens, ::testing::Values("en", "ko"),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

} // namespace
