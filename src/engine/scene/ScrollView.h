// ScrollView — a clipped window onto a larger container that a finger drags.
//
// The container's position is the content offset: (0, 0) shows its bottom-left corner at the
// view's bottom-left. A drag moves it (with inertia after release and a bounce back inside the
// content; content shorter than the view rests at its top); a tap that barely moves scrolls nothing
// and leaves the touch to buttons inside.
// getContentSize() of a scroll view is its container's size, as setContentSize sets it.
#pragma once

#include "engine/scene/Node.h"

namespace engine {

class EventListenerTouchOneByOne;
class ScrollView;
class Touch;

class ScrollViewDelegate {
public:
    virtual             ~ScrollViewDelegate() = default;
    virtual void        scrollViewDidScroll(ScrollView* view) = 0;
};

class ScrollView : public Node {
public:
    enum class Direction { NONE, HORIZONTAL, VERTICAL, BOTH };

    // making (a null container gets an empty one)
    static ScrollView*  create(const Size& viewSize, Node* container = nullptr);
    bool                init(const Size& viewSize, Node* container);

    // the view and what it shows
    void                setContainer(Node* container);
    Node*               getContainer() const { return container_; }
    void                setViewSize(const Size& size);
    const Size&         getViewSize() const { return viewSize_; }
    void                setContentSize(const Size& size) override;   // of the container
    const Size&         getContentSize() const;
    // children added to the view go into its container
    void                addChild(Node* child) override;
    void                addChild(Node* child, int localZ) override;
    void                addChild(Node* child, int localZ, int tag) override;
    void                addChild(Node* child, int localZ, const std::string& name) override;
    void                setDirection(Direction direction) { direction_ = direction; }
    Direction           getDirection() const { return direction_; }

    // the offset (the container's position)
    void                setContentOffset(const Vec2& offset, bool animated = false);
    Vec2                getContentOffset() const;
    Vec2                minContainerOffset() const;
    Vec2                maxContainerOffset() const;

    // touch
    void                setTouchEnabled(bool enabled);
    bool                isTouchEnabled() const { return touchEnabled_; }
    bool                isDragging() const { return dragging_; }
    bool                isTouchMoved() const { return touchMoved_; }
    void                setBounceable(bool bounceable) { bounceable_ = bounceable; }
    bool                isBounceable() const { return bounceable_; }
    bool                containsWorldPoint(Vec2 worldPoint) const;    // within the visible window

    // who hears about scrolling (not owned)
    void                setDelegate(ScrollViewDelegate* delegate) { delegate_ = delegate; }
    ScrollViewDelegate* getDelegate() const { return delegate_; }

    void                visit(Renderer& renderer, const AffineTransform& parentToWorld) override;
    void                onEnter() override;
    void                onExit() override;

    // how far a finger moves before a touch becomes a drag (design units)
    static constexpr float kDragThreshold = 8;

                        ScrollView();
                        ~ScrollView() override;
private:
    bool                touchBegan(Touch* touch);
    void                touchMoved(Touch* touch);
    void                touchEnded();
    void                step(float dt);
    void                moveContainer(Vec2 offset);
    Vec2                clamp(Vec2 offset) const;
    Vec2                allowed(Vec2 delta) const;
    void                startMotion();

    Node*               container_ = nullptr;               // a child
    Node*               touchProxy_ = nullptr;              // a child drawn last, so it hears touches first
    EventListenerTouchOneByOne* dragListener_ = nullptr;    // retained, on the proxy
    EventListenerTouchOneByOne* blockListener_ = nullptr;   // retained, on the view: nothing below gets the touch
    ScrollViewDelegate* delegate_ = nullptr;
    Size                viewSize_;
    Direction           direction_ = Direction::BOTH;
    Vec2                velocity_;                          // units per second after release
    double              lastMoveTime_ = 0;
    bool                animating_ = false;                 // towards animTarget_
    Vec2                animTarget_;
    bool                touchEnabled_ = true;
    bool                bounceable_ = true;
    bool                tracking_ = false;
    bool                dragging_ = false;
    bool                touchMoved_ = false;
};

} // namespace engine
