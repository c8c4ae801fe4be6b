// What the ball and stage lists have in common on the main scene: they open from their buttons
// and close by Back or by their close button, freeing the images they loaded; while one is open no
// tap reaches the scene under it; every text sits inside its block and its button, in English and
// Korean (a screenshot of each for a look, under $QUORVEL_SHOT_DIR when set).
#include "BallStageListScene.h"

#include "data/GameBallData.h"
#include "engine/scene/TextureCache.h"
#include "host/DesktopHost.h"
#include "state/GameBallManager.h"
#include "state/GameStageManager.h"
#include "support/PngFile.h"
#include "ui/PopupKit.h"
#include "ui/lists/ScrollButtonLayer.h"

#include <cstdlib>

namespace {

using S = BallStageListScene;

// What differs between the two lists; the tests below are written once and run for each row.
struct ListCase {
    const char* name;
    // A pointer to member names the button without needing a Main, so the same row still works
    // after the scene has been replaced.
    engine::MenuItemImage* Main::*button;
    Main::ListKind kind;
    const char* blockImage;             // the block background, loaded by this list alone
    // A function and not a stored pointer, because the table is built before any list exists and
    // the layer changes with each opening. It has to be called while the list is open.
    std::function<engine::Node*()> container;
};

// Lets GoogleTest print the case by name in a failure message.
std::ostream& operator<<(std::ostream& out, const ListCase& c) { return out << c.name; }

const ListCase kLists[] = {
    {"Balls", &Main::pBallBtn, Main::kListBalls, "Popup_2_Bg.png",
     [] { return static_cast<engine::Node*>(GameBallManager::getInstance()->pListLayer); }},
    {"Stages", &Main::pStageBtn, Main::kListStages, "Popup_3_Bg.png",
     [] { return static_cast<engine::Node*>(GameStageManager::getInstance()->pListLayer); }},
};

// the frame's own buttons: its close button and the buttons of the list
std::vector<engine::Rect> OwnButtons(engine::Node* frame) {
    std::vector<engine::Rect> boxes;
    for (engine::MenuItemImage* item : S::under<engine::MenuItemImage>(frame)) boxes.push_back(S::worldBox(item));
    return boxes;
}

// Each edge may stick out by half a unit, which absorbs rounding in the world transforms. For an
// outer box from 100 to 200, an inner one from 99.6 to 200.4 passes and one starting at 99.4 does
// not.
bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 0.5f;
    return inner.getMinX() >= outer.getMinX() - kSlack && inner.getMaxX() <= outer.getMaxX() + kSlack &&
           inner.getMinY() >= outer.getMinY() - kSlack && inner.getMaxY() <= outer.getMaxY() + kSlack;
}

// Holds no state: every test builds its own scene, because they need different starting values and
// the first one needs two in a row.
class ListPopups : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListPopups, BackAndTheCloseButtonEachCloseItAndFreeItsImages) {
    for (const bool byBack : {true, false}) {
        SCOPED_TRACE(byBack ? "Back" : "close button");
        S s(3);
        s.open(GetParam().button);
        ASSERT_NE(s.frame(), nullptr);
        EXPECT_TRUE(GameHelper::getInstance()->bListPopupOpen);
        EXPECT_EQ(s.main()->nListKind, GetParam().kind);
        // Proves the image was loaded by now, so that finding it gone after closing means
        // something.
        EXPECT_NE(engine::TextureCache::shared().getTextureForKey(GetParam().blockImage), nullptr);
        // Counted after the list has opened, so the click of the main button is left out and
        // closing must add exactly one.
        const int clicks = s.h.effectsPlayed("btn.mp3");

        if (byBack) {
            s.h.back();
        } else {
            // The list's own buttons are ScrollButtonLayer items, so the one item in the frame
            // that is not must be the close button.
            const auto close = S::under<engine::MenuItemImage>(s.frame(), [](engine::MenuItemImage* item) {
                return dynamic_cast<ScrollButtonLayer*>(item) == nullptr;
            });
            ASSERT_EQ(close.size(), 1u);
            s.tapNode(close.front());
        }
        s.h.frame();
        EXPECT_EQ(s.frame(), nullptr);
        EXPECT_FALSE(GameHelper::getInstance()->bListPopupOpen);
        EXPECT_EQ(s.h.effectsPlayed("btn.mp3"), clicks + 1);
        EXPECT_EQ(engine::TextureCache::shared().getTextureForKey(GetParam().blockImage), nullptr)
            << "closing frees what only the list showed";
        // Closing may take away only the list; the scene's own nodes have to stay.
        EXPECT_NE(s.main()->getChildByTag(Main::kTagMidGround), nullptr);

        // the main buttons answer again
        s.open(GetParam().button);
        EXPECT_NE(s.frame(), nullptr);
    }
}

TEST_P(ListPopups, NoTapAroundOrUnderTheListReachesTheSceneBeneath) {
    S s(3, 3);
    s.open(GetParam().button);
    engine::Node* frame = s.frame();
    ASSERT_NE(frame, nullptr);
    // Here the points are gathered with the list already open, so its buttons turn up in the
    // search and are filtered out by these boxes. A scene button whose middle lies behind one of
    // them is dropped as well.
    const std::vector<engine::Rect> own = OwnButtons(frame);

    // every button of the scene a player could aim at, the top bar's among them
    std::vector<engine::Vec2> under;
    for (engine::MenuItemImage* item : S::under<engine::MenuItemImage>(s.h.runningScene())) {
        const engine::Vec2 at = S::middle(item);
        bool mine = false;
        for (const engine::Rect& box : own) mine = mine || box.containsPoint(at);
        if (!mine) under.push_back(at);
    }
    ASSERT_GE(under.size(), 8u);
    const engine::Rect list = GameHelper::getInstance()->rectScroll;
    int outside = 0;
    // Adds 1 for each point off the scroll area: of 9 points with 5 inside it, outside is 4.
    for (const engine::Vec2& at : under) outside += list.containsPoint(at) ? 0 : 1;
    ASSERT_GE(outside, 3) << "some taps land off the list, on the frame and beside it";

    // Both counts start after the opening click, so only the taps below can raise them.
    const std::size_t sounds = s.h.sounds().size();
    const std::size_t calls = s.h.host().journal().all().size();
    for (const engine::Vec2& at : under) s.h.tap(at);
    s.h.advance(0.1);

    // Compares the node itself, so a list that was closed and opened again would not pass as the
    // same one.
    EXPECT_EQ(s.frame(), frame) << "still the list in front";
    EXPECT_EQ(s.main()->nListKind, GetParam().kind);
    EXPECT_EQ(s.h.sounds().size(), sounds) << "no button under it played its sound";
    EXPECT_EQ(s.h.host().journal().all().size(), calls) << "no video, share, rank or page asked of the host";
    EXPECT_EQ(s.main()->getChildByTag(PopupKit::kTagKitPopup), nullptr);
    EXPECT_EQ(s.main()->getChildByTag(PopupKit::kTagSetting), nullptr);
    EXPECT_EQ(MoneyManager::getInstance()->GetCash(), 3);
    EXPECT_FALSE(GameBallManager::getInstance()->pGameBallData->bBallShield);
}

TEST_P(ListPopups, OpenedOnNoNodeItLeavesTheMainButtonsLive) {
    S s(3);
    // The two lists open through different managers, so the direct call with a null parent is
    // picked by kind.
    if (GetParam().kind == Main::kListBalls)
        GameBallManager::getInstance()->ShowBallListPopup(nullptr);
    else
        GameStageManager::getInstance()->ShowStageListPopup(nullptr);
    EXPECT_FALSE(GameHelper::getInstance()->bListPopupOpen);
    // A normal opening afterwards shows that the refused call left nothing behind that blocks the
    // button.
    s.open(GetParam().button);
    EXPECT_NE(s.frame(), nullptr);
}

TEST_P(ListPopups, ASceneReplacedUnderTheOpenListLeavesAListThatWorksOnTheNextOne) {
    S s(3, 0);
    s.open(GetParam().button);
    ASSERT_NE(s.frame(), nullptr);
    // The list is still open here and nobody closes it, so its frame and its images have to go
    // together with the old scene.
    engine::Director::getInstance()->replaceScene(Main::createScene());
    s.h.frame();
    s.h.advance(1.0);
    EXPECT_EQ(s.frame(), nullptr);
    EXPECT_EQ(engine::TextureCache::shared().getTextureForKey(GetParam().blockImage), nullptr);

    s.open(GetParam().button);
    ASSERT_NE(s.frame(), nullptr);
    ASSERT_NE(GetParam().container(), nullptr);
    // Four blocks, one per stage. Blocks left over from the first list would raise the count.
    EXPECT_EQ(GetParam().container()->getChildrenCount(), 4u);
    // the new list answers: choosing stage 2 rebuilds its block
    if (GetParam().kind == Main::kListStages) {
        // A block's tag is the base plus its stage number, so stage 2 is found at kTagStageBlock +
        // 2.
        engine::Node* block = GetParam().container()->getChildByTag(GameStageManager::kTagStageBlock + 2);
        const auto buttons = S::under<ScrollButtonLayer>(block);
        ASSERT_EQ(buttons.size(), 1u);
        s.tapNode(buttons.front());
        EXPECT_EQ(GameStageManager::getInstance()->GetSelectedStageId(), 2);
        // The block node stays and its content is rebuilt: the chosen stage shows a mark in place
        // of its button, so the same search now finds nothing.
        EXPECT_TRUE(S::under<ScrollButtonLayer>(block).empty());
    }
    s.h.back();
    s.h.frame();
    EXPECT_EQ(s.frame(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Lists, ListPopups, ::testing::ValuesIn(kLists),
                         [](const auto& info) { return std::string(info.param.name); });

// a button of a block, or the mark that stands where the chosen stage's button would be
bool IsButton(engine::Node* node) {
    if (dynamic_cast<engine::MenuItemImage*>(node)) return true;
    const auto* sprite = dynamic_cast<engine::Sprite*>(node);
    const std::string mark = "Popup_3_SelectBt.png";
    const std::string path = sprite && sprite->getTexture() ? sprite->getTexture()->getPath() : "";
    // Compares only the end, as the path may start with folders: for a 24-character path and the
    // 20-character mark it starts at 4. The size check comes first because a shorter path would
    // make the unsigned subtraction wrap and compare() throw.
    return path.size() >= mark.size() && path.compare(path.size() - mark.size(), mark.size(), mark) == 0;
}

// Each list is paired with each language, which makes four tests.
class ListLayout : public ::testing::TestWithParam<std::tuple<ListCase, const char*>> {};

TEST_P(ListLayout, EveryTextSitsInsideItsBlockAndItsButton) {
    const auto& [list, language] = GetParam();
    S s(3, 0, language);
    s.open(list.button);
    engine::Node* container = list.container();
    ASSERT_NE(container, nullptr);

    int checked = 0;
    for (engine::Node* block : container->getChildren()) {
        for (engine::Label* label : S::under<engine::Label>(block)) {
            SCOPED_TRACE(label->getString());
            const engine::Rect box = S::worldBox(label);
            EXPECT_TRUE(Inside(box, S::worldBox(block))) << "inside its block";
            // Climbs from the label to its block and checks every button on the way, not just the
            // nearest. The loop ends because the label was found under this very block.
            for (engine::Node* up = label->getParent(); up != block; up = up->getParent())
                if (IsButton(up)) {
                    EXPECT_TRUE(Inside(box, S::worldBox(up))) << "inside its button";
                }
            ++checked;
        }
    }
    // Four blocks with at least three texts each, so an empty or half-built list cannot pass
    // unchecked.
    EXPECT_GE(checked, 4 * 3);

    const char* dir = std::getenv("QUORVEL_SHOT_DIR");
    // An unset or empty variable falls back to the temporary folder. The slash is added only to
    // the variable's value, since TempDir() brings its own: "/tmp/shots" with Balls and ko gives
    // "/tmp/shots/list_Balls_ko.png".
    const std::string path = (dir && *dir ? std::string(dir) + "/" : ::testing::TempDir()) + "list_" +
                             std::string(list.name) + "_" + language + ".png";
    ASSERT_TRUE(s.h.screenshot(path));
    // A file that was written but cannot be read back as a PNG fails here.
    EXPECT_TRUE(ReadPngSize(path).has_value());
}

INSTANTIATE_TEST_SUITE_P(Languages, ListLayout,
                         ::testing::Combine(::testing::ValuesIn(kLists), ::testing::Values("en", "ko")),
                         [](const auto& info) {
                             // List and language together keep the four names unique, such as
                             // Balls_en and Stages_ko.
                             return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param);
                         });

} // namespace
