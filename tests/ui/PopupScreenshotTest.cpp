// Every popup drawn by the real headless game, saved as a PNG for a look (under the build's
// "screens" folder).
#include "UiButtons.h"

#include "support/GameHarness.h"
#include "support/PngFile.h"

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "ui/GameHelper.h"
#include "ui/TopLayer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

// Puts the picture in a folder beside the assets folder: with assets in build/assets, the name
// "toast" gives build/screens/toast.png. The folder is made when it is missing, and an existing
// one is kept.
std::string ScreenPath(const std::string& name) {
    const std::filesystem::path folder = std::filesystem::path(QUORVEL_ASSET_DIR).parent_path() / "screens";
    std::filesystem::create_directories(folder);
    return (folder / (name + ".png")).string();
}

// One row of the table: the name is both the trace text and the file name, and open receives the
// running scene.
struct Shot {
    const char* name;
    int tag;                                    // the popup's node on the scene
    std::function<void(engine::Node*)> open;
};

// One launched game serves all the shots, so each pass has to undo what its popup changed before
// the next one opens.
TEST(PopupScreenshotTest, EveryPopupDrawsOverTheScene) {
    GameHarness h({.language = "en", .country = "DE", .seed = 7});
    h.launch();
    h.advance(0.5);
    GameHelper* helper = GameHelper::getInstance();
    const std::vector<Shot> shots = {
        {"toast", 7, [&](engine::Node* on) { helper->ToastPopup(on, "Thanks for sharing! +10 gems", 5); }},
        {"notify", 6, [&](engine::Node* on) { helper->NotifyPopup(on, "Not enough coins to buy this friend.", false); }},
        {"settings", 4, [&](engine::Node* on) { helper->SettingPopup(on); }},
        {"pause", 5, [&](engine::Node* on) { helper->PausePopup(on, false); }},
        {"quit", 5, [&](engine::Node* on) { helper->PausePopup(on, true); }},
        {"revive", 6, [&](engine::Node* on) { helper->RebornPopup(on, false); }},
        {"share_nudge", 6, [&](engine::Node* on) { helper->ShareScreenNudgePopup(on, false); }},
        {"hero_buy_nudge", 6, [&](engine::Node* on) { helper->HeroBuyNudge(on, false); }},
        {"review_nudge", 6, [&](engine::Node* on) { helper->ReviewNudgePopup(on); }},
        {"shop_nudge", 6, [&](engine::Node* on) { helper->ShopNudgePopup(on); }},
    };
    for (const Shot& shot : shots) {
        SCOPED_TRACE(shot.name);
        engine::Scene* scene = h.runningScene();
        ASSERT_NE(scene, nullptr);
        helper->bInMain = true;
        TopLayer* bar = TopLayer::create();
        scene->addChild(bar, 7000);
        bar->Show_TopMenu(true);
        // With both scene pointers empty, the popups land on the scene handed to them, which is
        // where the tag is looked up below.
        helper->pMainScene = nullptr;
        helper->pGameScene = nullptr;

        shot.open(scene);
        h.advance(0.5);
        EXPECT_NE(scene->getChildByTag(shot.tag), nullptr);
        const std::string path = ScreenPath(shot.name);
        ASSERT_TRUE(h.screenshot(path));
        // Reading the size back shows that a PNG with a real width was written. How the popup
        // looks is not compared; that is left to whoever opens the file.
        const std::optional<PngSize> size = ReadPngSize(path);
        ASSERT_TRUE(size.has_value());
        EXPECT_GT(size->width, 0);

        // close it again for the next one
        for (int tag : {4, 5, 6, 7}) helper->CheckTagShowing(scene, tag);
        // The popup nodes were taken off without pressing their buttons, so the flags and the
        // pause that opening them set are put back by hand. A flag left set could keep the next
        // popup from opening.
        bar->removeFromParent();
        helper->bPopupOpen = false;
        helper->bPausePopup = false;
        helper->bReviveVideoPending = false;
        engine::Director::getInstance()->resume();
    }
}

} // namespace
