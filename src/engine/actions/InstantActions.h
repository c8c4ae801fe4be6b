// Instant actions — one change at a single moment: flips, placing, showing, call-backs, removal.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <functional>

namespace engine {

// The actions here share one pattern: create is the way in, init stores the argument if there is
// one, update is the override that acts, and clone calls create again with the stored argument. A
// clone therefore takes over the settings and nothing else.
class FlipX : public ActionInstant {
public:
    static FlipX*       create(bool flipped);
    bool                init(bool flipped) { flipped_ = flipped; return true; }
    void                update(float t) override;
    // The return type is narrower than the base's, so a caller holding a FlipX gets a FlipX back
    // without a cast.
    FlipX*              clone() const override { return create(flipped_); }

private:
    bool                flipped_ = false;
};

class FlipY : public ActionInstant {
public:
    static FlipY*       create(bool flipped);
    bool                init(bool flipped) { flipped_ = flipped; return true; }
    void                update(float t) override;
    FlipY*              clone() const override { return create(flipped_); }

private:
    bool                flipped_ = false;
};

class Place : public ActionInstant {
public:
    static Place*       create(const Vec2& position);
    // Copies the position, so the caller's vector need not outlive the call.
    bool                init(const Vec2& position) { position_ = position; return true; }
    void                update(float t) override;
    Place*              clone() const override { return create(position_); }

private:
    Vec2                position_;
};

class Show : public ActionInstant {
public:
    static Show*        create();
    bool                init() { return true; }
    void                update(float t) override;
    // There are no settings to hand on, so a plain create() gives an equal action.
    Show*               clone() const override { return create(); }
};

class Hide : public ActionInstant {
public:
    static Hide*        create();
    bool                init() { return true; }
    void                update(float t) override;
    Hide*               clone() const override { return create(); }
};

class ToggleVisibility : public ActionInstant {
public:
    static ToggleVisibility* create();
    bool                init() { return true; }
    void                update(float t) override;
    ToggleVisibility*   clone() const override { return create(); }
};

class CallFunc : public ActionInstant {
public:
    static CallFunc*    create(std::function<void()> callback);
    // Takes the function by value and moves it into the field, which spares a second copy. An
    // empty function is accepted too: init still returns true.
    bool                init(std::function<void()> callback) { callback_ = std::move(callback); return true; }
    void                update(float t) override;
    // Copies the callback with its captures: values are duplicated, while captured pointers and
    // references still lead to the same objects for both actions.
    CallFunc*           clone() const override { return create(callback_); }

private:
    std::function<void()> callback_;
};

// calls back with the node the action runs on
class CallFuncN : public ActionInstant {
public:
    static CallFuncN*   create(std::function<void(Node*)> callback);
    bool                init(std::function<void(Node*)> callback) { callback_ = std::move(callback); return true; }
    void                update(float t) override;
    CallFuncN*          clone() const override { return create(callback_); }

private:
    std::function<void(Node*)> callback_;
};

// takes the node out of its parent (and cleans it up unless asked not to)
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf*  create(bool cleanup = true);
    bool                init(bool cleanup) { cleanup_ = cleanup; return true; }
    void                update(float t) override;
    // Passes the flag explicitly because create() falls back to true: an action made with false
    // would otherwise get a clone holding true.
    RemoveSelf*         clone() const override { return create(cleanup_); }

private:
    bool                cleanup_ = true;
};

} // namespace engine
