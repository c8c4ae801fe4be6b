// Director — the one frame loop: the running scene, the services of a frame, the screen.
//
// One frame (mainLoop) runs, in order: queued input, actions, per-frame updates, timers, a
// pending scene change, the frame hooks, drawing, the autorelease pool, and the work put off until
// after the frame. A paused engine still takes input, runs its frame hooks and draws, but advances
// no action or timer.
//
// What only a scene left behind showed is given back when it goes, and once more at the end of
// the next frame, for whoever let go of its nodes only on their next turn.
#pragma once

#include "engine/base/Geometry.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class Scheduler;
class ActionManager;
class EventDispatcher;

class Director {
public:
    static Director*    getInstance();

    // scenes: runWithScene shows the first scene at once; a replacement waits for the frame's end
    void                runWithScene(Scene* scene);
    void                replaceScene(Scene* scene);
    Scene*              getRunningScene() const { return running_; }

    // frames
    void                mainLoop(float dt);                 // one frame; tests step it by hand
    void                setDrawHandler(std::function<void(Scene*)> handler);
    // work of every frame, paused or not, just before drawing (an overlay that follows the clock,
    // whatever scene runs); one hook per owner, an empty function removes it
    void                setFrameHook(const void* owner, std::function<void()> hook);
    // once, at the end of the next frame, after it is drawn (or when the director is reset)
    void                runAfterFrame(std::function<void()> task);
    void                pause();
    void                resume();
    bool                isPaused() const { return paused_; }
    void                stopAnimation() { animating_ = false; }    // the program's loop skips frames
    void                startAnimation() { animating_ = true; }
    bool                isAnimationRunning() const { return animating_; }
    void                setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double              getAnimationInterval() const { return animationInterval_; }
    uint64_t            getTotalFrames() const { return totalFrames_; }
    double              getTotalTime() const { return totalTime_; }
    void                end() { ending_ = true; }           // asks the program to quit
    bool                isEnding() const { return ending_; }

    // screen: the visible area is always the design size; the window stretches each axis
    void                setDesignResolutionSize(float width, float height);
    Size                getVisibleSize() const { return designSize_; }
    Vec2                getVisibleOrigin() const { return {}; }
    Size                getWinSize() const { return designSize_; }
    void                setFrameSize(float pixelWidth, float pixelHeight);
    Size                getFrameSize() const { return frameSize_; }
    Vec2                getFrameToDesignScale() const;      // design units per pixel, per axis
    Vec2                convertToDesign(const Vec2& pixelPointYDown) const;
    void                setContentScaleFactor(float factor) { contentScale_ = factor; }
    float               getContentScaleFactor() const { return contentScale_; }

    // services
    Scheduler*          getScheduler() const { return scheduler_.get(); }
    ActionManager*      getActionManager() const { return actionManager_.get(); }
    EventDispatcher*    getEventDispatcher() const { return eventDispatcher_.get(); }

    // drops the scenes and every action, timer, listener and setting, for the next test case
    void                reset();

private:
                        Director();
                        ~Director();
    void                applyPendingScene();
    void                runFrameHooks();
    void                runAfterFrameTasks();

    std::unique_ptr<Scheduler>       scheduler_;
    std::unique_ptr<ActionManager>   actionManager_;
    std::unique_ptr<EventDispatcher> eventDispatcher_;
    std::function<void(Scene*)>      drawHandler_;
    std::vector<std::pair<const void*, std::function<void()>>> frameHooks_;
    std::vector<std::function<void()>> afterFrame_;
    Scene*              running_ = nullptr;
    Scene*              next_ = nullptr;
    Size                designSize_;
    Size                frameSize_;
    float               contentScale_ = 1;
    double              animationInterval_ = 1.0 / 60;
    double              totalTime_ = 0;
    uint64_t            totalFrames_ = 0;
    bool                sceneLeft_ = false;   // this frame left a scene behind
    bool                paused_ = false;
    bool                animating_ = true;
    bool                ending_ = false;
};

} // namespace engine
