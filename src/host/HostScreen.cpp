/*
 * Draws a full-screen page over the running scene from a title, a summary and a list of lines, and
 * closes it on a touch or the back key. The page is found by its name on the running scene, with
 * no pointer kept between calls. Showing a page first closes the one already there, then builds
 * the new node, adds it to the scene and attaches its input listeners.
 */
#include "host/HostScreen.h"

#include "host/HostPanels.h"

#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <climits>

namespace {

using HostPanels::AddText;
using HostPanels::MakeBox;

constexpr const char* kName = "host_screen";
constexpr int kZ = INT_MAX;                 // above everything the game puts on its scene
constexpr float kHeaderHeight = 86;
constexpr float kMargin = 24;
constexpr float kFirstLineY = 560;
constexpr float kLineStep = 34;
constexpr float kMarkSize = 12;

constexpr engine::Color3B kBackdrop{18, 22, 28};
constexpr engine::Color3B kHeader{1, 135, 95};
constexpr engine::Color3B kMarkLit{120, 220, 150};
constexpr engine::Color3B kMarkDim{80, 88, 96};
constexpr engine::Color4B kTextLit{240, 244, 248, 255};
constexpr engine::Color4B kTextDim{130, 138, 146, 255};

// A page that has already left its parent is passed over, so a touch and a back key that both ask
// to close it remove it once.
void Close(engine::Node* page) {
    if (page && page->getParent()) page->removeFromParent();
}

// the page is in front of the app: no touch and no key reaches the game under it
void TakeInput(engine::Node* page) {
    engine::EventDispatcher* events = engine::Director::getInstance()->getEventDispatcher();
    auto* touches = engine::EventListenerTouchOneByOne::create();
    touches->setSwallowTouches(true);
    // The touch has to be claimed at its start for its end to come to this listener, where the
    // page closes.
    touches->onTouchBegan = [](engine::Touch*, engine::Event*) { return true; };
    touches->onTouchEnded = [page](engine::Touch*, engine::Event*) { Close(page); };
    events->addEventListenerWithSceneGraphPriority(touches, page);

    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    // Closing waits for the release: if the press closed the page, the release of the same key
    // would find the game in front. Other keys are stopped too but leave the page open.
    keys->onKeyReleased = [page](engine::KeyCode key, engine::Event* event) {
        event->stopPropagation();
        if (key == engine::KeyCode::Back) Close(page);
    };
    events->addEventListenerWithSceneGraphPriority(keys, page);
}

} // namespace

engine::Node* ShownHostScreen() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName(kName) : nullptr;
}

void ShowHostScreen(const HostScreenPage& content) {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    // Without a running scene there is nothing to hold the page, so the call shows nothing.
    if (!scene) return;
    Close(ShownHostScreen());

    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    engine::Node* page = engine::Node::create();
    page->setContentSize(screen);
    if (engine::Sprite* backdrop = MakeBox(screen.width, screen.height, kBackdrop)) page->addChild(backdrop);
    if (engine::Sprite* header = MakeBox(screen.width, kHeaderHeight, kHeader)) {
        header->setPosition(0, screen.height - kHeaderHeight);
        page->addChild(header);
    }
    // This is the header's middle, 43 below the top edge. The title starts at the left margin and
    // the summary ends at the right one.
    const float titleY = screen.height - kHeaderHeight / 2;
    AddText(page, content.title, content.fontFile, 22, kTextLit, {kMargin, titleY}, 0);
    AddText(page, content.summary, content.fontFile, 16, kTextLit, {screen.width - kMargin, titleY}, 1);

    float y = kFirstLineY;
    for (const HostScreenLine& line : content.lines) {
        if (engine::Sprite* mark = MakeBox(kMarkSize, kMarkSize, line.lit ? kMarkLit : kMarkDim)) {
            // Boxes are anchored at the bottom and text at its middle, so half the mark is taken
            // off: at y 560 the mark spans 554 to 566, centred on its text.
            mark->setPosition(kMargin, y - kMarkSize / 2);
            page->addChild(mark, 1);
        }
        const engine::Color4B colour = line.lit ? kTextLit : kTextDim;
        AddText(page, line.name, content.fontFile, 14, colour, {kMargin + kMarkSize + 10, y}, 0);
        AddText(page, line.value, content.fontFile, 14, colour, {screen.width - kMargin, y}, 1);
        // The y axis points up, so later lines go lower: 560, 526, 492.
        y -= kLineStep;
    }

    scene->addChild(page, kZ, kName);
    TakeInput(page);
}
