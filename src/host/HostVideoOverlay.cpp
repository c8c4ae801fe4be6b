/*
 * Draws a countdown over the running scene and keeps it going from the director's frame hook.
 * ShowVideoOverlay stores the video in `playing`, installs Refresh as the hook and runs it at
 * once; Refresh works out the time left from the clock, builds the node when the running scene has
 * none, and drops node, state and hook together when the time is up. No node pointer is kept
 * between frames: the overlay, its number and its bar are found again by name.
 */
#include "host/HostVideoOverlay.h"

#include "host/HostPanels.h"

#include "engine/base/Clock.h"
#include "engine/events/Event.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/events/TouchBlocker.h"
#include "engine/scene/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <optional>

namespace {

constexpr const char* kName = "host_video";
constexpr const char* kSecondsName = "seconds";
constexpr const char* kBarName = "bar";
constexpr int kZ = INT_MAX;                 // over everything, the games service's pages too
constexpr float kBarWidth = 300;
constexpr float kBarHeight = 6;
constexpr float kBarY = 300;

constexpr engine::Color3B kBackdrop{6, 8, 12};
constexpr engine::Color3B kTrack{48, 54, 64};
constexpr engine::Color3B kFill{240, 196, 60};
constexpr engine::Color4B kText{240, 244, 248, 255};
constexpr engine::Color4B kCaption{170, 178, 188, 255};

// the video shown, while it plays; the frame hook's owner is this
std::optional<HostVideo> playing;

// Taken from the clock rather than summed per frame, so slow or skipped frames do not stretch the
// video: started at 100 with length 30, at 112 it has 18 left.
double SecondsLeft(const HostVideo& video) {
    return video.startedAt + video.length - engine::Clock::shared().now();
}

// in front of the app: no touch and no key reaches what is under it
void TakeInput(engine::Node* overlay) {
    engine::blockTouchesUnder(overlay);
    auto* keys = engine::EventListenerKeyboard::create();
    keys->onKeyPressed = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    keys->onKeyReleased = [](engine::KeyCode, engine::Event* event) { event->stopPropagation(); };
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, overlay);
}

engine::Node* Build(engine::Scene* scene, const HostVideo& video) {
    const engine::Size screen = engine::Director::getInstance()->getVisibleSize();
    engine::Node* overlay = engine::Node::create();
    overlay->setContentSize(screen);
    if (engine::Sprite* backdrop = HostPanels::MakeBox(screen.width, screen.height, kBackdrop))
        overlay->addChild(backdrop);
    // The bar is centred by its left end: on a screen 960 wide it starts at 480 - 150 = 330.
    const float left = screen.width / 2 - kBarWidth / 2;
    if (engine::Sprite* track = HostPanels::MakeBox(kBarWidth, kBarHeight, kTrack)) {
        track->setPosition(left, kBarY);
        overlay->addChild(track, 1);
    }
    if (engine::Sprite* fill = HostPanels::MakeBox(kBarWidth, kBarHeight, kFill)) {
        fill->setPosition(left, kBarY);
        fill->setName(kBarName);
        overlay->addChild(fill, 2);
    }
    if (engine::Label* seconds = HostPanels::AddText(overlay, " ", video.fontFile, 64, kText,
                                                     {screen.width / 2, kBarY + 70}, 0.5f))
        seconds->setName(kSecondsName);
    HostPanels::AddText(overlay, video.caption, video.fontFile, 16, kCaption, {screen.width / 2, kBarY - 30}, 0.5f);
    scene->addChild(overlay, kZ, kName);
    TakeInput(overlay);
    return overlay;
}

void Refresh() {
    engine::Director* director = engine::Director::getInstance();
    engine::Node* overlay = ShownVideoOverlay();
    const double left = playing ? SecondsLeft(*playing) : 0;
    // Also the way out when nothing is playing, since the time left is then taken as 0.
    if (left <= 0) {
        if (overlay) overlay->removeFromParent();
        playing.reset();
        director->setFrameHook(&playing, {});
        return;
    }
    engine::Scene* scene = director->getRunningScene();
    // Between scenes the hook stays in place and the time runs on; a later frame builds the
    // overlay.
    if (!scene) return;
    if (!overlay) overlay = Build(scene, *playing);

    // Rounded up, so 4.2 left reads 5 and the last fraction reads 1; 0 is never shown, as that
    // case returned above.
    if (auto* seconds = dynamic_cast<engine::Label*>(overlay->getChildByName(kSecondsName)))
        seconds->setString(std::to_string(static_cast<long>(std::ceil(left))));
    if (engine::Node* fill = overlay->getChildByName(kBarName)) {
        // With length 30 and 7.5 left, done is 0.75 and the bar 225 wide. The clamp covers a start
        // still ahead of the clock, where done would be negative.
        const double done = playing->length > 0 ? 1 - left / playing->length : 1;
        const float width = kBarWidth * static_cast<float>(std::clamp(done, 0.0, 1.0));
        fill->setScaleX(width / std::max(fill->getContentSize().width, 1.0f));
    }
}

} // namespace

engine::Node* ShownVideoOverlay() {
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    return scene ? scene->getChildByName(kName) : nullptr;
}

void ShowVideoOverlay(const HostVideo& video) {
    // Caption and font are read only in Build, so the old node has to go for the new video's to
    // appear.
    if (engine::Node* shown = ShownVideoOverlay()) shown->removeFromParent();
    playing = video;
    engine::Director::getInstance()->setFrameHook(&playing, [] { Refresh(); });
    Refresh();
}
