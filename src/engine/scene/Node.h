// Node — one element of the scene graph: geometry, looks, children, actions, timers.
//
// A node owns (retains) its children. Children stay sorted by local z-order, then by the order
// they were added. Coordinates are design units, origin bottom-left, y up; rotation is in
// degrees and positive turns clockwise.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class Renderer;
class Action;

class Node : public Ref {
public:
    static Node*        create();
    virtual bool        init();

    // position and anchor (anchor is 0..1 of the content size)
    virtual void        setPosition(const Vec2& position);
    void                setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2&         getPosition() const { return position_; }
    float               getPositionX() const { return position_.x; }
    float               getPositionY() const { return position_.y; }
    void                setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void                setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    virtual void        setAnchorPoint(const Vec2& anchor);
    const Vec2&         getAnchorPoint() const { return anchor_; }
    Vec2                getAnchorPointInPoints() const;
    virtual void        setContentSize(const Size& size);
    const Size&         getContentSize() const { return contentSize_; }

    // scale, rotation, flips
    virtual void        setScale(float scale);
    void                setScale(float scaleX, float scaleY);
    virtual void        setScaleX(float scaleX);
    virtual void        setScaleY(float scaleY);
    float               getScale() const { return scaleX_; }
    float               getScaleX() const { return scaleX_; }
    float               getScaleY() const { return scaleY_; }
    virtual void        setRotation(float degrees);
    float               getRotation() const { return rotation_; }
    virtual void        setFlippedX(bool flipped);   // drawing kinds mirror what they draw
    virtual void        setFlippedY(bool flipped);
    virtual bool        isFlippedX() const { return flippedX_; }
    virtual bool        isFlippedY() const { return flippedY_; }

    // looks (colour and opacity do not cascade to children)
    virtual void        setVisible(bool visible);
    bool                isVisible() const { return visible_; }
    virtual void        setColor(const Color3B& color);
    virtual const Color3B& getColor() const { return color_; }
    virtual void        setOpacity(uint8_t opacity);
    virtual uint8_t     getOpacity() const { return opacity_; }

    // identity and order
    virtual void        setLocalZOrder(int z);
    int                 getLocalZOrder() const { return localZ_; }
    void                setTag(int tag) { tag_ = tag; }
    int                 getTag() const { return tag_; }
    void                setName(const std::string& name) { name_ = name; }
    const std::string&  getName() const { return name_; }

    // children
    virtual void        addChild(Node* child);
    virtual void        addChild(Node* child, int localZ);
    virtual void        addChild(Node* child, int localZ, int tag);
    virtual void        addChild(Node* child, int localZ, const std::string& name);
    Node*               getChildByTag(int tag) const;
    Node*               getChildByName(const std::string& name) const;
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t         getChildrenCount() const { return children_.size(); }
    Node*               getParent() const { return parent_; }
    void                reorderChild(Node* child, int localZ);
    virtual void        removeChild(Node* child, bool cleanup = true);
    void                removeChildByTag(int tag, bool cleanup = true);
    void                removeChildByName(const std::string& name, bool cleanup = true);
    virtual void        removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void        removeAllChildrenWithCleanup(bool cleanup);
    void                removeFromParent() { removeFromParentAndCleanup(true); }
    void                removeFromParentAndCleanup(bool cleanup);
    // stops this node's actions, timers and listeners, and its children's
    virtual void        cleanup();

    // life in the running scene (children follow their parent)
    virtual void        onEnter();
    virtual void        onEnterTransitionDidFinish();
    virtual void        onExitTransitionDidStart();
    virtual void        onExit();
    bool                isRunning() const { return running_; }

    // transforms
    AffineTransform     getNodeToParentTransform() const;
    AffineTransform     getParentToNodeTransform() const;
    AffineTransform     getNodeToWorldTransform() const;
    AffineTransform     getWorldToNodeTransform() const;
    Vec2                convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2                convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2                convertToNodeSpaceAR(const Vec2& worldPoint) const;   // relative to the anchor
    Vec2                convertToWorldSpaceAR(const Vec2& nodePoint) const;
    Rect                getBoundingBox() const;   // in the parent's space

    // drawing: children with z < 0 first, then draw(), then the rest; nothing when invisible
    virtual void        visit(Renderer& renderer, const AffineTransform& parentToWorld);
    virtual void        draw(Renderer& renderer, const AffineTransform& nodeToWorld);

    // actions
    Action*             runAction(Action* action);
    void                stopAllActions();
    void                stopAction(Action* action);
    void                stopActionByTag(int tag);
    Action*             getActionByTag(int tag) const;
    std::size_t         getNumberOfRunningActions() const;

    // timers (keys are per node)
    void                scheduleUpdate();                 // update(dt) every frame
    void                unscheduleUpdate();
    virtual void        update(float dt);
    void                schedule(std::function<void(float)> callback, const std::string& key);   // every frame
    void                schedule(std::function<void(float)> callback, float interval, const std::string& key);
    // fires repeat + 1 times, the first after `delay`
    void                schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                                 float delay, const std::string& key);
    void                scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void                unschedule(const std::string& key);
    void                unscheduleAllCallbacks();         // timers and the per-frame update
    bool                isScheduled(const std::string& key) const;

    // freezing this node's actions, timers and listeners (not its children's)
    virtual void        pause();
    virtual void        resume();
    bool                isPaused() const { return paused_; }

                        Node();
protected:
                        ~Node() override;

private:
    void                insertChild(Node* child, int localZ);
    void                sortChildren();
    void                moveIntoOrder(Node* child);     // after its z changed
    void                detachChild(std::size_t index, bool cleanup);
    void                applyPauseState();

    Node*               parent_ = nullptr;
    std::vector<Node*>  children_;
    Vec2                position_;
    Vec2                anchor_;
    Size                contentSize_;
    float               scaleX_ = 1, scaleY_ = 1;
    float               rotation_ = 0;
    Color3B             color_;
    uint8_t             opacity_ = 255;
    bool                flippedX_ = false, flippedY_ = false;
    bool                visible_ = true;
    bool                running_ = false;
    bool                paused_ = false;
    int                 localZ_ = 0;
    uint64_t            orderOfArrival_ = 0;
    int                 tag_ = -1;
    std::string         name_;
};

} // namespace engine
