// Colour actions — tinting and fading a node over time.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

#include <cstdint>

namespace engine {

// Timed actions that move a node's colour or opacity from its value at the start to an end value.
// One tint heads for a fixed colour, the other for the start colour plus signed shifts. The fades
// share FadeTo's start, update and stored end; the two derived kinds add a fixed end and their own
// clone. Start values are captured in startWithTarget, so they are fresh each time an action is
// started.
class TintTo : public ActionInterval {
public:
    static TintTo*      create(float duration, uint8_t r, uint8_t g, uint8_t b);
    static TintTo*      create(float duration, const Color3B& color);
    bool                init(float duration, const Color3B& color);
    void                startWithTarget(Node* target) override;
    void                update(float t) override;
    TintTo*             clone() const override;

private:
    Color3B             end_, start_;
};

// shifts each channel by a signed amount
class TintBy : public ActionInterval {
public:
    static TintBy*      create(float duration, int16_t dr, int16_t dg, int16_t db);
    bool                init(float duration, int16_t dr, int16_t dg, int16_t db);
    void                startWithTarget(Node* target) override;
    void                update(float t) override;
    TintBy*             clone() const override;

private:
    // Signed and wider than a channel, so a shift can cover the full range from -255 to 255.
    int16_t             dr_ = 0, dg_ = 0, db_ = 0;
    Color3B             start_;
};

class FadeTo : public ActionInterval {
public:
    static FadeTo*      create(float duration, uint8_t opacity);
    bool                init(float duration, uint8_t opacity);
    void                startWithTarget(Node* target) override;
    void                update(float t) override;
    FadeTo*             clone() const override;

protected:
    // start_ is overwritten with the node's opacity on each start with a target.
    uint8_t             end_ = 255, start_ = 255;
};

class FadeIn : public FadeTo {
public:
    static FadeIn*      create(float duration);
    FadeIn*             clone() const override;
};

class FadeOut : public FadeTo {
public:
    static FadeOut*     create(float duration);
    FadeOut*            clone() const override;
};

} // namespace engine
