/*
 * Takes SDL events one at a time and queues what they mean as touches and keys. A press is mapped
 * from window points to design coordinates and may be refused; moves and releases are clamped
 * instead, and pass only if their press was accepted. mouseDown_ and fingers_ carry that from call
 * to call, so a move or an end is queued only after a beginning with the same id.
 */
#include "engine/backend/SdlInput.h"

#include "engine/system/WindowFit.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

// Finger ids start at 1 (remainder 0 gives 1), so no finger can share the mouse's.
constexpr int kMouseTouch = 0;

// finger ids are 64-bit and arbitrary; touches get small ones after the mouse's
int touchIdFor(SDL_FingerID finger) { return 1 + static_cast<int>(static_cast<uint64_t>(finger) % 1000000u); }

// the director's frame size is the window's, in the points mouse positions come in
Size windowSize() { return Director::getInstance()->getFrameSize(); }
Size designSize() { return Director::getInstance()->getVisibleSize(); }

Vec2 mousePoint(int x, int y) { return {static_cast<float>(x), static_cast<float>(y)}; }
// fingers come as shares of the window
Vec2 fingerPoint(float x, float y) { return {x * windowSize().width, y * windowSize().height}; }

// a touch begins only on the picture; once begun it follows the pointer to the picture's edge
std::optional<Vec2> beganAt(Vec2 point) { return windowToDesign(point, windowSize(), designSize()); }
// Gives a plain point, not an optional, so a touch that has begun can always be moved and ended.
Vec2 followedTo(Vec2 point) { return windowToDesignClamped(point, windowSize(), designSize()); }

} // namespace

KeyCode SdlInput::keyFor(SDL_Scancode scancode) {
    switch (scancode) {
    case SDL_SCANCODE_ESCAPE:
    case SDL_SCANCODE_BACKSPACE:
    case SDL_SCANCODE_AC_BACK: return KeyCode::Back;
    case SDL_SCANCODE_SPACE: return KeyCode::Space;
    case SDL_SCANCODE_RETURN: return KeyCode::Enter;
    case SDL_SCANCODE_TAB: return KeyCode::Tab;
    case SDL_SCANCODE_LEFT: return KeyCode::LeftArrow;
    case SDL_SCANCODE_RIGHT: return KeyCode::RightArrow;
    case SDL_SCANCODE_UP: return KeyCode::UpArrow;
    case SDL_SCANCODE_DOWN: return KeyCode::DownArrow;
    default: break;
    }
    // The offset carries over, so KeyCode must list its letters in SDL's order without gaps: C is
    // 2 past A in both.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Num1) + (scancode - SDL_SCANCODE_1));
    // SDL's scancodes run 1 to 9 and then 0, so 0 falls outside the range above.
    if (scancode == SDL_SCANCODE_0) return KeyCode::Num0;
    return KeyCode::None;
}

// True also covers input that is dropped, such as a key repeat or an untracked finger; on false
// the platform goes on to look for quit and window events.
bool SdlInput::handle(const SDL_Event& event) {
    EventDispatcher& dispatcher = *Director::getInstance()->getEventDispatcher();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN: {
        // touches arrive as finger events too; their mouse copies are ignored
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
        const std::optional<Vec2> at = beganAt(mousePoint(event.button.x, event.button.y));
        // mouseDown_ stays false, so the drag and release of this press are ignored too.
        if (!at) return true;   // on a bar
        mouseDown_ = true;
        dispatcher.queueTouchBegan(kMouseTouch, *at);
        return true;
    }
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
        dispatcher.queueTouchMoved(kMouseTouch, followedTo(mousePoint(event.motion.x, event.motion.y)));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
            return false;
        mouseDown_ = false;
        dispatcher.queueTouchEnded(kMouseTouch, followedTo(mousePoint(event.button.x, event.button.y)));
        return true;
    case SDL_FINGERDOWN: {
        // A finger at (0.5, 0.25) of an 800 by 600 window is at point (400, 150).
        const std::optional<Vec2> at = beganAt(fingerPoint(event.tfinger.x, event.tfinger.y));
        if (!at) return true;
        const int id = touchIdFor(event.tfinger.fingerId);
        fingers_.insert(id);
        dispatcher.queueTouchBegan(id, *at);
        return true;
    }
    case SDL_FINGERMOTION: {
        const int id = touchIdFor(event.tfinger.fingerId);
        if (fingers_.count(id)) dispatcher.queueTouchMoved(id, followedTo(fingerPoint(event.tfinger.x, event.tfinger.y)));
        return true;
    }
    case SDL_FINGERUP: {
        const int id = touchIdFor(event.tfinger.fingerId);
        // erase returns 1 only for a finger that was tracked, so this both tests and forgets it.
        if (fingers_.erase(id)) dispatcher.queueTouchEnded(id, followedTo(fingerPoint(event.tfinger.x, event.tfinger.y)));
        return true;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key is queued once as down, however long it repeats.
        if (event.key.repeat) return true;
        const KeyCode key = keyFor(event.key.keysym.scancode);
        if (key == KeyCode::None) return false;
        dispatcher.queueKey(key, event.type == SDL_KEYDOWN);
        return true;
    }
    default: return false;
    }
}

} // namespace engine
