// The shop as a player meets it on the main scene: the rows it offers for what is still locked,
// the open-all purchases paid with gems and kept in the store, the promoted game's row, closing
// with the delayed list flag, and nothing under the open shop taking a touch.
#include "support/GameHarness.h"

#include "common/GameConfig.h"
#include "data/AdData.h"
#include "data/BallItem.h"
#include "data/GameBallData.h"
#include "data/GameData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/HeroItem.h"
#include "data/MoneyData.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "host/DesktopHost.h"
#include "state/AdManager.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"
#include "ui/lists/ScrollButtonLayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The shop's frame is a direct child of the main layer under this tag; Frame() relies on it to
// tell an open shop from a closed one.
constexpr int kTagFrame = 170;

// Builds the row title the way a player reads it, in the language the game runs in, so tests can
// find rows by text.
std::string Title(const std::string& key, const std::string& english, int count) {
    std::string text = PopupKit::Text(key, english);
    // Only the first placeholder is filled: "Open All Ball(%d)!" with 23 becomes "Open All
    // Ball(23)!". The text must contain one, since replace throws std::out_of_range when find
    // returns npos.
    text.replace(text.find("%d"), 2, std::to_string(count));
    return text;
}
std::string BallTitle(int count) { return Title("openall_ball", "Open All Ball(%d)!", count); }
std::string HeroTitle(int count) { return Title("openall_hero", "Open All Hero(%d)!", count); }

// Climbs the parent chain from the node, so a node counts as under itself. A null ancestor matches
// nothing, which makes every search limited to Frame() come back empty while the shop is closed.
bool IsUnder(const engine::Node* node, const engine::Node* ancestor) {
    for (const engine::Node* n = node; n; n = n->getParent())
        if (n == ancestor) return true;
    return false;
}

engine::Vec2 Middle(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    return node->convertToWorldSpace({size.width / 2, size.height / 2});
}

// the real game on a main scene with nothing in front of it: runs played, no pointer, no pot
class ShopPopupTest : public ::testing::Test {
protected:
    void SetUp() override { Boot("en"); }

    // Profile values are written after the launch and before StartMain builds the scene that reads
    // them. Subclasses call this from their own SetUp to choose another language.
    void Boot(const std::string& language) {
        harness = std::make_unique<GameHarness>(GameHarnessOptions{.language = language, .country = "US"});
        h().launch();
        GameHelper::getInstance()->pGameHelperData->nGameCount = 3;
        GameHelper::getInstance()->pGameHelperData->nGuideNum = 9;
        GameHeroManager::getInstance()->pGameHeroData->nAutoCoin = 0;
        MoneyManager::getInstance()->pMoneyData->nCoin = 0;
    }

    void StartMain() {
        engine::Director::getInstance()->replaceScene(Main::createScene());
        // The frame lets the director switch scenes before main() looks for the new layer. A test
        // may call StartMain again to replace the scene it is on.
        h().frame();
        ASSERT_NE(main(), nullptr);
    }

    // the locked state: the first `openBalls` balls and `openHeroes` pairs open, the rest locked
    void Lock(int openBalls, int openHeroes) {
        // Ids start at 1 and every item is written, open or locked, so earlier state does not leak
        // in. Lock(1, 4) leaves pairs 5 to 24 locked, which is 20 of them.
        GameBallManager* balls = GameBallManager::getInstance();
        GameHeroManager* heroes = GameHeroManager::getInstance();
        for (int id = 1; id <= GameBallData::kBallCount; ++id) balls->GetBallItem(id)->bIsOpen = id <= openBalls;
        for (int id = 1; id <= 24; ++id) heroes->GetHeroItem(id)->bIsOpen = id <= openHeroes;
    }

    // Sets the live balance only; nothing here saves it, so what a test later reads from the store
    // was put there by the game.
    void SetGems(int gems) { MoneyManager::getInstance()->pMoneyData->nCash = gems; }
    // Once the promoted game counts as installed, its row is gone from the shop.
    void SetInstalled(bool installed) { AdManager::getInstance()->pAdData->install_farhollow = installed; }

    // a tap on the main scene's shop button, then the slide
    void OpenShop() {
        // Needs StartMain first, as main() is dereferenced here without a check.
        Tap(main()->pShopBtn);
        h().advance(0.5);
        ASSERT_NE(Frame(), nullptr);
    }

    GameHarness& h() { return *harness; }
    // Looks the layer up by type on each call, so after a scene change it gives the new one and
    // not a stale pointer.
    Main* main() {
        engine::Scene* scene = h().runningScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* layer = dynamic_cast<Main*>(child)) return layer;
        return nullptr;
    }
    engine::Node* Frame() { return main() ? main()->getChildByTag(kTagFrame) : nullptr; }
    void Tap(const engine::Node* node) {
        // A row that was not found arrives here as null and fails the test instead of crashing it.
        // The fatal assertion leaves this helper only; the calling test carries on with its next
        // line.
        ASSERT_NE(node, nullptr);
        h().tap(Middle(node));
    }

    std::vector<std::string> FrameLabels() {
        std::vector<std::string> texts;
        // The search covers more than the shop, so labels of the main scene behind it have to be
        // filtered out by ancestry.
        for (engine::Node* node : h().findAll([](engine::Node* n) { return dynamic_cast<engine::Label*>(n); }))
            if (IsUnder(node, Frame())) texts.push_back(static_cast<engine::Label*>(node)->getString());
        return texts;
    }
    std::vector<ScrollButtonLayer*> RowButtons() {
        std::vector<ScrollButtonLayer*> found;
        for (engine::Node* node : h().findAll([](engine::Node* n) { return dynamic_cast<ScrollButtonLayer*>(n); }))
            if (IsUnder(node, Frame())) found.push_back(static_cast<ScrollButtonLayer*>(node));
        return found;
    }
    // the button of the row whose title reads the text
    ScrollButtonLayer* RowButton(const std::string& title) {
        // Title and button are siblings in one row, so the button is found through the label's
        // parent. Null also means that no such title is on screen, which the tests use to show
        // that a row is absent. The button's own parent is then the row block.
        engine::Label* label = h().findLabel(title);
        if (!label || !label->getParent()) return nullptr;
        for (engine::Node* child : label->getParent()->getChildren())
            if (auto* button = dynamic_cast<ScrollButtonLayer*>(child)) return button;
        return nullptr;
    }
    bool HasLabelUnder(engine::Node* node, const std::string& text) {
        for (engine::Node* found : h().findAll([&text](engine::Node* n) {
                 auto* label = dynamic_cast<engine::Label*>(n);
                 // The whole string has to match, so "690" is not found inside a longer text.
                 return label && label->getString() == text;
             }))
            if (IsUnder(found, node)) return true;
        return false;
    }

    // The raw saved string under a key, good for comparing before and after without knowing its
    // format.
    std::string Stored(const std::string& key) { return GameData::getInstance()->GetDataStr(key); }

    std::unique_ptr<GameHarness> harness;
};

// ---- the rows -----------------------------------------------------------------------------------

TEST_F(ShopPopupTest, WithTwentyThreeBallsLockedTheBallRowOffersThemFor690Gems) {
    // One ball open leaves 23 to sell, and 690 gems for them comes to 30 a ball. The pair rows
    // checked elsewhere, 400 for 20 and 460 for 23, come to 20 a pair.
    Lock(1, 24);
    StartMain();
    ASSERT_EQ(GameBallManager::getInstance()->GetUnlockBallNum(), 23);
    OpenShop();
    EXPECT_TRUE(GameHelper::getInstance()->bListPopupOpen);
    EXPECT_EQ(main()->nListKind, Main::kListShop);
    EXPECT_NE(h().findLabel(PopupKit::Text("shop", "Shop")), nullptr);

    ScrollButtonLayer* buy = RowButton(BallTitle(23));
    ASSERT_NE(buy, nullptr) << "the title carries the count in place of its placeholder";
    EXPECT_TRUE(HasLabelUnder(buy, "690"));
    EXPECT_TRUE(HasLabelUnder(buy, PopupKit::Text("openall_ball_sub", "openall_ball_sub")));
    EXPECT_EQ(RowButton(HeroTitle(0)), nullptr) << "every pair open: no pair row";
    // The lookup above only rules out a pair row titled with a count of 0; the total rules out one
    // with any other count.
    EXPECT_EQ(RowButtons().size(), 2u) << "the ball row and the promoted game";
}

TEST_F(ShopPopupTest, TheRowsStackFromTheBottomInTheirOrderAtTheTopOfTheList) {
    Lock(1, 4);
    StartMain();
    OpenShop();
    ScrollButtonLayer* balls = RowButton(BallTitle(23));
    ScrollButtonLayer* heroes = RowButton(HeroTitle(20));
    ASSERT_NE(balls, nullptr);
    ASSERT_NE(heroes, nullptr);
    EXPECT_TRUE(HasLabelUnder(heroes, "400"));
    const std::vector<ScrollButtonLayer*> buttons = RowButtons();
    ASSERT_EQ(buttons.size(), 3u);
    engine::Node* promo = nullptr;
    // The promoted row has no title known to this test, so its button is the one left over once
    // the balls and pairs are taken out.
    for (ScrollButtonLayer* b : buttons)
        if (b != balls && b != heroes) promo = b;
    ASSERT_NE(promo, nullptr);
    EXPECT_TRUE(HasLabelUnder(promo, "PLAY"));
    // balls first (lowest), then pairs, then the promoted game on top, 84 apart
    const float ballsY = balls->getParent()->convertToWorldSpace({0, 0}).y;
    // Positions are compared in world space, where y grows upwards, so a row added later has the
    // larger value.
    const float heroesY = heroes->getParent()->convertToWorldSpace({0, 0}).y;
    const float promoY = promo->getParent()->convertToWorldSpace({0, 0}).y;
    EXPECT_FLOAT_EQ(heroesY - ballsY, 84);
    EXPECT_FLOAT_EQ(promoY - heroesY, 84);
    // the top row right under the title, inside the visible list
    const engine::Rect area = GameHelper::getInstance()->rectScroll;
    EXPECT_FLOAT_EQ(area.getMaxY(), 538);
    // With the list's upper edge at 538, the top row has to end at 534, a gap of 4.
    EXPECT_FLOAT_EQ(promoY + promo->getParent()->getContentSize().height, area.getMaxY() - 4);
}

// Takes away all three reasons for a row at once: no locked ball, no locked pair, and the promoted
// game already installed.
TEST_F(ShopPopupTest, WithEverythingOpenAndThePromotedGameInstalledOnlyTheTitleAndCloseRemain) {
    Lock(24, 24);
    SetInstalled(true);
    StartMain();
    OpenShop();
    // Comparing the full list of labels, and not just looking for the title, also catches text
    // left over from a row that should not exist.
    EXPECT_EQ(FrameLabels(), std::vector<std::string>{PopupKit::Text("shop", "Shop")});
    EXPECT_TRUE(RowButtons().empty());
    int buttons = 0;
    for (engine::Node* node : h().findAll([](engine::Node* n) { return dynamic_cast<engine::MenuItemImage*>(n); }))
        if (IsUnder(node, Frame())) ++buttons;
    EXPECT_EQ(buttons, 1) << "the close button";
}

// One ball row and the promoted row do not fill the view, so a drag may move them for a moment but
// there is nowhere to scroll to.
TEST_F(ShopPopupTest, AShortListStaysAtTheTopAfterADrag) {
    Lock(1, 24);
    StartMain();
    OpenShop();
    ScrollButtonLayer* buy = RowButton(BallTitle(23));
    ASSERT_NE(buy, nullptr);
    const float restY = buy->convertToWorldSpace({0, 0}).y;
    engine::EventDispatcher& events = *h().director().getEventDispatcher();
    engine::Vec2 at(200, 300);
    // The same touch id goes through began, moved and ended, which is what makes these events one
    // finger.
    events.dispatchTouchBegan(900, at);
    for (int step = 0; step < 6; ++step) {
        h().frame();
        // Six steps of 15 pull the finger down 90 points. The check below asks for just over 20 of
        // them, so it does not depend on the rows matching the finger exactly.
        at = at + engine::Vec2(0, -15);
        events.dispatchTouchMoved(900, at);
    }
    EXPECT_LT(buy->convertToWorldSpace({0, 0}).y, restY - 20) << "the rows follow the finger";
    events.dispatchTouchEnded(900, at);
    // Two seconds give the list time to settle before its position is compared, with half a point
    // of tolerance.
    h().advance(2);
    EXPECT_NEAR(buy->convertToWorldSpace({0, 0}).y, restY, 0.5f) << "and come back under the title";
}

// ---- the purchases ---------------------------------------------------------------------------------

template <class Item>
int CountOpen(engine::Array* items) {
    // The array holds plain Ref pointers and the cast is unchecked, so the caller has to name the
    // item type the list really contains. A null list counts as 0 open.
    int open = 0;
    if (items)
        for (engine::Ref* object : *items) open += static_cast<Item*>(object)->bIsOpen ? 1 : 0;
    return open;
}

// One purchase as data, so the same tests run for balls and pairs. The members are plain function
// pointers because the table is built before any game is launched: the managers are reached only
// when a test calls them. The reports function returns a reference so that a test can preset the
// counter as well as read it.
struct Offer {
    const char* name;
    std::string (*title)(int);
    int price;
    bool (*allOpen)();
    int& (*reports)();
};

// GoogleTest prints a failing parameter through this, giving its name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Offer& o) { return out << o.name; }

// Prices are for 23 items, the number left after Lock(1, 1): 23 times 30 is 690 and 23 times 20 is
// 460. A test that locks a different number cannot use them.
const Offer kOffers[] = {
    {"balls", BallTitle, 690, [] { return GameBallManager::getInstance()->IsOpenBallAll(); },
     []() -> int& { return GameBallManager::getInstance()->pGameBallData->nBallAll; }},
    {"heroes", HeroTitle, 460, [] { return GameHeroManager::getInstance()->IsOpenHeroAll(); },
     []() -> int& { return GameHeroManager::getInstance()->pGameHeroData->nHeroAll; }},
};

class ShopPurchaseTest : public ShopPopupTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(ShopPurchaseTest, TooFewGemsSayNeedGemAndChangeNothing) {
    const Offer& offer = GetParam();
    Lock(1, 1);
    // One gem short, 689 or 459, tests the refusal right at its limit; the purchase with exactly
    // the price is tested further down.
    SetGems(offer.price - 1);
    StartMain();
    OpenShop();
    // Taken once the shop is open, so anything saved on the way here is already included and a
    // difference can only come from the refused purchase.
    const std::string wallet = Stored("M_D"), balls = Stored("BALL_D"), heroes = Stored("HERO_D");
    const int buttonSounds = h().effectsPlayed("btn.mp3");
    Tap(RowButton(offer.title(23)));
    h().frame();
    EXPECT_NE(h().findLabel(PopupKit::Text("need_cash_ori", "Need Gem!")), nullptr);
    // Counted against the earlier value, because opening the shop may have played the same sound.
    // The purchase sound can be compared with 0, as nothing has been bought yet.
    EXPECT_EQ(h().effectsPlayed("btn.mp3"), buttonSounds + 1);
    EXPECT_EQ(h().effectsPlayed("buy_sucess.wav"), 0);
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), offer.price - 1);
    EXPECT_FALSE(offer.allOpen());
    EXPECT_EQ(Stored("M_D"), wallet);
    EXPECT_EQ(Stored("BALL_D"), balls);
    EXPECT_EQ(Stored("HERO_D"), heroes);
    EXPECT_NE(Frame(), nullptr) << "the shop stays open";
}

TEST_P(ShopPurchaseTest, EnoughGemsOpenEverythingSaveTheGemsAndCloseTheShop) {
    const Offer& offer = GetParam();
    Lock(1, 1);
    // Starting with 707 or 477 gems, a balance of exactly 17 shows that the full price was taken,
    // and taken once.
    SetGems(offer.price + 17);
    StartMain();
    OpenShop();
    Tap(RowButton(offer.title(23)));
    h().frame();
    EXPECT_EQ(h().effectsPlayed("buy_sucess.wav"), 1);
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 17);
    EXPECT_TRUE(offer.allOpen());
    EXPECT_EQ(offer.reports(), 1) << "the all-open achievement was reported";
    EXPECT_NE(h().findLabel(PopupKit::Text("iap_sucess", "Success!")), nullptr);
    EXPECT_EQ(Frame(), nullptr) << "the shop closed";
    EXPECT_TRUE(GameHelper::getInstance()->bListPopupOpen) << "for 0.3 s";

    // what the store holds now: the gems paid and everything opened, with the report counted
    MoneyData wallet("M_D");
    // These are new objects reading the same store keys, not the managers' live data, so the
    // values below hold only if the purchase was saved.
    wallet.LoadData();
    EXPECT_EQ(wallet.nCash, 17);
    GameBallData balls("BALL_D");
    balls.LoadData();
    GameHeroData heroes("HERO_D");
    heroes.LoadData();
    // Only the kind that was bought is expected to be fully open; the other still has one open
    // item out of 24.
    const bool ballsOffer = std::string(offer.name) == "balls";
    EXPECT_EQ(ballsOffer ? CountOpen<BallItem>(balls.arBallList) : CountOpen<HeroItem>(heroes.arHeroList), 24);
    EXPECT_EQ(ballsOffer ? balls.nBallAll : heroes.nHeroAll, 1);

    // Just past the 0.3 s delay, so the flag must have been cleared by now.
    h().advance(0.35);
    EXPECT_FALSE(GameHelper::getInstance()->bListPopupOpen);
}

TEST_P(ShopPurchaseTest, TheAchievementIsReportedAtMostThreeTimes) {
    const Offer& offer = GetParam();
    Lock(1, 1);
    // Starts the counter at its limit. The purchase itself must still go through, and the counter
    // must stay at 3 instead of reaching 4.
    offer.reports() = 3;
    // Exactly the price, the lowest balance that may buy, which leaves 0.
    SetGems(offer.price);
    StartMain();
    OpenShop();
    Tap(RowButton(offer.title(23)));
    h().frame();
    EXPECT_TRUE(offer.allOpen());
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 0) << "every gem may be spent";
    EXPECT_EQ(offer.reports(), 3);
}

// The offer's name becomes the end of each test's name, such as "balls", so a single offer can be
// picked with a filter. GoogleTest allows only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(Offers, ShopPurchaseTest, ::testing::ValuesIn(kOffers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopPopupTest, PlayOpensThePromotedGamesStorePage) {
    // With nothing left to unlock, the promoted game is the only row, so the first button found
    // must be its own.
    Lock(24, 24);
    StartMain();
    OpenShop();
    const std::vector<ScrollButtonLayer*> buttons = RowButtons();
    ASSERT_EQ(buttons.size(), 1u);
    Tap(buttons.front());
    // The host records the calls made to it, so the test can read which page was asked for.
    const auto calls = h().host().calls("OpenURL");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_FALSE(calls.front().args.empty());
    // The expected page comes from the configuration, so changing it there needs no change here.
    // std::get throws if the recorded argument is not a string.
    EXPECT_EQ(std::get<std::string>(calls.front().args.front()), GameConfig::Get().String("store.promoted_game_page"));
    EXPECT_NE(GameConfig::Get().String("store.promoted_game_page"), "");
}

// ---- closing ---------------------------------------------------------------------------------------

TEST_F(ShopPopupTest, ClosingKeepsTheListFlagForThreeTenthsOfASecond) {
    Lock(1, 1);
    StartMain();
    OpenShop();
    engine::Node* close = nullptr;
    for (engine::Node* node : h().findAll([](engine::Node* n) { return dynamic_cast<engine::MenuItemImage*>(n); }))
        if (IsUnder(node, Frame()) && !dynamic_cast<ScrollButtonLayer*>(node)) close = node;
    ASSERT_NE(close, nullptr);
    const int buttonSounds = h().effectsPlayed("btn.mp3");
    Tap(close);
    EXPECT_EQ(Frame(), nullptr);
    EXPECT_EQ(h().effectsPlayed("btn.mp3"), buttonSounds + 1);
    GameHelper* helper = GameHelper::getInstance();
    // Stops inside the 0.3 s window, where the frame has gone but the flag still stands.
    h().advance(0.25);
    EXPECT_TRUE(helper->bListPopupOpen) << "the closing tap cannot reach a main button";
    // Tapped while the flag is still set, the Friends button must not bring up a frame with the
    // shop's tag.
    Tap(main()->pFriendBtn);
    h().frame();
    EXPECT_EQ(main()->getChildByTag(kTagFrame), nullptr);
    // Together with the 0.25 s above this makes at least 0.35 s since closing, past the delay.
    h().advance(0.1);
    EXPECT_FALSE(helper->bListPopupOpen);
}

TEST_F(ShopPopupTest, TheBackKeyClosesTheShop) {
    Lock(1, 1);
    StartMain();
    OpenShop();
    h().back();
    h().frame();
    EXPECT_EQ(Frame(), nullptr);
    // The manager's own pointer has to be cleared along with the node, or later calls would reach
    // for a frame that no longer exists.
    EXPECT_EQ(MoneyManager::getInstance()->pShopBg, nullptr);
    h().advance(0.4);
    EXPECT_FALSE(GameHelper::getInstance()->bListPopupOpen);
}

TEST_F(ShopPopupTest, TheShopOutlivesNoSceneThatGoesAwayUnderIt) {
    Lock(1, 1);
    // Enough for the 690 gems the 23 locked balls cost, so the direct purchase below is not
    // refused for lack of gems.
    SetGems(1000);
    StartMain();
    OpenShop();
    StartMain();   // a new main scene replaces the one the shop is on
    h().advance(0.5);
    MoneyManager* money = MoneyManager::getInstance();
    // Called on the manager directly, since there is no shop button left to tap.
    money->BuyAllBall(nullptr);   // a purchase with no shop to close says nothing
    EXPECT_TRUE(GameBallManager::getInstance()->IsOpenBallAll());
    EXPECT_EQ(main()->getChildByTag(PopupKit::kTagKitPopup), nullptr);
    // Closing with no shop up must still reset the flag; the check follows without advancing time,
    // so a delayed reset would fail it.
    money->CloseShopListPopup(nullptr);
    EXPECT_FALSE(GameHelper::getInstance()->bListPopupOpen) << "no scene to wait on: cleared at once";
    EXPECT_EQ(money->pShopBg, nullptr);

    OpenShop();
    // The balls were bought above, so their row is missing here. That the shop opens at all shows
    // that the earlier one left no state blocking it.
    EXPECT_EQ(RowButtons().size(), 2u) << "the pairs and the promoted game";
}

TEST_F(ShopPopupTest, ClosingFreesTheRowImagesAndKeepsWhatTheSceneShows) {
    Lock(1, 1);
    StartMain();
    OpenShop();
    engine::TextureCache& textures = engine::TextureCache::shared();
    // Confirms that the row image was loaded to begin with; otherwise finding it gone afterwards
    // would prove nothing.
    ASSERT_NE(textures.getTextureForKey("Popup_4_Bg2.png"), nullptr);
    // The cache is examined straight after this call with no frame in between, so the images have
    // to be released during the close itself.
    MoneyManager::getInstance()->CloseShopListPopup(nullptr);
    for (const char* image : {"Popup_4_Bg2.png", "Popup_4_Bg.png", "Popup_4_Ballsicon.png", "Popup_4_JajuBt.png",
                              "farhollow103.png", "farhollow_undead3.png", "Popup_1_OrangeBt.png"})
        EXPECT_EQ(textures.getTextureForKey(image), nullptr) << image;
    for (engine::Node* node : h().findAll([](engine::Node* n) { return dynamic_cast<engine::Sprite*>(n); })) {
        auto* sprite = static_cast<engine::Sprite*>(node);
        // Sprites without a texture, or with one that has no path, cannot be looked up by path and
        // are passed over.
        if (!sprite->getTexture() || sprite->getTexture()->getPath().empty()) continue;
        // Compares the pointer and not just its presence: a cache that had dropped the image and
        // loaded it again would hold a second copy.
        EXPECT_EQ(textures.getTextureForKey(sprite->getTexture()->getPath()), sprite->getTexture())
            << sprite->getTexture()->getPath();
    }
}

// ---- modal -----------------------------------------------------------------------------------------

TEST_F(ShopPopupTest, NothingUnderTheOpenShopTakesATouch) {
    Lock(1, 1);
    // A small known balance, compared again after all the taps so that any spending shows up.
    SetGems(3);
    StartMain();
    // Collected before the shop opens, so the list holds only what will lie beneath it and none of
    // the shop's own buttons.
    const auto under = h().findAll([](engine::Node* n) { return dynamic_cast<engine::MenuItemImage*>(n); });
    ASSERT_GE(under.size(), 8u) << "the main buttons and the top bar";
    engine::EventDispatcher& events = *h().director().getEventDispatcher();
    const auto pressedNow = [&](engine::Node* item) {
        events.dispatchTouchBegan(700, Middle(item));
        const bool pressed = static_cast<engine::MenuItemImage*>(item)->isSelected();
        // Cancelled instead of ended, so asking whether an item reacts does not trigger its
        // action.
        events.dispatchTouchCancelled(700, Middle(item));
        return pressed;
    };
    int pressable = 0;
    // The baseline: the same touches must work while the shop is closed. Without it, the checks
    // that nothing is pressed later could pass just because the touches missed.
    for (engine::Node* item : under) pressable += pressedNow(item) ? 1 : 0;
    ASSERT_GE(pressable, 8) << "with the shop closed the same touches press them";

    OpenShop();
    // the flag alone would keep the main buttons still: without it only the shop stands between
    GameHelper::getInstance()->bListPopupOpen = false;
    for (engine::Node* item : under) {
        SCOPED_TRACE(item->getParent() ? item->getParent()->getTag() : -1);
        EXPECT_FALSE(pressedNow(item));
        // A complete tap as well, as an action could fire on release even though no highlight was
        // seen. The checks after the loop look for what such actions would leave behind.
        h().tap(Middle(item));
    }
    h().frame();
    EXPECT_FALSE(GameBallManager::getInstance()->pGameBallData->bBallShield) << "the shield was not bought";
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 3);
    EXPECT_NE(main(), nullptr) << "no run started";
    EXPECT_NE(Frame(), nullptr);
    EXPECT_EQ(main()->nListKind, Main::kListShop);
}

// ---- how it looks ----------------------------------------------------------------------------------

std::string ShotPath(const std::string& name) {
    const char* dir = std::getenv("QUORVEL_SHOT_DIR");
    // An unset or empty variable falls back to the test temp directory. No slash is added there,
    // because TempDir already ends with a separator.
    return (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + name;
}

class ShopShotTest : public ShopPopupTest, public ::testing::WithParamInterface<const char*> {
protected:
    // Replaces the English boot of the base fixture, so the game is launched once, in the language
    // under test.
    void SetUp() override { Boot(GetParam()); }
};

TEST_P(ShopShotTest, TheShopDrawsOverTheMainScene) {
    Lock(1, 4);
    // Far below the 690 asked for 23 balls, so the tap further down brings up the refusal.
    SetGems(25);
    StartMain();
    OpenShop();
    const std::string path = ShotPath(std::string("shop_") + GetParam() + ".png");
    ASSERT_TRUE(h().screenshot(path));
    // A floor on the file size catches an empty or nearly blank picture. The image is not compared
    // with a reference, so its look has to be judged by eye.
    EXPECT_GT(std::filesystem::file_size(path), 10000u);

    // and the refusal in front of it
    Tap(RowButton(BallTitle(23)));
    // Gives the message time to appear in full before the second picture.
    h().advance(0.5);
    const std::string refused = ShotPath(std::string("shop_need_gem_") + GetParam() + ".png");
    ASSERT_TRUE(h().screenshot(refused));
    EXPECT_GT(std::filesystem::file_size(refused), 10000u);
}

// The language ends up in both the test name and the file names, such as shop_en.png and
// shop_ko.png, so the runs do not overwrite each other's pictures.
INSTANTIATE_TEST_SUITE_P(Languages, ShopShotTest, ::testing::Values("en", "ko"),
                         [](const auto& info) { return std::string(info.param); });

} // namespace
