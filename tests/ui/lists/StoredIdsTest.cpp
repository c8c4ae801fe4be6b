// Lists built from stored ids at the ends of the int range, as a hand-made store gives them: each
// block still gets a tag of its own (the sanitizer build stops on an overflow of the tag sums).
#include "BallStageListScene.h"

#include "data/GameStageData.h"
#include "data/HeroItem.h"
#include "data/StageItem.h"
#include "data/ItemLists.h"
#include "state/GameStageManager.h"

#include <climits>

namespace {

using S = BallStageListScene;

struct StoredIdCase {
    const char* name;
    engine::MenuItemImage* Main::*button;
    void (*addStored)();            // an item of id INT_MAX put in the list before it opens
    engine::Node* (*list)();        // the blocks' container once open
};

class StoredIds : public ::testing::TestWithParam<StoredIdCase> {};

TEST_P(StoredIds, AListBlockOfAnIdAtTheTopOfTheRangeIsTaggedAtItsEnd) {
    S s(3);
    GetParam().addStored();
    s.open(GetParam().button);
    ASSERT_NE(GetParam().list(), nullptr);
    EXPECT_NE(GetParam().list()->getChildByTag(INT_MAX), nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, StoredIds,
    ::testing::Values(
        StoredIdCase{"friends", &Main::pFriendBtn,
                     [] {
                         AppendNewItem<HeroItem>(GameHeroManager::getInstance()->pGameHeroData->arHeroList)->nHeroId =
                             INT_MAX;
                     },
                     [] { return static_cast<engine::Node*>(GameHeroManager::getInstance()->pHeroList.get()); }},
        StoredIdCase{"stages", &Main::pStageBtn,
                     [] { AppendNewItem<StageItem>(GameStageManager::getInstance()->GetStageList())->nStageId = INT_MAX; },
                     [] { return static_cast<engine::Node*>(GameStageManager::getInstance()->pListLayer); }}),
    [](const ::testing::TestParamInfo<StoredIdCase>& info) { return std::string(info.param.name); });

} // namespace
