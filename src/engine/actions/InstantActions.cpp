/*
 * Actions whose whole effect happens in a single update. The progress value is ignored, so each
 * call applies the effect again in full. Those that change a node do nothing without a target.
 */
#include "engine/actions/InstantActions.h"

#include "engine/scene/Create.h"
#include "engine/scene/Node.h"

namespace engine {

FlipX* FlipX::create(bool flipped) { return createAutoreleased<FlipX>(flipped); }
void FlipX::update(float) {
    if (target_) target_->setFlippedX(flipped_);
}

FlipY* FlipY::create(bool flipped) { return createAutoreleased<FlipY>(flipped); }
void FlipY::update(float) {
    if (target_) target_->setFlippedY(flipped_);
}

Place* Place::create(const Vec2& position) { return createAutoreleased<Place>(position); }
void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Show* Show::create() { return createAutoreleased<Show>(); }
void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return createAutoreleased<Hide>(); }
void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return createAutoreleased<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    // Unlike the setters above, this is not repeatable: a second update on the same run would undo
    // the first.
    if (target_) target_->setVisible(!target_->isVisible());
}

CallFunc* CallFunc::create(std::function<void()> callback) { return createAutoreleased<CallFunc>(std::move(callback)); }
void CallFunc::update(float) {
    // Runs even without a target; an empty callback is skipped, as calling an empty std::function
    // throws.
    if (callback_) callback_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> callback) {
    return createAutoreleased<CallFuncN>(std::move(callback));
}
void CallFuncN::update(float) {
    // The node is passed as it is at the call, so one callback can serve several targets.
    if (callback_ && target_) callback_(target_);
}

RemoveSelf* RemoveSelf::create(bool cleanup) { return createAutoreleased<RemoveSelf>(cleanup); }
void RemoveSelf::update(float) {
    // Removing the node may stop this action from within its own update, so nothing here touches
    // target_ afterwards.
    if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

} // namespace engine
