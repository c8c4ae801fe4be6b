#include "app/ProgramControls.h"

#include "engine/backend/SdlPlatform.h"
#include "engine/base/Log.h"
#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

ProgramControls::ProgramControls(engine::SdlPlatform& platform_) : platform(platform_) {}

void ProgramControls::Tap(const engine::Vec2& point) {
    engine::EventDispatcher* const events = engine::Director::getInstance()->getEventDispatcher();
    const int id = nextTouchId++;
    events->queueTouchBegan(id, point);
    events->queueTouchEnded(id, point);
}

void ProgramControls::Back() {
    engine::EventDispatcher* const events = engine::Director::getInstance()->getEventDispatcher();
    events->queueKey(engine::KeyCode::Back, true);
    events->queueKey(engine::KeyCode::Back, false);
}

void ProgramControls::Screenshot(const std::string& file) {
    if (!platform.saveFrame(file)) engine::log("quorvel: cannot write the screenshot %s", file.c_str());
}

void ProgramControls::Background() { platform.enterBackground(); }

void ProgramControls::Foreground() { platform.enterForeground(); }

void ProgramControls::Quit() { platform.requestQuit(); }
