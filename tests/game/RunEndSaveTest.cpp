// The end of a run saves what the run changed, in one write of the store: a crash on the way back
// to the main scene loses neither the score nor the coins picked up.
#include "GameRunFixture.h"

#include "common/GameConfig.h"
#include "data/GameData.h"
#include "data/ScoreItem.h"
#include "engine/base/Json.h"
#include "engine/base/Value.h"
#include "engine/store/UserDefault.h"
#include "host/DesktopHost.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <variant>

namespace {

// Stages a fatal hit on stage 2, lets the end of the run play out and reads the saved records back
// through GameData. One test counts the store's writes around the moment of recording; the
// parameterized one presses Back or the pause button after the hit and checks that the record, the
// return to the main scene and the leaderboard call still happen. Both set the score by hand and
// put an enemy on the ball themselves, so the hit comes at a known moment. The two readers return
// -1 for a missing record or field, so absent data cannot pass for a stored zero.
double StoredNumber(const std::string& key, const std::string& field) {
    engine::Dictionary* record = engine::Json::parseObject(GameData::getInstance()->GetDataStr(key));
    auto* number = record ? dynamic_cast<engine::Number*>(record->objectForKey(field)) : nullptr;
    return number ? number->getDoubleValue() : -1;
}

// Searches the score list for the entry whose Score_Id matches, such as "Stage2_Score" for stage
// 2. An entry without a text id or a numeric best is passed over, so a malformed one ends in -1
// like a missing one.
double StoredBest(int stage) {
    engine::Dictionary* record = engine::Json::parseObject(GameData::getInstance()->GetDataStr("S_D"));
    auto* list = record ? dynamic_cast<engine::Array*>(record->objectForKey("arScoreList")) : nullptr;
    if (!list) return -1;
    const std::string id = "Stage" + std::to_string(stage) + "_Score";
    for (engine::Ref* object : *list) {
        auto* entry = dynamic_cast<engine::Dictionary*>(object);
        auto* name = entry ? dynamic_cast<engine::String*>(entry->objectForKey("Score_Id")) : nullptr;
        auto* best = entry ? dynamic_cast<engine::Number*>(entry->objectForKey("Best_Score")) : nullptr;
        if (name && best && name->getString() == id) return best->getDoubleValue();
    }
    return -1;
}

using RunEndSaveTest = GameRunFixture;

TEST_F(RunEndSaveTest, TheEndOfARunSavesItsScoreCoinsAndCountInOneWrite) {
    StartRun(2);
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    ScoreItem* scores = ScoreManager::getInstance()->GetScoreItem("Stage2_Score");
    ASSERT_NE(scores, nullptr);
    // The stored best is later expected to be exactly 12, so the stage's best at the start of the
    // run must not be higher.
    scores->Now_Score = 12;
    MoneyManager::getInstance()->AddCoin(345);     // picked up during the run
    // Read after the 345 are added and before the hit: the stored amount must equal this, with
    // nothing added or lost by the end of the run.
    const double coins = MoneyManager::getInstance()->GetCoin();
    const int runs = GameHelper::getInstance()->pGameHelperData->nGameCount;

    game->MakeEnemyReal(1, 5, 500);              // an enemy on the ball, held still
    engine::Sprite* enemy = game->arEnemies.back();
    // Actions left running could carry the enemy off the ball before the collision check.
    enemy->stopAllActions();
    const engine::Vec2 ball = game->pBall->getPosition();
    // The overlap is set relative to the enemy's own width: one 90 wide would sit 30 to the left
    // of the ball and 15 lower in y.
    enemy->setPosition(ball.x - enemy->getContentSize().width / 3, ball.y - 15);
    // Calling the check directly makes the hit happen now, so the times below count from this
    // line.
    game->CheckEnemies();

    engine::UserDefault& store = engine::UserDefault::shared();
    // Stops just short of the one-second mark, so writes caused by the hit itself fall into the
    // baseline. The next 0.1 spans 0.95 to 1.05 and must hold exactly one write.
    h.advance(0.95);
    const int writes = store.getWriteCount();
    h.advance(0.1);                                // the run is recorded
    EXPECT_EQ(store.getWriteCount(), writes + 1);

    store.reload();                                // what a start after a kill would read
    EXPECT_EQ(StoredBest(2), 12);
    EXPECT_EQ(StoredNumber("M_D", "nCoin"), coins);
    EXPECT_EQ(StoredNumber("H_D", "nGameCount"), runs);
}

// Back or the top bar's Pause in the second after the fatal hit: the end goes on to its record
struct LateInput {
    const char* name;
    double      after;      // seconds after the hit
    bool        pauseButton;
};

class RunEndInputTest : public GameRunFixture, public ::testing::WithParamInterface<LateInput> {};

TEST_P(RunEndInputTest, TheEndedRunIsRecordedAndReported) {
    const LateInput c = GetParam();
    StartRun(2);
    ASSERT_FALSE(HasFatalFailure());
    WaitForSweep();
    ScoreItem* scores = ScoreManager::getInstance()->GetScoreItem("Stage2_Score");
    ASSERT_NE(scores, nullptr);
    scores->Now_Score = 31;
    // One below the run's 31, so the run is a new best by the smallest margin.
    scores->Best_Score = 30;
    // Calls made before this point are skipped in the search below, so an earlier report cannot
    // satisfy it.
    const std::size_t reported = h.host().calls("RecordScore").size();

    game->MakeEnemyReal(1, 5, 500);
    engine::Sprite* enemy = game->arEnemies.back();
    enemy->stopAllActions();
    const engine::Vec2 ball = game->pBall->getPosition();
    enemy->setPosition(ball.x - enemy->getContentSize().width / 3, ball.y - 15);
    game->CheckEnemies();
    // The input has to arrive after the end has begun; in a live run a pause panel would be the
    // right answer to it.
    ASSERT_TRUE(game->bRunEnded);

    h.advance(c.after);
    if (c.pauseButton) {
        engine::Sprite* pause = h.findSprite("Pause.png");
        ASSERT_NE(pause, nullptr);
        h.tap(pause->convertToWorldSpace({pause->getContentSize().width / 2, pause->getContentSize().height / 2}));
    } else {
        h.back();
    }
    h.frame();
    EXPECT_EQ(game->getChildByTag(PopupKit::kTagPause), nullptr) << "no pause panel over the end";
    EXPECT_FALSE(GameHelper::getInstance()->bPausePopup);
    EXPECT_FALSE(h.director().isPaused());

    // Brings the total to 2.5 seconds after the hit whatever the case, for example 0.15 and then
    // 2.35, plus the single frame above.
    h.advance(2.5 - c.after);
    Main* main = GameHelper::getInstance()->pMainScene;
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->getParent(), h.runningScene()) << "the main scene came back";
    // Drops the values held in memory, so the best is read from what was really written.
    engine::UserDefault::shared().reload();
    EXPECT_EQ(StoredBest(2), 31);
    const std::string board = GameConfig::Get().String("games_service.leaderboards.S2", "");
    const auto calls = h.host().calls("RecordScore");
    bool sent = false;
    // Looks for a call carrying the score as the text "31" and the board id the configuration
    // gives for S2. The size test comes first, so shorter argument lists are never indexed.
    for (std::size_t i = reported; i < calls.size(); ++i)
        sent = sent || (calls[i].args.size() == 2 && std::get<std::string>(calls[i].args[0]) == "31" &&
                        std::get<std::string>(calls[i].args[1]) == board);
    EXPECT_TRUE(sent) << "the stage's leaderboard got the new best";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, RunEndInputTest,
    ::testing::Values(LateInput{"BackAtOnce", 0.05, false}, LateInput{"BackHalfASecondOn", 0.5, false},
                      LateInput{"BackJustBeforeTheRecord", 0.95, false}, LateInput{"PauseAtOnce", 0.05, true},
                      LateInput{"PauseBeforeTheBarHides", 0.15, true}),
    [](const ::testing::TestParamInfo<LateInput>& info) { return std::string(info.param.name); });

} // namespace
