#include "app/GameApp.h"
#include "common/OrvikCommon.h"
#include "engine/scene/Director.h"
#include "engine/store/FileUtils.h"
#include "engine/store/UserDefault.h"
#include "state/AdManager.h"
#include "state/CoolTimeManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/GameStageManager.h"
#include "state/MoneyManager.h"
#include "state/ScoreManager.h"
#include "support/GameHarness.h"
#include "ui/GameHelper.h"
#include "engine/scene/Scene.h"
#include "ui/front/Intro.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace {

TEST(Launch, ReachesTheFirstSceneWithEveryRecordLoaded) {
    GameHarness h({.language = "en", .country = "DE", .seed = 7});
    h.launch();

    EXPECT_TRUE(h.app().IsSettingReady());
    // the intro opens on the studio logo
    ASSERT_NE(h.runningScene(), nullptr);
    ASSERT_FALSE(h.runningScene()->getChildren().empty());
    EXPECT_NE(dynamic_cast<Intro*>(h.runningScene()->getChildren().front()), nullptr);
    EXPECT_NE(h.findSprite("Logo.png"), nullptr);

    // every owner holds its record, and each record reached the store on this first launch
    EXPECT_NE(GameHelper::getInstance()->pGameHelperData, nullptr);
    EXPECT_NE(CoolTimeManager::getInstance()->pCoolTimeData, nullptr);
    EXPECT_NE(MoneyManager::getInstance()->pMoneyData, nullptr);
    EXPECT_NE(AdManager::getInstance()->pAdData, nullptr);
    EXPECT_NE(ScoreManager::getInstance()->pScoreData, nullptr);
    EXPECT_NE(GameHeroManager::getInstance()->pGameHeroData, nullptr);
    EXPECT_NE(GameBallManager::getInstance()->pGameBallData, nullptr);
    EXPECT_NE(GameStageManager::getInstance()->pGameStageData, nullptr);
    for (const char* key : {"H_D", "C_D", "M_D", "A_D", "S_D", "HERO_D", "BALL_D", "STAGE_D"})
        EXPECT_TRUE(engine::UserDefault::shared().hasKey(key)) << key;

    // the icon is what a share attaches until the first screenshot
    const std::string icon = OrvikCommon::getInstance()->GetScreenShotImgPath();
    EXPECT_EQ(icon, engine::FileUtils::shared().fullPathForFilename("game_icon.png"));
    EXPECT_FALSE(icon.empty());
}

TEST(Launch, SetsUpTheScreenAndTheFrameRate) {
    GameHarness h;
    h.launch();
    engine::Director& director = h.director();
    EXPECT_EQ(director.getVisibleSize().width, 394);
    EXPECT_EQ(director.getVisibleSize().height, 700);
    EXPECT_EQ(director.getContentScaleFactor(), 2.0f);
    EXPECT_DOUBLE_EQ(director.getAnimationInterval(), 1.0 / 60);
    // the player's language folder in front of the shared one
    EXPECT_EQ(engine::FileUtils::shared().getSearchPaths(), (std::vector<std::string>{"hd/en", "hd"}));

    // frames run: the scene stays and the engine's frame count moves
    engine::Scene* const first = h.runningScene();
    const auto frames = director.getTotalFrames();
    h.advance(1.0);
    EXPECT_GE(director.getTotalFrames(), frames + 59);
    EXPECT_EQ(h.runningScene(), first);
}

constexpr const char* kRecordKeys[] = {"H_D", "C_D", "M_D", "A_D", "S_D", "HERO_D", "BALL_D", "STAGE_D"};

// each record's defaults saved on its own cost a crash-safe write apiece before anything showed
TEST(Launch, AFirstStartWritesTheStoreOnceAfterItsFirstFrame) {
    GameHarness h;
    h.setUp();
    engine::UserDefault& store = engine::UserDefault::shared();
    const int writes = store.getWriteCount();
    h.launch();
    EXPECT_EQ(store.getWriteCount(), writes);
    // killed now, the start left nothing behind: the next one is a first start again
    EXPECT_FALSE(std::filesystem::exists(store.getFilePath()));

    h.frame();
    EXPECT_EQ(store.getWriteCount(), writes + 1);
    store.reload();    // what the file holds, as the next start reads it
    for (const char* key : kRecordKeys) EXPECT_TRUE(store.hasKey(key)) << key;
}

TEST(Launch, GoingAwayBeforeTheFirstFrameWritesWhatTheLaunchSaved) {
    GameHarness h;
    h.launch();
    h.background();
    engine::UserDefault& store = engine::UserDefault::shared();
    store.reload();
    for (const char* key : kRecordKeys) EXPECT_TRUE(store.hasKey(key)) << key;
    // and the store is no longer held back: a later save is written at once
    const int writes = store.getWriteCount();
    h.app().SaveDataAll();
    EXPECT_EQ(store.getWriteCount(), writes + 1);
}

} // namespace
