// The scroll list widgets under a finger: a button in a list fires on a tap inside the visible
// list and never on a drag, a touch under the frame or a disabled button; a drag that starts on a
// button scrolls the list; a list leaving the screen frees the images only it used.
#include "support/GameHarness.h"

#include "engine/actions/Actions.h"
#include "engine/actions/Animate.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Animation.h"
#include "engine/scene/AnimationCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrameCache.h"
#include "engine/scene/Texture.h"
#include "engine/scene/TextureCache.h"
#include "ui/GameHelper.h"
#include "ui/lists/ScrollButtonLayer.h"
#include "ui/lists/ScrollLayer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr int kRows = 10;
constexpr float kRowHeight = 84;                 // a block of 80 and a gap of 4
const engine::Vec2 kListAt(0, 100);              // where the view sits on the scene
const engine::Size kView(394, 300);
const char* const kRowImage = "Popup_4_Bg2.png";
const char* const kButtonImage = "Popup_4_JajuBt.png";
const char* const kButtonPressed = "Popup_4_JajuBt_t.png";

// A scene holding one list of ten blocks, each with a button, scrolled to its top, as the list
// popups build it; the scroll area is published as theirs is.
class ScrollWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        h.launch();
        scene = engine::Scene::create();
        layer = engine::Layer::create();
        scene->addChild(layer);
        engine::Director::getInstance()->replaceScene(scene);
        h.frame();
        h.frame();   // the scene left behind has gone for good
        ASSERT_EQ(h.runningScene(), scene);
    }

    void BuildList() {
        container = engine::Node::create();
        container->setContentSize({380, kRows * kRowHeight});
        for (int row = 0; row < kRows; ++row) {
            engine::Sprite* block = engine::Sprite::create(kRowImage);
            ASSERT_NE(block, nullptr);
            block->setAnchorPoint({0, 0});
            block->setPosition(7, row * kRowHeight);
            ScrollButtonLayer* button = ScrollButtonLayer::buttonWithFile(
                kButtonImage, kButtonPressed, kButtonPressed, [this, row](engine::Ref* sender) {
                    fired.push_back(row);
                    senders.push_back(sender);
                });
            ASSERT_NE(button, nullptr);
            button->setTag(row);
            button->setPosition(block->getContentSize().width - button->getContentSize().width - 3, 12);
            block->addChild(button, 1000);
            container->addChild(block);
            buttons.push_back(button);
        }
        list = ScrollLayer::create();
        ASSERT_NE(list, nullptr);
        list->setAnchorPoint({0, 0});
        list->setPosition(0, 0);
        ASSERT_TRUE(list->CreateScroll(kListAt, kView, container, engine::ScrollView::Direction::VERTICAL,
                                       {0, kView.height - container->getContentSize().height}));
        GameHelper::getInstance()->rectScroll = list->GetScrollArea();
        layer->addChild(list, 3000);
        h.frame();
    }

    // the middle of a button, in world space
    engine::Vec2 Middle(const ScrollButtonLayer* button) const {
        const engine::Size size = button->getContentSize();
        return button->convertToWorldSpace({size.width / 2, size.height / 2});
    }
    // the top row's button is in full view at the list's top
    ScrollButtonLayer* TopButton() const { return buttons.back(); }

    engine::EventDispatcher& events() { return *h.director().getEventDispatcher(); }
    void Down(engine::Vec2 at) { events().dispatchTouchBegan(touchId, at); }
    void Move(engine::Vec2 to) { events().dispatchTouchMoved(touchId, to); }
    void Up(engine::Vec2 at) { events().dispatchTouchEnded(touchId++, at); }

    GameHarness h;
    engine::Scene* scene = nullptr;
    engine::Layer* layer = nullptr;
    engine::Node* container = nullptr;
    ScrollLayer* list = nullptr;
    std::vector<ScrollButtonLayer*> buttons;
    std::vector<int> fired;
    std::vector<engine::Ref*> senders;
    int touchId = 100;
};

TEST_F(ScrollWidgetsTest, TheScrollAreaIsTheVisibleListOnScreen) {
    BuildList();
    const engine::Rect area = list->GetScrollArea();
    EXPECT_FLOAT_EQ(area.origin.x, kListAt.x);
    EXPECT_FLOAT_EQ(area.origin.y, kListAt.y);
    EXPECT_FLOAT_EQ(area.size.width, kView.width);
    EXPECT_FLOAT_EQ(area.size.height, kView.height);
    // opened at the top: the last block added is the one at the top of the view
    EXPECT_TRUE(area.containsPoint(Middle(TopButton())));
    EXPECT_FALSE(area.containsPoint(Middle(buttons.front())));
}

struct DragCase {
    float distance;
    bool fires;
};

void PrintTo(const DragCase& c, std::ostream* out) { *out << c.distance << " points"; }

class ScrollButtonDragTest : public ScrollWidgetsTest, public ::testing::WithParamInterface<DragCase> {};

TEST_P(ScrollButtonDragTest, ATapFiresOnceAndADragOfMoreThanTenPointsNever) {
    BuildList();
    ScrollButtonLayer* button = TopButton();
    const engine::Vec2 start = Middle(button);
    // sideways, so the vertical list stays where it is and the button under the finger
    const engine::Vec2 end = start + engine::Vec2(-GetParam().distance, 0);
    Down(start);
    EXPECT_TRUE(button->isSelected()) << "pressed shows the selected image";
    Move(start + (end - start) * 0.5f);
    Move(end);
    EXPECT_EQ(button->isSelected(), GetParam().fires);
    Up(end);
    EXPECT_FALSE(button->isSelected());
    if (GetParam().fires) {
        ASSERT_EQ(fired, std::vector<int>{kRows - 1});
        EXPECT_EQ(senders.front(), button) << "the button is the sender";
    } else {
        EXPECT_TRUE(fired.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, ScrollButtonDragTest,
                         ::testing::Values(DragCase{0, true}, DragCase{9, true}, DragCase{10, true},
                                           DragCase{11, false}, DragCase{40, false}),
                         [](const auto& info) { return "Moved" + std::to_string(int(info.param.distance)); });

TEST_F(ScrollWidgetsTest, ADragBackToTheStartAfterMovingAwayStaysCancelled) {
    BuildList();
    ScrollButtonLayer* button = TopButton();
    const engine::Vec2 start = Middle(button);
    Down(start);
    Move(start + engine::Vec2(-30, 0));
    Move(start);
    Up(start);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ScrollWidgetsTest, ATouchBeginningOnAButtonHiddenUnderTheFrameNeverPresses) {
    BuildList();
    // the bottom rows lie below the view: drawn nowhere, but their buttons still hear touches
    ScrollButtonLayer* hidden = buttons.front();
    const engine::Vec2 at = Middle(hidden);
    ASSERT_LT(at.y, kListAt.y) << "under the frame, below the list";
    Down(at);
    EXPECT_FALSE(hidden->isSelected());
    Up(at);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ScrollWidgetsTest, ReleasingOutsideTheScrollAreaNeverFires) {
    BuildList();
    // the list scrolled so that the fourth block's button straddles the view's bottom edge
    const float edge = list->GetScrollArea().origin.y;
    ScrollButtonLayer* button = buttons[3];
    container->setPositionY(container->getPositionY() + (edge - 20) - button->convertToWorldSpace({0, 0}).y);
    const engine::Vec2 inside(Middle(button).x, edge + 4);
    const engine::Vec2 outside(Middle(button).x, edge - 4);   // 8 points away, on the button: a tap but for the edge
    Down(inside);
    ASSERT_TRUE(button->isSelected());
    Move(outside);
    Up(outside);
    EXPECT_FALSE(button->isSelected());
    EXPECT_TRUE(fired.empty());

    // the same tap inside the edge fires
    Down(inside);
    Up(inside + engine::Vec2(0, 4));
    EXPECT_EQ(fired, std::vector<int>{3});
}

TEST_F(ScrollWidgetsTest, ADisabledButtonNeitherHighlightsNorFires) {
    BuildList();
    struct Off {
        const char* how;
        void (*apply)(ScrollButtonLayer*);
    };
    const Off offs[] = {
        {"touch off", [](ScrollButtonLayer* b) { b->SetTouchEnable(false); }},
        {"item disabled", [](ScrollButtonLayer* b) { b->setEnabled(false); }},
    };
    for (const Off& off : offs) {
        SCOPED_TRACE(off.how);
        ScrollButtonLayer* button = TopButton();
        button->SetTouchEnable(true);
        button->setEnabled(true);
        off.apply(button);
        const engine::Vec2 at = Middle(button);
        Down(at);
        EXPECT_FALSE(button->isSelected());
        Up(at);
        EXPECT_TRUE(fired.empty());
    }
}

TEST_F(ScrollWidgetsTest, SwitchingTouchOffWhilePressedCancelsTheTap) {
    BuildList();
    ScrollButtonLayer* button = TopButton();
    const engine::Vec2 at = Middle(button);
    Down(at);
    button->SetTouchEnable(false);
    EXPECT_FALSE(button->isSelected());
    Up(at);
    EXPECT_TRUE(fired.empty());
}

TEST_F(ScrollWidgetsTest, ADragThatStartsOnAButtonScrollsTheList) {
    BuildList();
    ScrollButtonLayer* button = TopButton();
    const float before = container->getPositionY();
    engine::Vec2 at = Middle(button);
    Down(at);
    for (int step = 0; step < 8; ++step) {
        h.frame();
        at = at + engine::Vec2(0, 10);   // the finger pushes the list up: lower blocks come into view
        Move(at);
    }
    EXPECT_FALSE(button->isSelected());
    Up(at);
    EXPECT_TRUE(fired.empty());
    EXPECT_GT(container->getPositionY(), before + 60) << "the list followed the finger";
}

TEST_F(ScrollWidgetsTest, TheCallbackMayCloseTheListItFiredFrom) {
    BuildList();
    ScrollButtonLayer* button = TopButton();
    button->setCallback(nullptr);
    ScrollButtonLayer* closer = ScrollButtonLayer::buttonWithFile(kButtonImage, kButtonPressed, kButtonPressed,
                                                                  [this](engine::Ref*) {
                                                                      layer->removeChild(list);
                                                                      fired.push_back(-1);
                                                                  });
    ASSERT_NE(closer, nullptr);
    closer->setPosition(button->getPosition() + engine::Vec2(-120, 0));
    button->getParent()->addChild(closer, 1000);
    h.frame();
    const engine::Vec2 at = Middle(closer);
    Down(at);
    Up(at);
    EXPECT_EQ(fired, std::vector<int>{-1});
    EXPECT_EQ(layer->getChildrenCount(), 0u);
}

TEST_F(ScrollWidgetsTest, TheListsOwnListenerClaimsNoTouch) {
    BuildList();
    // a listener under the list, where the list popup's frame would claim what nothing above takes
    int underneath = 0;
    auto* below = engine::EventListenerTouchOneByOne::create();
    below->onTouchBegan = [&underneath](engine::Touch*, engine::Event*) { ++underneath; return true; };
    events().addEventListenerWithSceneGraphPriority(below, layer);
    const engine::Vec2 outsideTheView(200, kListAt.y + kView.height + 20);
    Down(outsideTheView);
    Up(outsideTheView);
    EXPECT_EQ(underneath, 1) << "a touch outside the view goes past the scroll layer";
}

// ---- the purge ------------------------------------------------------------------------------

bool Cached(const std::string& image) { return engine::TextureCache::shared().getTextureForKey(image) != nullptr; }

TEST_F(ScrollWidgetsTest, LeavingTheSceneFreesTheImagesOnlyTheListUsed) {
    engine::TextureCache& textures = engine::TextureCache::shared();
    // on screen beside the list: a still image and an animated one
    engine::Sprite* gem = engine::Sprite::create("Gem.png");
    engine::Sprite* runner = engine::Sprite::create("farhollow_man1.png");
    ASSERT_NE(gem, nullptr);
    ASSERT_NE(runner, nullptr);
    layer->addChild(gem);
    layer->addChild(runner);
    auto* walk = engine::Animation::create();
    ASSERT_TRUE(walk->addSpriteFrameWithFile("farhollow_man1.png"));
    ASSERT_TRUE(walk->addSpriteFrameWithFile("farhollow_man2.png"));
    walk->setDelayPerUnit(0.2f);
    runner->runAction(engine::RepeatForever::create(engine::Animate::create(walk)));
    engine::AnimationCache::shared().addAnimation(walk, "walk");
    auto* unused = engine::Animation::create();
    ASSERT_TRUE(unused->addSpriteFrameWithFile("farhollow_undead1.png"));
    engine::AnimationCache::shared().addAnimation(unused, "unused");
    h.frame();   // the pool lets go of what it made

    const std::size_t beforeList = textures.count();
    BuildList();
    h.advance(0.5);
    const std::size_t withList = textures.count();
    ASSERT_TRUE(Cached(kRowImage));
    ASSERT_TRUE(Cached(kButtonImage));
    ASSERT_GE(withList, beforeList + 2);

    layer->removeChild(list);
    EXPECT_FALSE(Cached(kRowImage));
    EXPECT_FALSE(Cached(kButtonImage));
    EXPECT_FALSE(Cached(kButtonPressed));
    EXPECT_FALSE(Cached("farhollow_undead1.png")) << "an animation nothing plays goes with its frames";
    EXPECT_EQ(engine::AnimationCache::shared().getAnimation("unused"), nullptr);
    EXPECT_LT(textures.count(), beforeList) << "the unused animation's image too";

    // what is on screen keeps its texture, and the cache still knows it, so nothing loads twice
    for (engine::Sprite* sprite : {gem, runner}) {
        ASSERT_NE(sprite->getTexture(), nullptr);
        EXPECT_EQ(textures.getTextureForKey(sprite->getTexture()->getPath()), sprite->getTexture());
    }
    EXPECT_TRUE(Cached("farhollow_man2.png")) << "the next frame of a running animation";
    EXPECT_TRUE(engine::SpriteFrameCache::shared().hasSpriteFrame("farhollow_man2.png"));
    EXPECT_EQ(engine::AnimationCache::shared().getAnimation("walk"), walk);
    h.advance(1);   // and the animation still runs on them
    EXPECT_NE(runner->getTexture(), nullptr);
}

TEST_F(ScrollWidgetsTest, ReplacingTheSceneUnderAnOpenListLeavesNothingBehind) {
    BuildList();
    h.advance(0.2);
    engine::Director::getInstance()->replaceScene(engine::Scene::create());
    h.frame();
    h.frame();
    EXPECT_FALSE(Cached(kRowImage));
    EXPECT_FALSE(Cached(kButtonImage));
}

} // namespace
