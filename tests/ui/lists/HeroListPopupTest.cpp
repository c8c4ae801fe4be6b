// The friends list as a player meets it: where it opens from and how it closes, where it opens
// scrolled to, what a block shows for each state of its pair, that a purchase or a selection
// rebuilds only the blocks that change, and that nothing under it takes a touch.
#include "ui/lists/HeroListTest.h"

#include "data/GameHeroData.h"
#include "data/HeroItem.h"
#include "data/MoneyData.h"
#include "engine/base/Ref.h"
#include "engine/events/KeyCode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TextureCache.h"
#include "host/DesktopHost.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"
#include "ui/lists/ScrollButtonLayer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

namespace {

// Brings up the main scene and the friends list through HeroListTest, then checks the result in
// the node tree, the managers' state and the harness's record of sounds and host calls. Wallets
// and open pairs are set before OpenList, since the scroll position, badges and block states
// checked here follow from them. Blocks are found by pair id, and nodes that may be replaced are
// held in a RefPtr so that comparing addresses tells a rebuilt node from a kept one. Parameterized
// fixtures run one body over the ways to close, the wallets and the tutorial steps.
constexpr int kPairs = 24;
constexpr float kBlockPitch = 96;           // a block of 92 and a gap of 4
// Must agree with the height of the scroll rectangle that the modal test expects, 448.
constexpr float kViewHeight = 448;

engine::Rect WorldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    // Taking the minimum and the absolute difference keeps the size positive when a mirrored node
    // swaps its corners, which containsPoint on the popup's own buttons relies on.
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

// Climbs the parent chain starting at the node itself, so a node counts as under itself; a null
// node gives false.
bool IsUnder(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

// ---- opening and closing ------------------------------------------------------------------------

TEST_F(HeroListTest, TheFriendsButtonOpensTheListOverTheScene) {
    StartMain();
    OpenList();
    engine::Node* frame = Frame();
    EXPECT_TRUE(GameHelper::getInstance()->bListPopupOpen);
    EXPECT_EQ(main()->nListKind, Main::kListHeroes);
    EXPECT_NEAR(frame->getPositionX(), 0, 1e-3);
    EXPECT_NEAR(frame->getPositionY(), 0, 1e-3) << "slid up to rest at the origin";
    EXPECT_NE(LabelIn(frame, "Friends"), nullptr);
    EXPECT_NE(frame->getChildByTag(180), nullptr) << "the pot area";

    // one block per pair, the first pair at the top
    engine::Node* container = View()->getContainer();
    // 24 blocks at a pitch of 96 make a container 2304 high.
    EXPECT_EQ(container->getContentSize(), engine::Size(380, kPairs * kBlockPitch));
    for (int id = 1; id <= kPairs; ++id) {
        engine::Node* block = container->getChildByTag(id + 500);
        ASSERT_NE(block, nullptr) << "pair " << id;
        // Y grows upwards, so the first pair has the largest offset: pair 1 stands at 23 * 96 =
        // 2208 and pair 24 at 0.
        EXPECT_EQ(block->getPositionY(), (kPairs - id) * kBlockPitch) << "pair " << id;
        EXPECT_NE(BlockContent(id), nullptr) << "pair " << id;
    }
}

TEST_F(HeroListTest, TheHeroBuyNudgesCheckOpensTheList) {
    StartMain();
    // 250 coins cover pair 2 at 200 but not pair 3 at 400, so there is one pair to nudge about.
    SetCoins(250);
    GameHelper::getInstance()->HeroBuyNudge(main(), false);
    engine::Label* check = h().findLabel(PopupKit::Text("confirm", "Check"));
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->getString(), "Check");
    // The label is found by its text, but its parent is the button that takes the tap.
    TapNode(check->getParent());
    h().advance(0.3);

    EXPECT_EQ(main()->getChildByTag(PopupKit::kTagKitPopup), nullptr) << "the nudge closed";
    ASSERT_NE(Frame(), nullptr);
    EXPECT_EQ(main()->nListKind, Main::kListHeroes);
    EXPECT_NE(BlockContent(2), nullptr);
}

struct CloseCase {
    const char* name;
    // Receives the running fixture with the list open. The lambdas are not members of it, so
    // whatever they call on it has to be public.
    std::function<void(HeroListTest&)> close;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// CloseCase; failures then print the name instead of raw bytes.
void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

class HeroListCloseTest : public HeroListTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(HeroListCloseTest, ClosingRemovesTheListAndRedrawsThePair) {
    StartMain();
    OpenPairs({5}, true);
    OpenList();
    // Proves that the image is cached while the list is open; without this the null check after
    // closing would also pass if it had never been loaded.
    ASSERT_NE(engine::TextureCache::shared().getTextureForKey("Popup_CouplePic_7.png"), nullptr);
    GameHeroManager::getInstance()->SetSelectHeroId(5);   // as a purchase or a selection leaves it
    // Holding the old mid-ground keeps its address in use, so a new node cannot be allocated there
    // and be mistaken for the old one.
    const engine::RefPtr<engine::Node> midGround(main()->getChildByTag(Main::kTagMidGround));
    // Counted after opening, so clicks played up to here do not matter and the closing must add
    // exactly one.
    const int clicks = h().effectsPlayed("btn.mp3");

    GetParam().close(*this);
    h().frame();

    EXPECT_EQ(Frame(), nullptr);
    EXPECT_FALSE(GameHelper::getInstance()->bListPopupOpen);
    EXPECT_EQ(h().effectsPlayed("btn.mp3"), clicks + 1);
    engine::Node* redrawn = main()->getChildByTag(Main::kTagMidGround);
    ASSERT_NE(redrawn, nullptr);
    EXPECT_NE(redrawn, midGround.get()) << "the mid-ground was rebuilt";
    EXPECT_NE(SpriteIn(redrawn, "Hero5_A_01.png"), nullptr) << "showing the newly selected pair";
    EXPECT_FALSE(GameHeroManager::getInstance()->pPopupBg) << "the popup's nodes are let go";
    EXPECT_EQ(engine::TextureCache::shared().getTextureForKey("Popup_CouplePic_7.png"), nullptr)
        << "and the images only the list showed are freed";

    // the income tick goes on with the list gone, and the list opens again
    h().advance(2.5);
    OpenList();
    EXPECT_NE(BlockContent(5), nullptr);
}

// Both ways run through the same test body, so the button and the back key must leave the same
// state, click sound included.
const CloseCase kCloses[] = {
    {"close_button", [](HeroListTest& t) { t.TapNode(t.h().findSprite("PopupMenu_X_Bt.png")->getParent()); }},
    {"back_key", [](HeroListTest& t) { t.h().back(); }},
};

// The case name becomes part of the test's name, so it may hold just letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Ways, HeroListCloseTest, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroListTest, AMainSceneReplacedUnderTheOpenListLeavesNothingBehind) {
    StartMain();
    OpenList();
    // The scene is replaced without closing the list first, so the cleanup checked below has to
    // come from the scene's own teardown and rebuild.
    engine::Director::getInstance()->replaceScene(Main::createScene());
    h().frame();
    h().advance(2.5);   // income ticks on the new scene's top bar

    ASSERT_NE(main(), nullptr);
    EXPECT_EQ(Frame(), nullptr);
    OpenList();
    EXPECT_NE(BlockContent(1), nullptr);
    // The second list must hang from the new Main; a parent left over from the replaced scene
    // would fail here.
    EXPECT_EQ(Frame()->getParent(), main());
}

// ---- where the list opens -------------------------------------------------------------------------

struct OffsetCase {
    double coins;
    int lastAffordable;                     // 1 when none: the list opens at the top
    bool halfABlockAPair;                   // the list's own pace still shows the pair
};

void PrintTo(const OffsetCase& c, std::ostream* out) { *out << c.coins << " coins"; }

class HeroListOffsetTest : public HeroListTest, public ::testing::WithParamInterface<OffsetCase> {};

// towards the pair at half a block a pair, as far as that shows it; from pair 9 on it would fall
// below the view, so the list goes far enough that the pair stands whole at the view's bottom
TEST_P(HeroListOffsetTest, TheListOpensScrolledToShowTheLastAffordablePair) {
    StartMain();
    SetCoins(GetParam().coins);
    OpenList();
    // The offset that puts the container's top at the view's top: 448 - 2304 = -1856. Raising it
    // scrolls towards later pairs.
    const float top = kViewHeight - kPairs * kBlockPitch;
    // At pair 8 the offset is -1856 + 46 * 7 = -1534 and the block's bottom, at 16 * 96 = 1536,
    // sits 2 above the view's. At pair 9 it is -1488 against 1440, 48 below the view, so this
    // formula is checked up to pair 8 and the later cases rest on the visibility checks.
    if (GetParam().halfABlockAPair) {
        EXPECT_FLOAT_EQ(View()->getContentOffset().y, top + 46 * (GetParam().lastAffordable - 1));
    }
    engine::Sprite* block = BlockContent(GetParam().lastAffordable);
    ASSERT_NE(block, nullptr);
    const float low = block->convertToWorldSpace({0, 0}).y;
    const float high = block->convertToWorldSpace({0, block->getContentSize().height}).y;
    const float viewLow = View()->convertToWorldSpace({0, 0}).y;
    EXPECT_GE(low, viewLow - 0.01f) << "the pair is not below the view";
    EXPECT_LE(high, viewLow + kViewHeight + 0.01f) << "nor above it";
}

// 199 is one coin short of pair 2's price and must behave like an empty wallet; 8000 is the first
// case past the half-block pace, and 4000000 reaches the last pair.
INSTANTIATE_TEST_SUITE_P(Wallets, HeroListOffsetTest,
                         ::testing::Values(OffsetCase{0, 1, true}, OffsetCase{199, 1, true},
                                           OffsetCase{1000, 5, true}, OffsetCase{5000, 8, true},
                                           OffsetCase{8000, 9, false}, OffsetCase{12000, 10, false},
                                           OffsetCase{50000, 13, false}, OffsetCase{4000000, 24, false}),
                         [](const auto& info) {
                             // The cast drops the decimals: to_string on the double would give
                             // "199.000000", and a dot is not allowed in a test name.
                             return "Coins" + std::to_string(static_cast<long>(info.param.coins));
                         });

// every affordable pair's "!" sits clear of its coin and its price, however long the price
TEST_F(HeroListTest, TheBadgeOfAnAffordablePairClearsItsCoinAndPriceAtEveryPrice) {
    StartMain();
    SetCoins(4000000);   // every locked pair affordable: prices from 200 to 4,000,000
    OpenList();
    const auto box = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    // Starts at pair 2 because the first pair is already open and has no price to clear.
    for (int id = 2; id <= kPairs; ++id) {
        SCOPED_TRACE("pair " + std::to_string(id));
        ScrollButtonLayer* button = BlockButton(id);
        ASSERT_NE(button, nullptr);
        engine::Node* badge = button->getChildByTag(192);
        engine::Sprite* coin = SpriteIn(button, "coin.png");
        engine::Label* price = nullptr;
        // Looks at the button's direct children and keeps the last Label among them as the price,
        // so a label nested deeper, such as one inside the badge, would not be picked up.
        for (engine::Node* child : button->getChildren())
            if (auto* label = dynamic_cast<engine::Label*>(child)) price = label;
        ASSERT_TRUE(badge && coin && price);
        EXPECT_FALSE(box(badge).intersectsRect(box(coin))) << "the badge covers the coin at " << price->getString();
        EXPECT_FALSE(box(badge).intersectsRect(box(price))) << "the badge covers " << price->getString();
        EXPECT_FALSE(box(coin).intersectsRect(box(price)));
    }
}

// each tip of the pot tutorial stands below the pot, over the list: the list's title and the pot's
// buttons it points at stay in view
class HeroListPotTipTest : public HeroListTest, public ::testing::WithParamInterface<int> {};

TEST_P(HeroListPotTipTest, ThePotTipCoversNeitherTheTitleNorThePot) {
    StartMain();
    // Set between StartMain and OpenList, so that the list opens with the tutorial at the step
    // under test.
    GameHeroManager::getInstance()->pGameHeroData->nAtutoCoinGuide = GetParam();
    OpenList();
    h().advance(0.5);   // the tip faded in, the list slid up
    const auto box = [](const engine::Node* node) {
        const engine::Size size = node->getContentSize();
        const engine::Vec2 low = node->convertToWorldSpace({0, 0});
        const engine::Vec2 high = node->convertToWorldSpace({size.width, size.height});
        return engine::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
    };
    engine::Node* toast = main()->getChildByTag(PopupKit::kTagToast);
    ASSERT_NE(toast, nullptr) << "the tip shows";
    engine::Label* words = nullptr;
    for (engine::Node* child : toast->getChildren())
        if (auto* label = dynamic_cast<engine::Label*>(child)) words = label;
    ASSERT_NE(words, nullptr);
    engine::Label* title = LabelIn(Frame(), PopupKit::Text("character", "Friends"));
    engine::Node* pot = Frame()->getChildByTag(180);
    ASSERT_TRUE(title && pot);
    // The box of the words is compared, not that of the toast node, because the text is what would
    // hide the title or the pot.
    EXPECT_FALSE(box(words).intersectsRect(box(title))) << "the tip covers the title";
    EXPECT_FALSE(box(words).intersectsRect(box(pot))) << "the tip covers the pot";
}

INSTANTIATE_TEST_SUITE_P(Steps, HeroListPotTipTest, ::testing::Values(0, 1, 2),
                         [](const auto& info) { return "Step" + std::to_string(info.param); });

// ---- blocks by state ------------------------------------------------------------------------------

TEST_F(HeroListTest, ALockedPairIsGreyUnnamedAndStill) {
    StartMain();
    OpenList();
    engine::Sprite* block = BlockContent(2);
    ASSERT_NE(block, nullptr);
    EXPECT_NE(LabelIn(block, "?????"), nullptr);
    EXPECT_EQ(LabelIn(block, PopupKit::Text("hero2", "Friend")), nullptr);
    engine::Sprite* portrait = SpriteIn(block, "Popup_CouplePic_2.png");
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->getColor(), engine::Color3B(100, 100, 100));
    engine::Sprite* a = SpriteIn(block, "Hero2_A_01.png");
    engine::Sprite* b = SpriteIn(block, "Hero2_B_01.png");
    engine::Sprite* ball = SpriteIn(block, "Ball2_S.png");
    ASSERT_TRUE(a && b && ball);
    EXPECT_EQ(a->getColor(), engine::Color3B(50, 50, 50));
    EXPECT_EQ(b->getColor(), engine::Color3B(50, 50, 50));
    EXPECT_EQ(ball->getPosition(), engine::Vec2(block->getContentSize().width / 2 - 10, 27)) << "in the centre";
    EXPECT_NE(BlockButton(2), nullptr) << "a buy button";

    h().advance(1.5);
    // The same position as before the wait, which shows that the ball stays put over 1.5 seconds
    // and not just at the moment of opening.
    EXPECT_EQ(ball->getPosition(), engine::Vec2(block->getContentSize().width / 2 - 10, 27));
    EXPECT_EQ(ball->getRotation(), 0);
    // The lookup goes by image name, so a character that had moved on to another walking frame
    // would no longer be found here.
    EXPECT_EQ(SpriteIn(block, "Hero2_A_01.png"), a) << "the characters do not walk";
    // A floating coin would be a second sprite with the same image and raise the count to 2.
    EXPECT_EQ(CountSpritesIn(block, "coin.png"), 1) << "only the price's coin";
}

TEST_F(HeroListTest, AnOpenPairWithALockedBallWalksButPaysNoFloatingCoin) {
    // The second argument leaves the pair's ball locked, the state between a locked pair and an
    // earning one.
    OpenPairs({3}, false);
    StartMain();
    OpenList();
    engine::Sprite* open = BlockContent(3);
    engine::Sprite* earning = BlockContent(1);   // the first pair and its ball are open
    ASSERT_TRUE(open && earning);
    engine::Sprite* ball = SpriteIn(open, "Ball3_S.png");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->getColor(), engine::Color3B(20, 20, 20)) << "the locked ball is dark";
    EXPECT_NE(LabelIn(open, PopupKit::Text("hero3", "Friend")), nullptr);
    const engine::Vec2 ballAt = ball->getPosition();

    bool walked = false;
    int coinsOpen = 0, coinsEarning = 0;
    // Samples 30 times over 3 seconds, because a walking frame or a floating coin may be gone
    // again by the end. A coin seen in several samples is counted each time, so the sums mean no
    // more than none or some.
    for (int step = 0; step < 30; ++step) {
        h().advance(0.1);
        walked = walked || SpriteIn(open, "Hero3_A_02.png") || SpriteIn(open, "Hero3_A_03.png");
        coinsOpen += CountSpritesIn(open, "coin.png");
        coinsEarning += CountSpritesIn(earning, "coin.png");
    }
    EXPECT_TRUE(walked) << "its characters animate";
    EXPECT_EQ(ball->getPosition(), ballAt) << "its ball does not move";
    EXPECT_EQ(coinsOpen, 0) << "no coin floats";
    // Serves as the control: if the earning pair had floated no coin in this time, the zero for
    // pair 3 would prove nothing.
    EXPECT_GT(coinsEarning, 0) << "while the earning pair's passes do float coins";
}

// ---- partial rebuilds ---------------------------------------------------------------------------

class HeroListRebuildTest : public HeroListTest {
protected:
    // every block's content, held so that a rebuilt one cannot come back at the same address
    std::map<int, engine::RefPtr<engine::Node>> Snapshot() {
        // Must be taken with the list open and before the tap; the references also keep replaced
        // content alive until the comparison is done.
        std::map<int, engine::RefPtr<engine::Node>> contents;
        for (int id = 1; id <= kPairs; ++id) contents[id] = engine::RefPtr<engine::Node>(BlockContent(id));
        return contents;
    }
    // Checks both directions: the listed pairs must have new content and the rest must keep the
    // very same node. An empty set therefore demands that nothing was rebuilt.
    void ExpectRebuiltExactly(const std::map<int, engine::RefPtr<engine::Node>>& before, const std::set<int>& ids) {
        for (int id = 1; id <= kPairs; ++id) {
            ASSERT_NE(BlockContent(id), nullptr) << "pair " << id;
            if (ids.count(id))
                EXPECT_NE(BlockContent(id), before.at(id).get()) << "pair " << id << " rebuilt";
            else
                EXPECT_EQ(BlockContent(id), before.at(id).get()) << "pair " << id << " kept";
        }
    }
};

TEST_F(HeroListRebuildTest, BuyingAPairRebuildsOnlyTheBlocksThatChange) {
    StartMain();
    SetCoins(500);   // pairs 2 (200) and 3 (400) are affordable
    OpenList();
    ASSERT_NE(BlockButton(3)->getChildByTag(192), nullptr) << "pair 3 shows the badge";
    const auto before = Snapshot();

    TapNode(BlockButton(2));
    h().frame();

    EXPECT_EQ(MoneyManager::getInstance()->GetCoin(), 300);
    EXPECT_EQ(GameHeroManager::getInstance()->GetSelectedHeroId(), 2);
    // the bought pair is selected, the old selection offers Select, pair 3 lost its badge
    ExpectRebuiltExactly(before, {1, 2, 3});
    EXPECT_NE(LabelIn(BlockContent(2), "Selected"), nullptr);
    EXPECT_TRUE(Shows(BlockContent(2), "Popup_1_LineBg.png"));
    EXPECT_TRUE(Shows(BlockContent(1), "Popup_1_Bg.png"));
    ASSERT_NE(BlockButton(1), nullptr);
    EXPECT_NE(LabelIn(BlockButton(1), "Select"), nullptr);
    EXPECT_EQ(LabelIn(BlockContent(1), "Selected"), nullptr);
    // Buying pair 2 leaves 500 - 200 = 300 coins, less than pair 3's 400, so its badge must go
    // although pair 3 itself was not touched.
    EXPECT_EQ(BlockButton(3)->getChildByTag(192), nullptr);
    EXPECT_EQ(h().effectsPlayed("buy_sucess.wav"), 1);
}

TEST_F(HeroListRebuildTest, SelectingAPairRebuildsItAndTheOldSelectionOnly) {
    OpenPairs({2}, true);
    StartMain();
    OpenList();
    const auto before = Snapshot();

    TapNode(BlockButton(2));
    h().frame();

    EXPECT_EQ(GameHeroManager::getInstance()->GetSelectedHeroId(), 2);
    // Selecting leaves pair 3 out of the set, unlike the purchase above: no badge has to change,
    // so just the old and the new selection differ.
    ExpectRebuiltExactly(before, {1, 2});
    EXPECT_NE(LabelIn(BlockContent(2), "Selected"), nullptr);
    EXPECT_NE(LabelIn(BlockButton(1), "Select"), nullptr);
}

TEST_F(HeroListRebuildTest, AnUnaffordablePairShowsTheToastAndRebuildsNothing) {
    StartMain();
    // 50 coins short of pair 2's price of 200.
    SetCoins(150);
    OpenList();
    const auto before = Snapshot();

    TapNode(BlockButton(2));
    h().frame();

    ExpectRebuiltExactly(before, {});
    // The unchanged blocks alone would not show a purchase that failed to redraw, so the pair's
    // own state is checked as well.
    EXPECT_FALSE(GameHeroManager::getInstance()->GetHeroItem(2)->bIsOpen);
    EXPECT_NE(h().findLabel(PopupKit::Text("need_coin", "Need Coin")), nullptr);
}

// ---- modal ----------------------------------------------------------------------------------------

TEST_F(HeroListTest, TouchesOutsideTheScrollAreaReachNothingBeneath) {
    StartMain();
    MoneyManager::getInstance()->pMoneyData->nCash = 3;   // enough for the shield beneath
    OpenList();
    engine::Node* frame = Frame();
    const engine::Rect scroll = GameHelper::getInstance()->rectScroll;
    EXPECT_EQ(scroll, engine::Rect(0, 2, 394, 448));

    // every button of the scene beneath whose middle lies outside the list and off the
    // popup's own buttons (close, upgrade, collect)
    const auto buttons = h().findAll([](engine::Node* n) { return dynamic_cast<engine::MenuItemImage*>(n); });
    // A scene button may lie right behind one of the popup's buttons; a tap there would rightly
    // work the popup, for example close it, so such points are left out.
    std::vector<engine::Rect> own;
    for (engine::Node* node : buttons)
        if (IsUnder(node, frame)) own.push_back(WorldBox(node));
    std::vector<engine::Vec2> points;
    for (engine::Node* node : buttons) {
        if (IsUnder(node, frame)) continue;
        const engine::Rect box = WorldBox(node);
        const engine::Vec2 middle(box.getMidX(), box.getMidY());
        const bool onOwn =
            std::any_of(own.begin(), own.end(), [&](const engine::Rect& r) { return r.containsPoint(middle); });
        // Points inside the scroll rectangle are skipped too, since a tap there belongs to the
        // list and could buy or select a pair.
        if (!scroll.containsPoint(middle) && !onOwn) points.push_back(middle);
    }
    // Without enough points the loop of taps would do nothing and the checks after it would pass
    // for no reason.
    ASSERT_GE(points.size(), 4u) << "the top bar's buttons at least";

    // the earning pair's passes chime on their own; every other sound is a button's
    const auto buttonSounds = [this] {
        return std::count_if(h().sounds().begin(), h().sounds().end(), [](const engine::AudioRequest& r) {
            return r.file.find("auto_coin") == std::string::npos;
        });
    };
    const auto sounds = buttonSounds();
    // The sound and journal counts are taken just before the taps, so that what starting and
    // opening caused is not held against them.
    const std::size_t calls = h().host().journal().all().size();
    for (const engine::Vec2& at : points) h().tap(at);
    h().advance(0.1);

    EXPECT_EQ(Frame(), frame) << "the list is still the one open";
    EXPECT_EQ(buttonSounds(), sounds) << "no button beneath played its sound";

    EXPECT_EQ(h().host().journal().all().size(), calls) << "no video, share, rank or page asked of the host";
    EXPECT_EQ(main()->getChildByTag(PopupKit::kTagSetting), nullptr);
    // The 3 gems were enough for the shield beneath, so an unchanged amount shows that the tap on
    // its button did not get through.
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 3);
}

} // namespace
