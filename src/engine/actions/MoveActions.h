// Move actions — paths a node travels: straight, jumping, along a cubic Bézier.
//
// Each one moves its node by the change of its own path since its previous step, so several
// can run on one node at once and a position set from outside between frames stays.
#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace engine {

// the base of every path: subclasses say where along the path t lies, relative to its start
class PathAction : public ActionInterval {
public:
    void                startWithTarget(Node* target) override;
    void                update(float t) override;

protected:
    virtual Vec2        offsetAt(float t) const = 0;

private:
    Vec2                previous_;
};

class MoveBy : public PathAction {
public:
    static MoveBy*      create(float duration, const Vec2& delta);
    bool                init(float duration, const Vec2& delta);
    MoveBy*             clone() const override;

protected:
    Vec2                offsetAt(float t) const override { return delta_ * t; }
    Vec2                delta_;
};

class MoveTo : public MoveBy {
public:
    static MoveTo*      create(float duration, const Vec2& position);
    bool                init(float duration, const Vec2& position);
    void                startWithTarget(Node* target) override;
    MoveTo*             clone() const override;

private:
    Vec2                end_;
};

class JumpBy : public PathAction {
public:
    static JumpBy*      create(float duration, const Vec2& delta, float height, int jumps);
    bool                init(float duration, const Vec2& delta, float height, int jumps);
    JumpBy*             clone() const override;

protected:
    Vec2                offsetAt(float t) const override;
    Vec2                delta_;
    float               height_ = 0;
    int                 jumps_ = 1;
};

class JumpTo : public JumpBy {
public:
    static JumpTo*      create(float duration, const Vec2& position, float height, int jumps);
    bool                init(float duration, const Vec2& position, float height, int jumps);
    void                startWithTarget(Node* target) override;
    JumpTo*             clone() const override;

private:
    Vec2                end_;
};

// two control points and the end point of a cubic Bézier that starts at the node
struct BezierConfig {
    Vec2 controlPoint_1;
    Vec2 controlPoint_2;
    Vec2 endPosition;
};

class BezierBy : public PathAction {
public:
    static BezierBy*    create(float duration, const BezierConfig& config);
    bool                init(float duration, const BezierConfig& config);
    BezierBy*           clone() const override;

protected:
    Vec2                offsetAt(float t) const override;
    BezierConfig        config_;   // relative to the start
};

class BezierTo : public BezierBy {
public:
    static BezierTo*    create(float duration, const BezierConfig& config);
    bool                init(float duration, const BezierConfig& config);
    void                startWithTarget(Node* target) override;
    BezierTo*           clone() const override;

private:
    BezierConfig        absolute_;
};

} // namespace engine
