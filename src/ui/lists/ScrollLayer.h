// ScrollLayer — the layer of a list popup that builds and owns its one scroll view.
//
// Leaving the scene it drops its children and purges the image caches, so closing a list frees
// the images it loaded.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/events/EventListenerTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ScrollView.h"

class ScrollLayer : public engine::Layer, public engine::ScrollViewDelegate {
public:
    static ScrollLayer*     create();

    // building: the scroll view of the given size around the container, at the offset given
    bool                    CreateScroll(const engine::Vec2& position, const engine::Size& viewSize,
                                         engine::Node* container, engine::ScrollView::Direction direction,
                                         const engine::Vec2& offset);

    // the visible list, in the parent's space (the popups rest at the origin: screen space)
    engine::Rect            GetScrollArea() const;

    // the scroll view's news: nothing to do
    void                    scrollViewDidScroll(engine::ScrollView* view) override;

    // the scene: a listener that claims nothing while on it; the purge when leaving
    void                    onEnter() override;
    void                    onExit() override;

                            ~ScrollLayer() override;

private:
    engine::ScrollView*     pScrollView = nullptr;      // retained
    engine::RefPtr<engine::EventListenerTouchOneByOne> pTouchListener;   // while on the scene
};
