/*
 * Sorts SDL events by type and queues touches and keys on the director's dispatcher, with
 * positions already in design coordinates. The one state kept between events is mouseDown_: a left
 * press sets it, and mouse motion or release counts only while it is set, so touch 0 is queued as
 * began before it moves or ends. Fingers need no such flag, as SDL reports their motion only
 * during contact. A false result leaves the event to the caller.
 */
#include "engine/backend/SdlInput.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Director.h"

namespace engine {

namespace {

constexpr int kMouseTouch = 0;

// finger ids are 64-bit and arbitrary; touches get small ones after the mouse's
int touchIdFor(SDL_FingerID finger) { return 1 + static_cast<int>(static_cast<uint64_t>(finger) % 1000000u); }

// SDL gives finger positions as fractions of the window with y growing downwards, while design y
// grows upwards. In a 400 x 800 design, (0.25, 0.1) becomes (100, 720).
Vec2 fingerToDesign(float x, float y) {
    const Size design = Director::getInstance()->getVisibleSize();
    return {x * design.width, design.height - y * design.height};
}

// Mouse events carry window points instead, so this relies on the director's frame size following
// the window.
Vec2 mouseToDesign(int x, int y) {
    return Director::getInstance()->convertToDesign({static_cast<float>(x), static_cast<float>(y)});
}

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
    // Both enums must run through the letters in the same unbroken order: C lies two past A in
    // each.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (scancode - SDL_SCANCODE_A));
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Num1) + (scancode - SDL_SCANCODE_1));
    // SDL places 0 after 9, so it cannot join the range above.
    if (scancode == SDL_SCANCODE_0) return KeyCode::Num0;
    return KeyCode::None;
}

bool SdlInput::handle(const SDL_Event& event) {
    EventDispatcher& dispatcher = *Director::getInstance()->getEventDispatcher();
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
        // touches arrive as finger events too; their mouse copies are ignored
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return false;
        mouseDown_ = true;
        dispatcher.queueTouchBegan(kMouseTouch, mouseToDesign(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (event.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return false;
        dispatcher.queueTouchMoved(kMouseTouch, mouseToDesign(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT || !mouseDown_)
            return false;
        mouseDown_ = false;
        dispatcher.queueTouchEnded(kMouseTouch, mouseToDesign(event.button.x, event.button.y));
        return true;
    case SDL_FINGERDOWN:
        dispatcher.queueTouchBegan(touchIdFor(event.tfinger.fingerId), fingerToDesign(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        dispatcher.queueTouchMoved(touchIdFor(event.tfinger.fingerId), fingerToDesign(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_FINGERUP:
        dispatcher.queueTouchEnded(touchIdFor(event.tfinger.fingerId), fingerToDesign(event.tfinger.x, event.tfinger.y));
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // A held key repeats its down event; repeats are consumed here unqueued, so the game sees
        // one press.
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
