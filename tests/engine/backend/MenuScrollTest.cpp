// Buttons and lists under a finger: when a menu item fires, what a menu ignores, what a drag
// and a tap do to a scroll view and the buttons inside it.
#include "BackendFixture.h"

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemImage.h"
#include "engine/scene/ScrollView.h"
#include "engine/scene/Sprite.h"

namespace {

// Plays touch sequences against a menu or a scroll view put into the scene for each test, then
// checks what fired, what is drawn and where the content offset ends. The fixture's helpers build
// the button and the list; a button inside a list is made by passing the view's container as its
// parent. Offsets are the main measure for lists: 1000 units of content in a 200 unit view show
// their top at y = -800 and their bottom at 0. The delegate only counts its callbacks.
struct Recorder : engine::ScrollViewDelegate {
    int scrolls = 0;
    void scrollViewDidScroll(engine::ScrollView*) override { ++scrolls; }
};

} // namespace

class MenuScrollTest : public BackendFixture {
protected:
    void SetUp() override {
        BackendFixture::SetUp();
        writePng("btn.png", 100, 60, {200, 0, 0, 255});        // 50 x 30 units
        // Blue against the normal image's red, so one pixel read from the screen tells which of
        // the two is drawn.
        writePng("btn_down.png", 100, 60, {0, 0, 200, 255});
    }

    // an item centred at `at` inside a menu at the origin; counts its presses
    engine::MenuItemImage* button(engine::Vec2 at, int& fired, engine::Node* parent) {
        // The callback holds the caller's counter by reference, so the counter must outlive the
        // last touch that can reach the item.
        engine::MenuItemImage* item =
            engine::MenuItemImage::create("btn.png", "btn_down.png", [&fired](engine::Ref*) { ++fired; });
        item->setPosition(at);
        menu = engine::Menu::create(item);
        parent->addChild(menu);
        return item;
    }

    // a list of 300 x 1000 units in a 300 x 200 view at (40, 100), scrolled to its top
    engine::ScrollView* list(Recorder* delegate = nullptr) {
        engine::ScrollView* view = engine::ScrollView::create({300, 200});
        view->setPosition(40, 100);
        view->setDirection(engine::ScrollView::Direction::VERTICAL);
        view->setContentSize({300, 1000});
        // 200 - 1000 = -800 lays the content's top edge on the view's top edge; container y 900
        // then shows at world 100 - 800 + 900 = 200.
        view->setContentOffset({0, -800});
        view->setDelegate(delegate);
        scene->addChild(view);
        return view;
    }

    // Set by button() to the menu it made last and overwritten by its next call; null until the
    // first one.
    engine::Menu* menu = nullptr;
};

TEST_F(MenuScrollTest, ItemFiresOnlyOnReleaseInsideTheItemItWasPressedOn) {
    struct Case {
        const char* what;
        std::vector<std::pair<int, engine::Vec2>> touches;
        int fired;
    };
    // The item covers x 75 to 125 and y 85 to 115, so (120, 110) is still on it while (200, 100)
    // is well off.
    const Case cases[] = {
        {"tap", {{kBegan, {100, 100}}, {kEnded, {100, 100}}}, 1},
        {"release elsewhere on the item", {{kBegan, {90, 95}}, {kMoved, {110, 105}}, {kEnded, {120, 110}}}, 1},
        {"slid off", {{kBegan, {100, 100}}, {kMoved, {200, 100}}, {kEnded, {200, 100}}}, 0},
        {"slid off and back", {{kBegan, {100, 100}}, {kMoved, {200, 100}}, {kMoved, {100, 100}}, {kEnded, {100, 100}}}, 1},
        {"pressed beside it, released on it", {{kBegan, {200, 100}}, {kMoved, {100, 100}}, {kEnded, {100, 100}}}, 0},
    };
    for (const Case& c : cases) {
        int fired = 0;
        engine::MenuItemImage* item = button({100, 100}, fired, scene);
        for (const auto& [phase, at] : c.touches) touch(phase, at);
        EXPECT_EQ(fired, c.fired) << c.what;
        EXPECT_FALSE(item->isSelected()) << c.what;
        // Without this the next case's touches would also meet this button, whose callback refers
        // to a counter that ends with this round.
        menu->removeFromParent();
    }
}

TEST_F(MenuScrollTest, PressedItemShowsItsSelectedImage) {
    int fired = 0;
    engine::MenuItemImage* item = button({100, 100}, fired, scene);
    touch(kBegan, {100, 100});
    EXPECT_TRUE(near(screenAt(100, 100), {0, 0, 200, 255}));
    touch(kMoved, {250, 100});
    EXPECT_TRUE(near(screenAt(100, 100), {200, 0, 0, 255})) << "off the item it shows normal again";
    touch(kEnded, {250, 100});
    EXPECT_FALSE(item->isSelected());
}

TEST_F(MenuScrollTest, IgnoredTouchesGoToWhatLiesBelow) {
    struct Case {
        const char* what;
        // A plain function pointer is enough because the lambdas capture nothing; each is handed
        // all three nodes and changes one.
        void (*apply)(engine::Node* holder, engine::Menu* menu, engine::MenuItemImage* item);
    };
    const Case cases[] = {
        {"hidden menu", [](engine::Node*, engine::Menu* m, engine::MenuItemImage*) { m->setVisible(false); }},
        {"hidden ancestor", [](engine::Node* h, engine::Menu*, engine::MenuItemImage*) { h->setVisible(false); }},
        {"disabled menu", [](engine::Node*, engine::Menu* m, engine::MenuItemImage*) { m->setEnabled(false); }},
        {"disabled item", [](engine::Node*, engine::Menu*, engine::MenuItemImage* i) { i->setEnabled(false); }},
    };
    for (const Case& c : cases) {
        // a catch-all below the menu sees only the touches the menu does not swallow
        int below = 0;
        auto* floor = engine::EventListenerTouchOneByOne::create();
        floor->onTouchBegan = [&below](engine::Touch*, engine::Event*) { ++below; return true; };
        director()->getEventDispatcher()->addEventListenerWithFixedPriority(floor, 1);

        engine::Node* holder = engine::Node::create();
        scene->addChild(holder);
        int fired = 0;
        engine::MenuItemImage* item = button({100, 100}, fired, holder);
        // The tap before the change shows that the button works and swallows its touch, so a
        // different result afterwards comes from the change alone.
        tap({100, 100});
        EXPECT_EQ(fired, 1) << c.what << ": before";
        EXPECT_EQ(below, 0) << c.what << ": a touch on an item is swallowed";

        c.apply(holder, menu, item);
        tap({100, 100});
        // The counter carries over from the first tap, so staying at 1 means the second tap did
        // not fire.
        EXPECT_EQ(fired, 1) << c.what;
        EXPECT_EQ(below, 1) << c.what;
        holder->removeFromParent();
        // The listener was added with a priority and no node, so removing the holder does not
        // remove it; left registered, it would keep a reference to this round's counter.
        director()->getEventDispatcher()->removeEventListener(floor);
    }
}

TEST_F(MenuScrollTest, MenuColourAndOpacityPassToItems) {
    int fired = 0;
    engine::MenuItemImage* item = button({100, 100}, fired, scene);
    menu->setOpacity(100);
    menu->setColor({10, 20, 30});
    EXPECT_EQ(item->getOpacity(), 100);
    // The values have to travel two steps, from the menu to the item and from the item to the
    // image it shows.
    EXPECT_EQ(item->getNormalImage()->getOpacity(), 100);
    EXPECT_EQ(item->getNormalImage()->getColor(), (engine::Color3B{10, 20, 30}));
}

TEST_F(MenuScrollTest, DragScrollsTheListAndTellsTheDelegate) {
    Recorder recorder;
    engine::ScrollView* view = list(&recorder);
    drag({150, 150}, {150, 250}, 10);
    // The finger rises 100 units, so the offset should go from -800 to about -700, with 12 units
    // allowed either way.
    EXPECT_NEAR(view->getContentOffset().y, -700, 12) << "the content follows the finger";
    EXPECT_EQ(view->getContentOffset().x, 0) << "a vertical list does not move sideways";
    EXPECT_GT(recorder.scrolls, 0);
    EXPECT_FALSE(view->isDragging());
}

TEST_F(MenuScrollTest, TapOnTheListDoesNotScrollAndTheItemInsideFires) {
    engine::ScrollView* view = list();
    int fired = 0;
    // the item sits at container (150, 900), shown at world (190, 200)
    button({150, 900}, fired, view->getContainer());
    touch(kBegan, {190, 200});
    // A wobble of 2 by 3 units must still count as a tap: the item fires and the offset stays at
    // exactly -800.
    touch(kMoved, {192, 203});
    touch(kEnded, {192, 203});
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0, -800));
}

TEST_F(MenuScrollTest, DragStartedOnAnItemScrollsAndDoesNotFireIt) {
    engine::ScrollView* view = list();
    int fired = 0;
    button({150, 900}, fired, view->getContainer());
    drag({190, 200}, {190, 140}, 6);
    EXPECT_EQ(fired, 0);
    // The list already rests at its top, so this downward drag of 60 pulls it past the edge; more
    // than 20 units of movement is asked for, not the full distance.
    EXPECT_LT(view->getContentOffset().y, -820);
}

TEST_F(MenuScrollTest, ItemScrolledOutOfTheViewCannotBePressed) {
    engine::ScrollView* view = list();
    int fired = 0;
    // container y 600 is shown at world y -100 + ... below the view's bottom edge
    button({150, 650}, fired, view->getContainer());
    // This is the item's own centre, at y = -50 and 150 units under the view's bottom edge, so
    // testing the item's box alone would let it fire.
    tap({190, 100 + 650 - 800});
    EXPECT_EQ(fired, 0);
}

TEST_F(MenuScrollTest, ReleaseCarriesOnAndBouncesBackInsideTheContent) {
    engine::ScrollView* view = list();
    // a fast throw upwards goes on after the finger lifts
    drag({150, 120}, {150, 220}, 4);
    // Read as soon as the drag returns, so growth over the next 10 frames comes from the throw and
    // not from the finger.
    const float released = view->getContentOffset().y;
    frames(10);
    EXPECT_GT(view->getContentOffset().y, released);

    // left past the end of the content, it returns to the edge
    view->setContentOffset({0, -850});
    // A press and release without movement gives the view a release to answer while its content is
    // set 50 units past the edge.
    touch(kBegan, {150, 150});
    touch(kEnded, {150, 150});
    frames(120);
    EXPECT_NEAR(view->getContentOffset().y, -800, 0.5);
}

// a list shorter than its view starts at the top and goes back there after any drag
TEST_F(MenuScrollTest, ShortContentRestsAtTheTopOfTheView) {
    engine::ScrollView* view = engine::ScrollView::create({300, 200});
    view->setPosition(40, 100);
    view->setDirection(engine::ScrollView::Direction::VERTICAL);
    view->setContentSize({300, 120});
    // 200 - 120 = 80 lifts the short content until its top meets the view's top.
    view->setContentOffset({0, 80});
    scene->addChild(view);
    drag({150, 250}, {150, 140}, 6);
    frames(120);
    EXPECT_NEAR(view->getContentOffset().y, 80, 0.5);
    // The opposite direction, since each drag pushes the content off its resting place on a
    // different side.
    drag({150, 140}, {150, 280}, 6);
    frames(120);
    EXPECT_NEAR(view->getContentOffset().y, 80, 0.5);
}

TEST_F(MenuScrollTest, DisabledTouchDoesNotScroll) {
    engine::ScrollView* view = list();
    view->setTouchEnabled(false);
    // The same path moves an enabled list by about 100 units, so an unchanged offset is due to the
    // switch.
    drag({150, 150}, {150, 250}, 5);
    EXPECT_EQ(view->getContentOffset(), engine::Vec2(0, -800));
}
