/*
 * Carries out what a script, bot or window asks of the running game. Touches and keys are queued
 * on the Director's event dispatcher, while screenshots, background, foreground and quit go to the
 * platform.
 */
#include "app/ProgramControls.h"

#include "engine/backend/SdlPlatform.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace {
engine::EventDispatcher& Events() { return *engine::Director::getInstance()->getEventDispatcher(); }
}

// Keeps a reference only, so the platform has to outlive this object.
ProgramControls::ProgramControls(engine::SdlPlatform& platform_) : platform(platform_) {}

void ProgramControls::Tap(const engine::Vec2& point) {
    // Both events need the same id to form one touch, and a new id per tap (2000000, then 2000001)
    // keeps two taps queued together apart.
    const int id = nextTapTouch++;
    Events().queueTouchBegan(id, point);
    Events().queueTouchEnded(id, point);
}

// The finger number serves as the touch id, so a drag must use the same one from press to release.
void ProgramControls::Press(const engine::Vec2& point, int finger) { Events().queueTouchBegan(finger, point); }

void ProgramControls::Move(const engine::Vec2& point, int finger) { Events().queueTouchMoved(finger, point); }

void ProgramControls::Release(const engine::Vec2& point, int finger) { Events().queueTouchEnded(finger, point); }

void ProgramControls::Back() {
    Events().queueKey(engine::KeyCode::Back, true);
    Events().queueKey(engine::KeyCode::Back, false);
}

void ProgramControls::Screenshot(const std::string& file) {
    // A failed write is only logged; the run goes on.
    if (!platform.saveFrame(file)) engine::log("quorvel: cannot write the screenshot %s", file.c_str());
}

void ProgramControls::Background() { platform.enterBackground(); }

void ProgramControls::Foreground() { platform.enterForeground(); }

void ProgramControls::Quit() { platform.requestQuit(); }
