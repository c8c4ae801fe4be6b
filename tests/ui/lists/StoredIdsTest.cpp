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

TEST(StoredIds, ListBlocksOfIdsAtTheTopOfTheRangeAreTaggedAtItsEnd) {
    const struct {
        const char* name;
        engine::MenuItemImage* Main::*button;
        std::function<void()> addStored;
        std::function<engine::Node*()> list;
    } cases[] = {
        {"friends", &Main::pFriendBtn,
         [] { AppendNewItem<HeroItem>(GameHeroManager::getInstance()->pGameHeroData->arHeroList)->nHeroId = INT_MAX; },
         [] { return static_cast<engine::Node*>(GameHeroManager::getInstance()->pHeroList.get()); }},
        {"stages", &Main::pStageBtn,
         [] { AppendNewItem<StageItem>(GameStageManager::getInstance()->GetStageList())->nStageId = INT_MAX; },
         [] { return static_cast<engine::Node*>(GameStageManager::getInstance()->pListLayer); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        S s(3);
        c.addStored();
        s.open(c.button);
        ASSERT_NE(c.list(), nullptr);
        EXPECT_NE(c.list()->getChildByTag(INT_MAX), nullptr);
    }
}

} // namespace
