// Transform actions — turning and scaling a node over time.
#pragma once

#include "engine/actions/Action.h"

namespace engine {

// turns the shorter way to an angle (degrees, clockwise)
class RotateTo : public ActionInterval {
public:
    static RotateTo*    create(float duration, float degrees);
    bool                init(float duration, float degrees);
    void                startWithTarget(Node* target) override;
    void                update(float t) override;
    RotateTo*           clone() const override;

private:
    float               end_ = 0, start_ = 0, diff_ = 0;
};

// turns by an angle; adds only its own change, so it composes with other turns
class RotateBy : public ActionInterval {
public:
    static RotateBy*    create(float duration, float degrees);
    bool                init(float duration, float degrees);
    void                startWithTarget(Node* target) override;
    void                update(float t) override;
    RotateBy*           clone() const override;

private:
    float               delta_ = 0, previous_ = 0;
};

class ScaleTo : public ActionInterval {
public:
    static ScaleTo*     create(float duration, float scale);
    static ScaleTo*     create(float duration, float scaleX, float scaleY);
    bool                init(float duration, float scaleX, float scaleY);
    void                startWithTarget(Node* target) override;
    void                update(float t) override;
    ScaleTo*            clone() const override;

protected:
    float               endX_ = 1, endY_ = 1;
    float               startX_ = 1, startY_ = 1;
};

// scales by a factor of the scale at the start
class ScaleBy : public ScaleTo {
public:
    static ScaleBy*     create(float duration, float factor);
    static ScaleBy*     create(float duration, float factorX, float factorY);
    void                startWithTarget(Node* target) override;
    ScaleBy*            clone() const override;

private:
    float               factorX_ = 1, factorY_ = 1;
};

} // namespace engine
