/*
 * Keeps one running and at most one pending scene, each held by its own retain, and steps them
 * frame by frame. A replacement waits in next_ while input, actions and timers run, so their
 * callbacks can ask for a new scene without the current one being torn down beneath them.
 * applyPendingScene then moves that retain to running_ and takes the old scene through exit,
 * cleanup and release. sceneLeft_ carries the news of a change into the following frame, and reset
 * brings the same object back to its starting settings.
 */
#include "engine/scene/Director.h"

#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/UnusedImages.h"

#include <utility>

namespace engine {

namespace {
constexpr Size kDefaultSize{480, 320};
}

Director* Director::getInstance() {
    // never destroyed: nodes released during static destruction may still call in
    static Director* const instance = new Director();
    return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      designSize_(kDefaultSize),
      frameSize_(kDefaultSize) {}

Director::~Director() { reset(); }

// ---- scenes -------------------------------------------------------------------

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    if (running_) {
        log("Director: runWithScene with a scene running; replacing it");
        replaceScene(scene);
        return;
    }
    // This retain lasts as long as running_ points at the scene; applyPendingScene or reset gives
    // it back.
    scene->retain();
    running_ = scene;
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return;
    if (!running_) {
        runWithScene(scene);
        return;
    }
    // Retaining comes before releasing, so asking twice for the same pending scene can't free it
    // in between. The last request in a frame wins, and an earlier one is released without ever
    // being entered.
    scene->retain();
    if (next_) next_->release();
    next_ = scene;
}

void Director::applyPendingScene() {
    if (!next_) return;
    // Both pointers are switched before any callback: during the old scene's onExit
    // getRunningScene already gives the new one, and a replaceScene made there waits for the next
    // frame.
    Scene* old = running_;
    running_ = next_;
    next_ = nullptr;
    if (old) {
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
        // what only the scene left behind showed is given back; what the new one shows stays
        removeUnusedImages();
        sceneLeft_ = true;
    }
    running_->onEnter();
    running_->onEnterTransitionDidFinish();
}

// ---- frames -------------------------------------------------------------------

void Director::mainLoop(float dt) {
    // Frames and time are counted while paused too.
    ++totalFrames_;
    totalTime_ += dt;
    // Read and cleared before applyPendingScene can set it again, so a change in this frame leads
    // to the second removal in the next.
    const bool leftLastFrame = std::exchange(sceneLeft_, false);
    eventDispatcher_->dispatchQueued();
    if (!paused_) {
        actionManager_->update(dt);
        scheduler_->update(dt);
    }
    applyPendingScene();
    runFrameHooks();
    if (drawHandler_ && running_) drawHandler_(running_);
    AutoreleasePool::shared().drain();
    // whoever held the last scene's nodes until their next turn, between two frames, has had it
    if (leftLastFrame) removeUnusedImages();
    runAfterFrameTasks();
}

void Director::runAfterFrame(std::function<void()> task) { afterFrame_.push_back(std::move(task)); }

void Director::runAfterFrameTasks() {
    // a task may put off more work, to the frame after
    std::vector<std::function<void()>> tasks = std::exchange(afterFrame_, {});
    for (const auto& task : tasks) task();
}

void Director::setDrawHandler(std::function<void(Scene*)> handler) { drawHandler_ = std::move(handler); }

void Director::setFrameHook(const void* owner, std::function<void()> hook) {
    // Setting a hook again moves its owner to the end of the running order.
    std::erase_if(frameHooks_, [owner](const auto& entry) { return entry.first == owner; });
    if (hook) frameHooks_.emplace_back(owner, std::move(hook));
}

void Director::runFrameHooks() {
    // a hook may remove itself or another: run a copy
    const auto hooks = frameHooks_;
    // A hook removed by an earlier one still runs this once, so what it captured must live until
    // the loop ends.
    for (const auto& entry : hooks) entry.second();
}

void Director::pause() { paused_ = true; }

void Director::resume() { paused_ = false; }

// ---- screen -------------------------------------------------------------------

void Director::setDesignResolutionSize(float width, float height) { designSize_ = {width, height}; }

void Director::setFrameSize(float pixelWidth, float pixelHeight) { frameSize_ = {pixelWidth, pixelHeight}; }

Vec2 Director::getFrameToDesignScale() const {
    // A frame without area, in either axis, gives scale 1 instead of a division by zero.
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return {1, 1};
    return {designSize_.width / frameSize_.width, designSize_.height / frameSize_.height};
}

Vec2 Director::convertToDesign(const Vec2& pixelPointYDown) const {
    const Vec2 scale = getFrameToDesignScale();
    // Y is flipped to run upwards: with design 480 x 320 and frame 960 x 640 the scale is 0.5, so
    // pixel (240, 160) becomes (120, 240).
    return {pixelPointYDown.x * scale.x, designSize_.height - pixelPointYDown.y * scale.y};
}

// ---- tests --------------------------------------------------------------------

void Director::reset() {
    // what was promised after a frame is not dropped: a put-off write must still be made
    runAfterFrameTasks();
    if (next_) {
        next_->release();
        next_ = nullptr;
    }
    if (running_) {
        Scene* old = running_;
        running_ = nullptr;
        old->onExitTransitionDidStart();
        old->onExit();
        old->cleanup();
        old->release();
    }
    // Cleared after the scene's exit callbacks, so whatever those still schedule or listen for
    // goes too.
    actionManager_->removeAllActions();
    scheduler_->unscheduleAll();
    eventDispatcher_->removeAllEventListeners();
    drawHandler_ = nullptr;
    frameHooks_.clear();
    designSize_ = frameSize_ = kDefaultSize;
    contentScale_ = 1;
    animationInterval_ = 1.0 / 60;
    totalTime_ = 0;
    totalFrames_ = 0;
    sceneLeft_ = false;
    paused_ = false;
    animating_ = true;
    ending_ = false;
    AutoreleasePool::shared().drain();
}

} // namespace engine
