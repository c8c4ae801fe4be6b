// The end of a run saves what the run changed, in one write of the store: a crash on the way back
// to the main scene loses neither the score nor the coins picked up.
#include "GameRunFixture.h"

#include "data/GameData.h"
#include "data/ScoreItem.h"
#include "engine/base/Json.h"
#include "engine/base/Value.h"
#include "engine/store/UserDefault.h"

namespace {

double StoredNumber(const std::string& key, const std::string& field) {
    engine::Dictionary* record = engine::Json::parseObject(GameData::getInstance()->GetDataStr(key));
    auto* number = record ? dynamic_cast<engine::Number*>(record->objectForKey(field)) : nullptr;
    return number ? number->getDoubleValue() : -1;
}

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
    scores->Now_Score = 12;
    MoneyManager::getInstance()->AddCoin(345);     // picked up during the run
    const double coins = MoneyManager::getInstance()->GetCoin();
    const int runs = GameHelper::getInstance()->pGameHelperData->nGameCount;

    game->MakeEnemyReal(1, 5, 500);              // an enemy on the ball, held still
    engine::Sprite* enemy = game->arEnemies.back();
    enemy->stopAllActions();
    const engine::Vec2 ball = game->pBall->getPosition();
    enemy->setPosition(ball.x - enemy->getContentSize().width / 3, ball.y - 15);
    game->CheckEnemies();

    engine::UserDefault& store = engine::UserDefault::shared();
    h.advance(0.95);
    const int writes = store.getWriteCount();
    h.advance(0.1);                                // the run is recorded
    EXPECT_EQ(store.getWriteCount(), writes + 1);

    store.reload();                                // what a start after a kill would read
    EXPECT_EQ(StoredBest(2), 12);
    EXPECT_EQ(StoredNumber("M_D", "nCoin"), coins);
    EXPECT_EQ(StoredNumber("H_D", "nGameCount"), runs);
}

} // namespace
