/*
 * Runs child actions from a parent's clock, in a row, side by side or in loops. The parent's
 * progress is turned back into seconds, and drivePart hands a child its share and stops it when
 * its time is up. Parents retain their children and release them on destruction. A child's update
 * may stop the parent itself, so target_ is checked again after a child has run and before another
 * is started.
 */
#include "engine/actions/CompositeActions.h"

#include "engine/scene/Create.h"

#include <algorithm>

namespace engine {

namespace {

// Drops nulls here, so the code that walks the kept list needs no null checks. An action listed
// twice is retained twice, which releaseAll matches.
std::vector<FiniteTimeAction*> retainAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> kept;
    kept.reserve(actions.size());
    for (FiniteTimeAction* a : actions)
        if (a) {
            a->retain();
            kept.push_back(a);
        }
    return kept;
}

// The copies are not retained here; the composite built from them takes its own references in
// init.
std::vector<FiniteTimeAction*> cloneAll(const std::vector<FiniteTimeAction*>& actions) {
    std::vector<FiniteTimeAction*> copies;
    for (const FiniteTimeAction* a : actions) copies.push_back(a->clone());
    return copies;
}

void releaseAll(const std::vector<FiniteTimeAction*>& actions) {
    for (FiniteTimeAction* a : actions) a->release();
}

// brings a part to time `local` of its own duration; true when that finished it
bool drivePart(FiniteTimeAction& part, double local, bool last) {
    const double d = part.getDuration();
    // The epsilon lets a part end when rounding leaves it a hair short. A zero-length part at
    // local 0 also ends here, before the division by d below.
    if (last || local + kActionTimeEpsilon >= d) {
        part.update(1);
        part.stop();
        return true;
    }
    // The lower bound matters: a part that ended within the epsilon leaves the next one a slightly
    // negative local time.
    part.update(static_cast<float>(std::clamp(local / d, 0.0, 1.0)));
    return false;
}

} // namespace

DelayTime* DelayTime::create(float duration) { return createAutoreleased<DelayTime>(duration); }

// ---- Sequence -----------------------------------------------------------------------

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

// Parts of 1 s and 2 s get starts 0 and 1 and a total of 3. The sums are kept in double so that
// long lists do not gather float error.
bool Sequence::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = retainAll(actions);
    starts_.reserve(actions_.size());
    double total = 0;
    for (const FiniteTimeAction* a : actions_) {
        starts_.push_back(total);
        total += a->getDuration();
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence::~Sequence() { releaseAll(actions_); }

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    // Parts before current_ were stopped by drivePart and later ones never started, so at most one
    // part needs stopping.
    if (current_ < actions_.size() && currentStarted_) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

// With parts of 1 s and 2 s, t = 0.5 is 1.5 s: the first part ends, and the second starts in the
// same call with local 0.5 and progress 0.25. current_ only moves forward, so a falling t does not
// replay finished parts.
void Sequence::update(float t) {
    const double now = t * static_cast<double>(duration_);
    while (current_ < actions_.size() && target_) {
        FiniteTimeAction& part = *actions_[current_];
        if (!currentStarted_) {
            part.startWithTarget(target_);
            currentStarted_ = true;
        }
        // At t >= 1 every remaining part is finished, even if rounding puts its end past now.
        if (!drivePart(part, now - starts_[current_], t >= 1)) return;
        // the part may have ended this whole action (a removal, a stop from a call-back)
        if (!target_) return;
        ++current_;
        currentStarted_ = false;
    }
}

Sequence* Sequence::clone() const { return create(cloneAll(actions_)); }

// ---- Spawn --------------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<FiniteTimeAction*>& actions) {
    actions_ = retainAll(actions);
    float longest = 0;
    for (const FiniteTimeAction* a : actions_) longest = std::max(longest, a->getDuration());
    return initWithDuration(longest);
}

Spawn::~Spawn() { releaseAll(actions_); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), 0);
    for (FiniteTimeAction* a : actions_) a->startWithTarget(target);
}

// Parts that finished were already stopped by drivePart. Marking all as finished keeps a second
// stop or a late update from touching them again.
void Spawn::stop() {
    for (std::size_t i = 0; i < actions_.size(); ++i)
        if (!finished_[i]) actions_[i]->stop();
    finished_.assign(actions_.size(), 1);
    ActionInterval::stop();
}

// A part shorter than the longest ends at its own duration and is skipped from then on.
void Spawn::update(float t) {
    const double now = t * static_cast<double>(duration_);
    for (std::size_t i = 0; i < actions_.size() && target_; ++i) {
        if (finished_[i]) continue;
        if (drivePart(*actions_[i], now, t >= 1)) finished_[i] = 1;
    }
}

Spawn* Spawn::clone() const { return create(cloneAll(actions_)); }

// ---- Repeat -------------------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* action, unsigned times) {
    return createAutoreleased<Repeat>(action, times);
}

// Returning before inner_ is set is why the destructor checks it for null.
bool Repeat::init(FiniteTimeAction* action, unsigned times) {
    if (!action) return false;
    inner_ = action;
    inner_->retain();
    times_ = times;
    return initWithDuration(action->getDuration() * static_cast<float>(times));
}

Repeat::~Repeat() {
    if (inner_) inner_->release();
}

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    loops_ = 0;
    // With times 0 the inner action is never started, and stop and update leave it alone as well.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (loops_ < times_) inner_->stop();
    // Marks all rounds as spent, so another stop does not reach the inner action.
    loops_ = times_;
    ActionInterval::stop();
}

// An inner action of 2 s repeated 3 times lasts 6 s. A jump to t = 0.75 is 4.5 s: two rounds end
// within this call and the third stands at 0.5 s, progress 0.25.
void Repeat::update(float t) {
    const double d = inner_->getDuration();
    const double now = t * static_cast<double>(duration_);
    while (loops_ < times_ && target_) {
        // Only the final round is forced to end by t >= 1; earlier ones end by their own time.
        if (!drivePart(*inner_, now - d * loops_, t >= 1 && loops_ + 1 == times_)) return;
        if (!target_) return;
        // Restarted only if a round is left, which keeps loops_ < times_ equal to "inner is
        // running" for stop.
        if (++loops_ < times_) inner_->startWithTarget(target_);
    }
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

// ---- RepeatForever --------------------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* action) { return createAutoreleased<RepeatForever>(action); }

bool RepeatForever::init(ActionInterval* action) {
    if (!action) return false;
    inner_ = action;
    inner_->retain();
    // This is the length of one round; step does not use it and asks the inner action instead.
    return initWithDuration(action->getDuration());
}

RepeatForever::~RepeatForever() {
    if (inner_) inner_->release();
}

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    innerElapsed_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    ActionInterval::stop();
}

// With a 1 s inner action at 0.9 s, a dt of 0.3 gives 1.2 s: the round ends, the next starts, and
// it is brought to progress 0.2. A long dt can complete several rounds here.
void RepeatForever::step(float dt) {
    if (!target_) return;
    const double d = inner_->getDuration();
    if (d <= 0) {
        // an instant loop runs once a frame rather than forever within one
        inner_->update(1);
        inner_->stop();
        // The inner action may have stopped this one, and must then not be started on a null
        // target.
        if (target_) inner_->startWithTarget(target_);
        return;
    }
    innerElapsed_ += dt;
    while (innerElapsed_ + kActionTimeEpsilon >= d) {
        inner_->update(1);
        inner_->stop();
        if (!target_) return;
        // Subtracting d rather than resetting to 0 carries the leftover into the next round, so
        // the loop does not drift.
        innerElapsed_ -= d;
        inner_->startWithTarget(target_);
    }
    inner_->update(static_cast<float>(std::clamp(innerElapsed_ / d, 0.0, 1.0)));
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

} // namespace engine


