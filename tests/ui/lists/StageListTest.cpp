// The stage list as a player meets it: locked stages with the days left, their day boxes and the
// gems that open them now; choosing or buying a stage, which rebuilds only the two blocks it
// changes and, once the list closes, the main scene's background.
#include "BallStageListScene.h"

#include "data/StageItem.h"
#include "engine/base/Ref.h"
#include "engine/scene/TextureCache.h"
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"
#include "ui/PopupKit.h"
#include "ui/lists/ScrollButtonLayer.h"
#include "ui/TopLayer.h"

#include <map>
#include <set>

namespace {

using S = BallStageListScene;

GameStageManager* Stages() { return GameStageManager::getInstance(); }

// Goes from the list layer to the block tagged kTagStageBlock + stage, then to its background
// node, which is the part the tests look into and compare. A missing step gives null, so null also
// means that the list is closed.
engine::Node* StageBlock(int stage) {
    engine::Node* list = Stages()->pListLayer;
    engine::Node* block = list ? list->getChildByTag(GameStageManager::kTagStageBlock + stage) : nullptr;
    return block ? block->getChildByTag(GameStageManager::kTagStageBlockBg) : nullptr;
}

// Null for a block with no button, as the chosen stage has, and also for one with several, so a
// duplicate does not go unnoticed.
ScrollButtonLayer* ButtonOf(int stage) {
    const auto buttons = S::under<ScrollButtonLayer>(StageBlock(stage));
    return buttons.size() == 1 ? buttons.front() : nullptr;
}

// the blocks as they are now, held so that a rebuilt one cannot reuse an old one's address
std::map<int, engine::RefPtr<engine::Node>> Blocks() {
    std::map<int, engine::RefPtr<engine::Node>> blocks;
    for (int stage = 1; stage <= 4; ++stage) blocks[stage] = StageBlock(stage);
    return blocks;
}

// Compares node addresses: a block that kept its node was left alone, one with a new node was
// built again. The caller's map has to stay alive until this has run.
std::set<int> Rebuilt(const std::map<int, engine::RefPtr<engine::Node>>& before) {
    std::set<int> rebuilt;
    for (const auto& [stage, block] : before)
        if (StageBlock(stage) != block.get()) rebuilt.insert(stage);
    return rebuilt;
}

std::string Text(const char* key, const char* english) { return PopupKit::Text(key, english); }

TEST(StageList, OnDayThreeLockedStagesShowTheDaysLeftTheirDayBoxesAndTheirPrice) {
    S s(3);
    s.open(&Main::pStageBtn);
    ASSERT_NE(s.frame(), nullptr);

    // Day 3 is today, and opening early costs 25 gems a day. Stage 3 opens on day 5: 5 - 3 = 2
    // days, 50 gems. Stage 4 opens on day 10: 7 days, 175 gems.
    const struct { int stage; const char* daysLeft; std::size_t boxes; const char* price; } locked[] = {
        {3, "D-2", 5, "50"}, {4, "D-7", 10, "175"}};
    for (const auto& c : locked) {
        SCOPED_TRACE(c.stage);
        engine::Node* block = StageBlock(c.stage);
        ASSERT_NE(block, nullptr);
        // at(0) throws when the picture is missing, which ends the test before a bad pointer is
        // used.
        engine::Sprite* picture = S::sprites(block, "Popup_3_Picture_0" + std::to_string(c.stage) + ".png").at(0);
        EXPECT_EQ(picture->getColor(), (engine::Color3B{40, 40, 40}));
        EXPECT_NE(S::label(picture, c.daysLeft), nullptr);

        const auto blue = S::sprites(block, "Popup_3_block_blue.png");
        const auto blank = S::sprites(block, "Popup_3_block_blank.png");
        EXPECT_EQ(blue.size(), 3u) << "one for each day played";
        EXPECT_EQ(blue.size() + blank.size(), c.boxes) << "one for each day to its opening";
        // A set keeps distinct heights, so its size is the number of rows.
        std::set<float> rows;
        for (engine::Sprite* box : blue) rows.insert(box->getPositionY());
        for (engine::Sprite* box : blank) rows.insert(box->getPositionY());
        EXPECT_EQ(rows.size(), 1u) << "ten or fewer fit one row";

        ScrollButtonLayer* buy = ButtonOf(c.stage);
        ASSERT_NE(buy, nullptr);
        EXPECT_NE(S::label(buy, Text("open_now", "Open Now")), nullptr);
        EXPECT_NE(S::label(buy, c.price), nullptr);
        EXPECT_EQ(S::sprites(buy, "Gem.png").size(), 1u);
        for (engine::Sprite* enemy : S::sprites(block, "Stage0" + std::to_string(c.stage) + "_A_01.png"))
            EXPECT_EQ(enemy->getColor(), (engine::Color3B{30, 30, 30}));
    }

    // stage 1 is the one chosen; stage 2 opened today by its day and carries the badge
    EXPECT_NE(S::label(StageBlock(1), Text("selected", "Selected")), nullptr);
    // StageBlock returns the inner node, so the search for the frame picture starts one level up,
    // at the block itself.
    EXPECT_EQ(S::sprites(StageBlock(1)->getParent(), "Popup_3_SelectBg.png").size(), 1u);
    EXPECT_EQ(S::sprites(StageBlock(2)->getParent(), "Popup_3_Bg.png").size(), 1u);
    // The chosen stage has nothing to press; its label takes the button's place.
    EXPECT_EQ(ButtonOf(1), nullptr);
    ScrollButtonLayer* select = ButtonOf(2);
    ASSERT_NE(select, nullptr);
    EXPECT_NE(S::label(select, Text("select", "Select")), nullptr);
    EXPECT_NE(select->getChildByTag(ListPopupFrame::kTagBadge), nullptr);
    EXPECT_EQ(S::label(StageBlock(2), "D-0"), nullptr);
}

TEST(StageList, AnOpeningDayPastTenStartsASecondRowOfBoxesBelow) {
    S s(3);
    // Changed before the list opens, since the boxes and the price are laid out from this value at
    // that moment.
    Stages()->GetStageItem(4)->STAGE_DAY = 12;
    s.open(&Main::pStageBtn);
    std::vector<engine::Sprite*> boxes = S::sprites(StageBlock(4), "Popup_3_block_blue.png");
    const auto blank = S::sprites(StageBlock(4), "Popup_3_block_blank.png");
    boxes.insert(boxes.end(), blank.begin(), blank.end());
    ASSERT_EQ(boxes.size(), 12u);
    std::map<float, std::vector<float>> rows;   // y -> the xs in it
    for (engine::Sprite* box : boxes) rows[box->getPositionY()].push_back(box->getPositionX());
    ASSERT_EQ(rows.size(), 2u);
    // The map is sorted by y and y grows upward, so the first entry is the lower row and the last
    // one the upper.
    const auto& lower = rows.begin()->second;
    const auto& upper = rows.rbegin()->second;
    EXPECT_EQ(upper.size(), 10u);
    EXPECT_EQ(lower.size(), 2u);
    // Equal smallest x means that the second row starts at the left edge instead of being centred.
    EXPECT_FLOAT_EQ(*std::min_element(lower.begin(), lower.end()), *std::min_element(upper.begin(), upper.end()));
    EXPECT_FLOAT_EQ(rows.rbegin()->first - rows.begin()->first, boxes.front()->getContentSize().height + 1);
    // 12 - 3 = 9 days at 25 gems make 225.
    EXPECT_NE(S::label(ButtonOf(4), "225"), nullptr) << "nine days early";
}

TEST(StageList, ChoosingAStageRebuildsOnlyTheBlocksOfTheOldAndTheNewChoice) {
    S s(3);
    s.open(&Main::pStageBtn);
    const auto before = Blocks();
    const int clicks = s.h.effectsPlayed("btn.mp3");

    s.tapNode(ButtonOf(2));
    // Stage 1 loses its mark and gets a button, stage 2 the reverse; 3 and 4 keep their nodes.
    EXPECT_EQ(Rebuilt(before), (std::set<int>{1, 2}));
    EXPECT_EQ(s.h.effectsPlayed("btn.mp3"), clicks + 1);
    EXPECT_EQ(Stages()->GetSelectedStageId(), 2);
    // Each stage has six balls, so stage 2 starts at 6 + 1 = 7.
    EXPECT_EQ(GameBallManager::getInstance()->GetSelectedBallId(), 7) << "the stage's first ball";
    EXPECT_FALSE(Stages()->GetStageItem(2)->STAGE_NEW);
    EXPECT_NE(S::label(StageBlock(2), Text("selected", "Selected")), nullptr);
    EXPECT_EQ(ButtonOf(2), nullptr);
    ASSERT_NE(ButtonOf(1), nullptr);
    EXPECT_EQ(ButtonOf(1)->getChildByTag(ListPopupFrame::kTagBadge), nullptr) << "stage 1 was never new";

    // the main scene changes stage when the list closes
    EXPECT_EQ(s.h.findSprite("Bg_Game_02_Sky.png"), nullptr);
    // Until this point the main scene has kept the old background; closing the list is what makes
    // it change.
    s.h.back();
    s.h.frame();
    EXPECT_EQ(s.frame(), nullptr);
    EXPECT_NE(s.h.findSprite("Bg_Game_02_Sky.png"), nullptr);
    EXPECT_EQ(s.h.findSprite("Bg_Game_01_Sky.png"), nullptr);
    EXPECT_NE(s.h.findSprite("Ball7_S.png"), nullptr);
    // the last stage's layers are given back with the list, before the new ones are decoded
    for (const char* layer : {"Bg_Game_01_Sky.png", "Bg_Game_01_Mountain.png", "Bg_Game_01_ground.png"})
        EXPECT_EQ(engine::TextureCache::shared().getTextureForKey(layer), nullptr) << layer;
}

TEST(StageList, TooFewGemsForAStageOpenTheShopNudgeAndChangeNothing) {
    // One gem short of the 50 that stage 3 costs on day 3.
    S s(3, 49);
    s.open(&Main::pStageBtn);
    const auto before = Blocks();

    s.tapNode(ButtonOf(3));
    EXPECT_NE(s.main()->getChildByTag(PopupKit::kTagKitPopup), nullptr);
    EXPECT_NE(s.h.findLabel(Text("need_cash", "need_cash")), nullptr);
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 49);
    EXPECT_FALSE(Stages()->IsOpenStage(3));
    EXPECT_EQ(Stages()->GetSelectedStageId(), 1);
    EXPECT_TRUE(Rebuilt(before).empty());
    EXPECT_EQ(s.h.effectsPlayed("buy_sucess.wav"), 0);
}

// the nudge's Shop button over the stage list: the list closes through its own close, and the shop
// that opens in its place is then closed by Back as the shop (its flag held for 0.3 s)
TEST(StageList, TheShopNudgeOverTheListClosesItAndOpensTheShopInItsPlace) {
    S s(3, 49);
    s.open(&Main::pStageBtn);
    s.tapNode(ButtonOf(3));
    // The shop itself is not open yet, so this text can only be found on the nudge's button, whose
    // label's parent takes the tap.
    engine::Label* shop = s.h.findLabel(Text("shop", "Shop"));
    ASSERT_NE(shop, nullptr);
    s.tapNode(shop->getParent());
    s.h.advance(0.5);
    // The stage list and the shop both answer to frame(), so the list kind and the title are what
    // tell them apart.
    EXPECT_EQ(s.main()->nListKind, Main::kListShop);
    EXPECT_EQ(s.main()->getChildByTag(PopupKit::kTagKitPopup), nullptr);
    EXPECT_EQ(StageBlock(1), nullptr) << "the stage list is gone";
    ASSERT_NE(s.frame(), nullptr) << "the shop is open";
    EXPECT_NE(S::label(s.frame(), Text("shop", "Shop")), nullptr);
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());

    s.h.back();
    EXPECT_EQ(s.frame(), nullptr);
    EXPECT_TRUE(GameHelper::getInstance()->bListPopupOpen) << "the shop's close holds the flag";
    // Longer than the 0.3 s hold, so the flag has to be down by now.
    s.h.advance(0.35);
    EXPECT_FALSE(GameHelper::getInstance()->bListPopupOpen);
}

TEST(StageList, BuyingAStageOpensAndChoosesItAndRebuildsOnlyTheTwoBlocks) {
    S s(3, 60);
    s.open(&Main::pStageBtn);
    const auto before = Blocks();

    s.tapNode(ButtonOf(3));
    // 60 - 50 = 10: the price is that of two days early.
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 10);
    EXPECT_EQ(s.h.effectsPlayed("buy_sucess.wav"), 1);
    EXPECT_TRUE(Stages()->IsOpenStage(3));
    EXPECT_EQ(Stages()->GetSelectedStageId(), 3);
    // The first ball of stage 3: 2 x 6 + 1 = 13.
    EXPECT_EQ(GameBallManager::getInstance()->GetSelectedBallId(), 13);
    EXPECT_EQ(Rebuilt(before), (std::set<int>{1, 3}));
    EXPECT_NE(S::label(StageBlock(3), Text("selected", "Selected")), nullptr);
    EXPECT_EQ(S::label(StageBlock(3), "D-2"), nullptr);
    // White is no tint at all, so the picture is back from the dark 40, 40, 40 of a locked stage.
    EXPECT_EQ(S::sprites(StageBlock(3), "Popup_3_Picture_03.png").at(0)->getColor(), (engine::Color3B{255, 255, 255}));
    ASSERT_NE(ButtonOf(1), nullptr);
    EXPECT_NE(S::label(ButtonOf(1), Text("select", "Select")), nullptr);

    // closed by its close button: the main scene shows the bought stage
    engine::Node* close = S::under<engine::MenuItemImage>(s.frame(), [](engine::MenuItemImage* item) {
        return dynamic_cast<ScrollButtonLayer*>(item) == nullptr;
    }).at(0);
    // The other way out of the list, next to the back key used above; both have to refresh the
    // main scene.
    s.tapNode(close);
    s.h.frame();
    EXPECT_EQ(s.frame(), nullptr);
    EXPECT_NE(s.h.findSprite("Bg_Game_03_Sky.png"), nullptr);
    EXPECT_NE(s.h.findSprite("Ball13_S.png"), nullptr);
}

// the day bar counts days only while a stage waits for its day: the last one bought, it shows the
// chosen stage's best at once
TEST(StageList, BuyingTheLastLockedStageTurnsTheDayBarToTheBestAtOnce) {
    S s(9, 25);
    TopLayer* bar = GameHelper::getInstance()->pTopLayer;
    ASSERT_NE(bar, nullptr);
    ASSERT_NE(bar->pDayLabel, nullptr);
    EXPECT_EQ(bar->pDayLabel->getString(), "Day 9");
    s.open(&Main::pStageBtn);

    ASSERT_NE(ButtonOf(4), nullptr);
    Stages()->BuyStage(ButtonOf(4));   // its button's callback: the block is below the view
    ASSERT_TRUE(Stages()->IsOpenStage(4));
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 0);
    EXPECT_EQ(bar->pDayLabel->getString(), "Best:0");
}

} // namespace
