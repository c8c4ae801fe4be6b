// Every open panel takes every touch: a tap on anything under it — the main buttons, the top bar,
// the free-gem video, the shield — fires nothing, whatever kind of panel it is.
#include "ui/front/FrontHarness.h"

#include "data/GameBallData.h"
#include "data/GameHelperData.h"
#include "data/GameHeroData.h"
#include "data/MoneyData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "host/DesktopHost.h"
#include "state/GameBallManager.h"
#include "state/GameHeroManager.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// One row per way of opening a panel. Several rows share a tag, so the name is what tells them
// apart: it ends up in the test's name and must be unique, made of letters, digits and underscores
// only.
struct PanelCase {
    const char* name;
    int tag;                                            // the panel's node on the main layer
    // Must put the panel on the given layer before it returns, because the test looks the tag up
    // straight after the call, with no frame in between.
    std::function<void(Main*)> open;
};

// GoogleTest prints a parameter through this operator when a case fails; without it the message
// would show the struct's raw bytes. It has to stay in the namespace of PanelCase to be found.
std::ostream& operator<<(std::ostream& out, const PanelCase& c) { return out << c.name; }

// The select popup takes its ok button from the caller. The callback is empty, so the button
// itself can change none of the state the test compares.
engine::MenuItemImage* MakeOk() {
    return PopupKit::MakeButton("Violet_Btn.png", "Violet_Btn_t.png", [](engine::Ref*) {});
}

// The table is built during static initialization, before a harness exists. The lambdas put off
// getInstance() and MakeOk() until a running test calls open.
const PanelCase kPanels[] = {
    {"settings", PopupKit::kTagSetting, [](Main* m) { GameHelper::getInstance()->SettingPopup(m); }},
    {"pause", PopupKit::kTagPause, [](Main* m) { GameHelper::getInstance()->PausePopup(m, false); }},
    {"finish", PopupKit::kTagPause, [](Main* m) { GameHelper::getInstance()->PausePopup(m, true); }},
    {"notify", PopupKit::kTagKitPopup, [](Main* m) { GameHelper::getInstance()->NotifyPopup(m, "hello", false); }},
    {"select", PopupKit::kTagKitPopup,
     [](Main* m) { GameHelper::getInstance()->SelectPopup(m, "hello", true, MakeOk(), nullptr); }},
    {"share_nudge", PopupKit::kTagKitPopup,
     [](Main* m) { GameHelper::getInstance()->ShareScreenNudgePopup(m, false); }},
    {"hero_buy_nudge", PopupKit::kTagKitPopup, [](Main* m) { GameHelper::getInstance()->HeroBuyNudge(m, false); }},
    {"review_nudge", PopupKit::kTagKitPopup, [](Main* m) { GameHelper::getInstance()->ReviewNudgePopup(m); }},
    {"shop_nudge", PopupKit::kTagKitPopup, [](Main* m) { GameHelper::getInstance()->ShopNudgePopup(m); }},
};

// Takes two opposite corners to world space and sorts them, so a mirrored node still gets a
// positive size: corners (100, 40) and (60, 80) give x 60, y 40, width 40, height 40. Only two
// corners are read, so it is meant for nodes that are not rotated.
engine::Rect WorldBox(const engine::Node* node) {
    const engine::Size size = node->getContentSize();
    const engine::Vec2 a = node->convertToWorldSpace({0, 0});
    const engine::Vec2 b = node->convertToWorldSpace({size.width, size.height});
    return engine::Rect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y));
}

engine::Vec2 Middle(const engine::Rect& box) { return {box.getMidX(), box.getMidY()}; }

// The TEST_F below shares this fixture and has no parameter, so SetUp and the helpers must not
// call GetParam(); only the TEST_P body may.
class ModalPanelTest : public ::testing::TestWithParam<PanelCase> {
protected:
    // a main scene with nothing in front, three gems for the shield and the free-gem video ready
    void SetUp() override {
        f.profile().nGameCount = 3;
        f.profile().nGuideNum = 9;
        MoneyManager::getInstance()->pMoneyData->nCoin = 0;
        // Exactly what the shield costs, so a tap that got through to it would show as a drop from
        // 3 to 0.
        MoneyManager::getInstance()->pMoneyData->nCash = 3;
        GameHeroManager::getInstance()->pGameHeroData->nAutoCoin = 0;
        f.startMain();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use f.main()
        // without a null check.
        ASSERT_NE(f.main(), nullptr);
    }

    // the middle of every button a player can see, anywhere in the scene
    std::vector<engine::Vec2> ButtonPoints(const std::vector<engine::Rect>& except = {}) {
        // Plain coordinates, not nodes, so they can still be tapped after a panel has been opened
        // over the buttons.
        std::vector<engine::Vec2> points;
        for (engine::Node* node : f.h().findAll([](engine::Node* n) { return dynamic_cast<engine::MenuItemImage*>(n); })) {
            const engine::Vec2 at = Middle(WorldBox(node));
            bool excluded = false;
            // Only the middle counts: a button partly covered by a box is kept as long as its
            // middle lies outside. With the default empty list every button is kept.
            for (const engine::Rect& box : except) excluded = excluded || box.containsPoint(at);
            if (!excluded) points.push_back(at);
        }
        return points;
    }

    // the panel's own buttons: a tap there is meant for the panel
    std::vector<engine::Rect> OwnButtons(engine::Node* panel) {
        std::vector<engine::Rect> boxes;
        // A std::function captured by reference, so that the lambda can call itself for each
        // child. The walk starts at the panel node and goes down to any depth.
        std::function<void(engine::Node*)> walk = [&](engine::Node* n) {
            if (dynamic_cast<engine::MenuItemImage*>(n)) boxes.push_back(WorldBox(n));
            for (engine::Node* child : n->getChildren()) walk(child);
        };
        walk(panel);
        return boxes;
    }

    FrontHarness f{"US"};
};

TEST_F(ModalPanelTest, WithNothingOpenTheSameTapsReachTheButtons) {
    // the taps below are real: here, with no panel, the shield tap buys the shield
    engine::Label* caption = f.h().findLabel(PopupKit::Text("shield_desc", "Shield"));
    ASSERT_NE(caption, nullptr);
    // The caption only serves to find the button; its parent is the node whose middle gets tapped.
    f.h().tap(Middle(WorldBox(caption->getParent())));
    f.h().frame();
    EXPECT_TRUE(GameBallManager::getInstance()->pGameBallData->bBallShield);
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 0);
}

TEST_P(ModalPanelTest, TapsUnderTheOpenPanelFireNothing) {
    // Collected before the panel opens, so the panel's own buttons are not among the points.
    const std::vector<engine::Vec2> under = ButtonPoints();
    // Without a minimum here the test would pass on a scene with no buttons, having tapped
    // nothing.
    ASSERT_GE(under.size(), 8u) << "the main buttons and the top bar";

    Main* main = f.main();
    GetParam().open(main);
    engine::Node* panel = main->getChildByTag(GetParam().tag);
    ASSERT_NE(panel, nullptr);
    const std::vector<engine::Rect> own = OwnButtons(panel);
    // Read after opening, since a panel may pause the game itself; what matters is that the taps
    // do not change it.
    const bool paused = engine::Director::getInstance()->isPaused();

    // Both counts are taken once the panel is up, so a sound or host call made by opening it is
    // not blamed on the taps.
    const std::size_t sounds = f.h().sounds().size();
    const std::size_t calls = f.h().host().journal().all().size();
    int tapped = 0;
    for (const engine::Vec2& at : under) {
        bool onPanelButton = false;
        for (const engine::Rect& box : own) onPanelButton = onPanelButton || box.containsPoint(at);
        if (onPanelButton) continue;
        f.h().tap(at);
        ++tapped;
    }
    // Gives a reaction that takes a few frames time to show before the state is compared.
    f.h().advance(0.1);
    // Points that fall on the panel's own buttons were skipped, so this makes sure enough real
    // taps were left.
    ASSERT_GE(tapped, 6);

    EXPECT_EQ(f.main(), main) << "no run started, no scene replaced";
    EXPECT_EQ(main->getChildByTag(GetParam().tag), panel) << "the panel is still the one open";
    EXPECT_EQ(f.h().sounds().size(), sounds) << "no button under it played its sound";
    EXPECT_EQ(f.h().host().journal().all().size(), calls) << "no video, share, rank or page asked of the host";
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 3);
    EXPECT_FALSE(GameBallManager::getInstance()->pGameBallData->bBallShield);
    EXPECT_EQ(main->nListKind, Main::kListNone);
    EXPECT_EQ(engine::Director::getInstance()->isPaused(), paused);
    int panels = 0;
    // getChildByTag hands back a single node and could hide a duplicate, so the direct children
    // are counted. Each adds at most 1: a settings panel built over the pause panel would give 2.
    for (engine::Node* child : main->getChildren())
        panels += child->getTag() == PopupKit::kTagSetting || child->getTag() == PopupKit::kTagPause ||
                  child->getTag() == PopupKit::kTagKitPopup;
    EXPECT_EQ(panels, 1) << "no second panel built under the first";
}

INSTANTIATE_TEST_SUITE_P(Panels, ModalPanelTest, ::testing::ValuesIn(kPanels),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
