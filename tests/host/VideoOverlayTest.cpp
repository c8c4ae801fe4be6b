// The desktop host's rewarded video as the player sees it: a dark screen over the running game with
// the seconds left, taking every touch and key while it plays, gone when it has played, whatever the
// engine and the scenes do meanwhile.
#include "support/GameHarness.h"

#include "data/GameHelperData.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/DesktopHost.h"
#include "host/HostVideoOverlay.h"
#include "state/MoneyManager.h"
#include "ui/GameHelper.h"
#include "ui/front/Main.h"
#include "ui/PopupKit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {

class VideoOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launch();
        GameHelperData& profile = *GameHelper::getInstance()->pGameHelperData;
        profile.nGameCount = 3;   // no start guide, no pointer in front
        profile.nGuideNum = 9;
        engine::Director::getInstance()->replaceScene(Main::createScene());
        h.frame();
    }

    engine::Vec2 Middle(const std::string& image) {
        engine::Node* node = h.findSprite(image);
        EXPECT_NE(node, nullptr) << image;
        if (!node) return {};
        return node->convertToWorldSpace({node->getContentSize().width / 2, node->getContentSize().height / 2});
    }

    // the number the overlay shows, or empty
    std::string SecondsShown() {
        engine::Node* overlay = ShownVideoOverlay();
        auto* label = overlay ? dynamic_cast<engine::Label*>(overlay->getChildByName("seconds")) : nullptr;
        return label ? label->getString() : std::string();
    }

    Main* MainLayer() { return GameHelper::getInstance()->pMainScene; }

    GameHarness h{{.language = "en", .country = "US", .seed = 7}};
};

bool Near(engine::Color4B a, engine::Color4B b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

TEST_F(VideoOverlayTest, TheFreeGemVideoDarkensTheScreenCountsDownAndTakesEveryTouchAndKey) {
    const engine::Vec2 freeGem = Middle("Intro_Video_Bt.png");
    const engine::Vec2 start = Middle("Intro_Mid_Start_Bt.png");
    const int gems = MoneyManager::getInstance()->GetCash();
    h.tap(freeGem);
    h.frame();
    ASSERT_NE(ShownVideoOverlay(), nullptr) << "the video is in front";
    EXPECT_EQ(SecondsShown(), "3");

    // the screenshot: the main scene is gone under a dark screen; only the count and its bar are bright
    const ScreenPixels frame = h.pixels();
    const engine::Color4B dark = frame.at(5, 5);
    EXPECT_LT(dark.r + dark.g + dark.b, 60) << "a dark screen";
    int bright = 0;
    for (float y = 5; y < 700; y += 10)
        for (float x = 5; x < 394; x += 10) {
            const engine::Color4B seen = frame.at(x, y);
            const bool band = y > 250 && y < 420;   // the seconds, the bar and the caption
            if (!band) {
                EXPECT_TRUE(Near(seen, dark)) << "at " << x << ", " << y << " the game shows through";
            }
            bright += band && seen.r + seen.g + seen.b > 400;
        }
    EXPECT_GT(bright, 0) << "the seconds and the bar show";

    // taps and keys go nowhere: no second video asked, no toast, no run, no quit panel
    h.tap(freeGem);
    h.tap(start);
    h.back();
    h.frame();
    EXPECT_EQ(h.host().calls("HasVideoAd").size(), 1u);
    ASSERT_NE(MainLayer(), nullptr) << "Start did not reach the scene";
    EXPECT_EQ(MainLayer()->getChildByTag(PopupKit::kTagToast), nullptr);
    EXPECT_EQ(MainLayer()->getChildByTag(PopupKit::kTagPause), nullptr);

    h.advance(1.0);
    EXPECT_EQ(SecondsShown(), "2");
    h.advance(1.0);
    EXPECT_EQ(SecondsShown(), "1");
    h.advance(1.0);
    EXPECT_EQ(ShownVideoOverlay(), nullptr) << "gone once it has played";
    h.advance(1.0);
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), gems + 10);
    EXPECT_NE(MainLayer()->getChildByTag(PopupKit::kTagKitPopup), nullptr) << "the reward's notice";
}

TEST_F(VideoOverlayTest, ItCountsDownOverAPausedEngineAndStaysInFrontOfANewScene) {
    h.tap(Middle("Intro_Video_Bt.png"));
    h.frame();
    ASSERT_NE(ShownVideoOverlay(), nullptr);

    engine::Director::getInstance()->pause();
    h.advance(1.0);
    EXPECT_EQ(SecondsShown(), "2") << "a paused game does not stop the video";

    engine::Director::getInstance()->replaceScene(Main::createScene());
    h.frame();
    EXPECT_NE(ShownVideoOverlay(), nullptr) << "in front of the new scene";
    EXPECT_EQ(ShownVideoOverlay()->getParent(), h.runningScene());

    h.advance(2.1);
    EXPECT_EQ(ShownVideoOverlay(), nullptr);
    engine::Director::getInstance()->resume();
}

} // namespace
