/*
 * Wraps one scroll view in a layer that cleans up after itself. create gives a layer without a
 * view, and CreateScroll has to succeed before there is anything to show or measure. onExit takes
 * the view apart and purges unused images, so a layer that has left the scene needs CreateScroll
 * again before it can show a list.
 */
#include "ui/lists/ScrollLayer.h"

#include "engine/events/EventDispatcher.h"
#include "engine/scene/Create.h"
#include "engine/scene/Director.h"
#include "engine/scene/UnusedImages.h"

namespace {

engine::EventDispatcher& Dispatcher() { return *engine::Director::getInstance()->getEventDispatcher(); }

} // namespace

ScrollLayer* ScrollLayer::create() { return engine::createAutoreleased<ScrollLayer>(); }

ScrollLayer::~ScrollLayer() {
    if (pTouchListener) Dispatcher().removeEventListener(pTouchListener.get());
    // Pays back the retain of CreateScroll for a layer that is destroyed without having gone
    // through onExit, which leaves the pointer null.
    if (pScrollView) pScrollView->release();
}

bool ScrollLayer::CreateScroll(const engine::Vec2& position, const engine::Size& viewSize, engine::Node* container,
                               engine::ScrollView::Direction direction, const engine::Vec2& offset) {
    if (!engine::Layer::init()) return false;
    engine::ScrollView* view = engine::ScrollView::create(viewSize, container);
    if (!view) return false;
    // The new view already exists at this point, so a failed creation leaves the old one in place.
    if (pScrollView) {
        removeChild(pScrollView);
        pScrollView->release();
    }
    pScrollView = view;
    // A reference besides the one the child list holds; it keeps the pointer valid until onExit,
    // the destructor or a later CreateScroll releases it.
    pScrollView->retain();
    pScrollView->setAnchorPoint({0, 0});
    pScrollView->setDirection(direction);
    if (container) pScrollView->setContentSize(container->getContentSize());
    pScrollView->setContentOffset(offset, false);
    pScrollView->setPosition(position);
    pScrollView->setDelegate(this);
    addChild(pScrollView);
    return true;
}

engine::Rect ScrollLayer::GetScrollArea() const {
    // Empty before CreateScroll and again after onExit.
    return pScrollView ? pScrollView->getBoundingBox() : engine::Rect();
}

void ScrollLayer::scrollViewDidScroll(engine::ScrollView* /*view*/) {}

void ScrollLayer::onEnter() {
    engine::Layer::onEnter();
    if (!pTouchListener) {
        // claims nothing: the scroll view and the buttons in it take their own touches
        pTouchListener = engine::EventListenerTouchOneByOne::create();
        pTouchListener->setSwallowTouches(true);
        pTouchListener->onTouchBegan = [](engine::Touch*, engine::Event*) { return false; };
    }
    if (!pTouchListener->isRegistered()) Dispatcher().addEventListenerWithSceneGraphPriority(pTouchListener.get(), this);
}

void ScrollLayer::onExit() {
    engine::Layer::onExit();
    removeAllChildrenWithCleanup(true);
    if (pScrollView) {
        // the list's blocks go with the view, so the purge below can free their images
        pScrollView->setDelegate(nullptr);
        // The delegate was cleared first because somebody else may still hold the view, and it
        // must not call back into this layer.
        pScrollView->release();
        pScrollView = nullptr;
    }
    if (pTouchListener) Dispatcher().removeEventListener(pTouchListener.get());
    pTouchListener.reset();
    // Frees only what nobody uses any more: a popup that still holds its container or frame at
    // this moment keeps those images loaded.
    engine::removeUnusedImages();
}
