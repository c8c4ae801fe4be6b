// The top bar and the settings panel driven by taps through the real headless game.
#include "support/GameHarness.h"

#include "data/GameHelperData.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/Scene.h"
#include "ui/GameHelper.h"
#include "ui/TopLayer.h"

#include <gtest/gtest.h>

namespace {

engine::Vec2 CentreOnScreen(const engine::Node* node) {
    return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
}

TEST(TopBarSceneTest, TappingSettingsThenSoundThenOkTogglesSoundAndClosesThePanel) {
    GameHarness h({.language = "en", .country = "DE", .seed = 7});
    h.launch();
    h.advance(0.5);
    GameHelper* helper = GameHelper::getInstance();
    helper->bInMain = true;
    TopLayer* bar = TopLayer::create();
    h.runningScene()->addChild(bar, 7000);
    bar->Show_TopMenu(true);
    h.advance(0.1);

    // the settings button is the top-right corner: 3 units in from both edges
    h.tap({394 - 3 - 10, 700 - 3 - 10});
    h.advance(0.1);
    engine::Node* panel = h.runningScene()->getChildByTag(4);
    ASSERT_NE(panel, nullptr) << "the settings button did not open the panel";
    ASSERT_NE(helper->pSoundButton, nullptr);

    h.tap(CentreOnScreen(helper->pSoundButton));
    h.advance(0.1);
    EXPECT_FALSE(helper->pGameHelperData->bSound);

    h.tap({394 / 2.0f, 327 + 10});   // the OK button's row, centred
    h.advance(0.1);
    EXPECT_EQ(h.runningScene()->getChildByTag(4), nullptr);
    EXPECT_FALSE(helper->bPopupOpen);
}

} // namespace
