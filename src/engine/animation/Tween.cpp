/*
 * Advances tweens each frame and applies their values. TweenManager::Update calls Advance, which
 * goes through Goto and Seek to ApplyTime, where time becomes eased progress for Apply. A Sequence
 * overrides ApplyTime and calls Seek on its children directly, so they follow its clock and not
 * the manager's. Life tokens of target and owner are checked before either is used, as both are
 * held by plain pointer. Finished tweens stay in the manager's list until the next sweep.
 */
#include "engine/animation/Tween.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
float LerpValue(float a, float b, float t) {
    return a + (b - a) * t;
}
vec2 LerpValue(vec2 a, vec2 b, float t) {
    return a + (b - a) * t;
}
vec3 LerpValue(vec3 a, vec3 b, float t) {
    return a + (b - a) * t;
}
engine::Color LerpValue(const engine::Color& a, const engine::Color& b, float t) {
    return Lerp(a, b, t);
}
}  // namespace

template <class T>
void ValueTween<T>::Apply(float t) {
    // At exactly 1 the target value itself is set, since from + (to - from) can miss it by a
    // rounding error. Eases that overshoot give other values and are extrapolated.
    if (t == 1) {
        set_(to_);
    } else {
        set_(LerpValue(from_, to_, t));
    }
}

// Apply is defined in this source file, so each value type must be instantiated here; a tween of
// another type would not link.
template class ValueTween<float>;
template class ValueTween<vec2>;
template class ValueTween<vec3>;
template class ValueTween<engine::Color>;

// --- Tween

Tween::Tween(const Object* target, float duration) : target_(target), duration_(std::max(0.0f, duration)) {
    // Without a target there are no life tokens, and a missing token counts as alive.
    if (target) {
        targetLife_ = target->LifeToken();
        owner_ = target;
        ownerLife_ = targetLife_;
    }
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    ease_ = ease;
    overshoot_ = overshoot;
    period_ = period;
    return *this;
}
Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}
Tween& Tween::SetLoops(int loops, LoopType type) {
    loops_ = loops == 0 ? 1 : loops;
    loopType_ = type;
    return *this;
}
Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}
Tween& Tween::SetOwner(const Object& owner) {
    owner_ = &owner;
    ownerLife_ = owner.LifeToken();
    return *this;
}
Tween& Tween::OnStart(Callback fn) {
    onStart_ = std::move(fn);
    return *this;
}
Tween& Tween::OnUpdate(Callback fn) {
    onUpdate_ = std::move(fn);
    return *this;
}
Tween& Tween::OnComplete(Callback fn) {
    onComplete_ = std::move(fn);
    return *this;
}
Tween& Tween::OnKill(Callback fn) {
    onKill_ = std::move(fn);
    return *this;
}

float Tween::TotalDuration() const {
    // A delay of 0.5 and three loops of 2 seconds give 6.5.
    return delay_ + duration_ * static_cast<float>(loops_ < 0 ? 1 : loops_);
}

bool Tween::OwnerAlive() const {
    return !ownerLife_ || ownerLife_->alive;
}
bool Tween::TargetAlive() const {
    return !targetLife_ || targetLife_->alive;
}

void Tween::ApplyTime(float localTime, bool) {
    // With a separate living owner the tween outlasts its target: values are no longer applied,
    // but time runs on to completion.
    if (!TargetAlive()) return;
    const float t = duration_ > 0 ? localTime / duration_ : 1;
    Apply(Evaluate(ease_, t, overshoot_, period_));
}

// Leaves elapsed_ and finished_ alone, so a sequence can move a child back and forth. During the
// delay it does nothing at all.
bool Tween::Seek(float time) {
    if (time < delay_) return false;
    const Object* guard = OwnerAlive() ? owner_ : nullptr;
    if (!begun_) {
        // Set before the callbacks, so that one which seeks this tween again does not begin it
        // twice.
        begun_ = true;
        if (TargetAlive()) Guarded(guard, [this] { Begin(); });
        if (onStart_) Guarded(guard, onStart_);
    }
    const float t = time - delay_;
    bool done;
    if (duration_ <= 0) {
        Guarded(guard, [this] { ApplyTime(0, true); });
        done = true;
    } else {
        // For three loops of 2 seconds, t = 5 is loop 2 at local time 1. At t = 6 the loop number
        // reaches 3, so the tween is done and is put at the end of loop 2 instead of the start of
        // a fourth.
        int loop = static_cast<int>(std::floor(t / duration_));
        float local = t - static_cast<float>(loop) * duration_;
        done = loops_ >= 0 && loop >= loops_;
        if (done) {
            loop = loops_ - 1;
            local = duration_;
        }
        // Odd loops of a yoyo run backwards, so one with two loops ends on its start value.
        const bool forward = !(loopType_ == LoopType::Yoyo && loop % 2 == 1);
        Guarded(guard, [&] { ApplyTime(forward ? local : duration_ - local, forward); });
    }
    if (onUpdate_) Guarded(guard, onUpdate_);
    return done;
}

void Tween::Goto(float time, bool) {
    if (finished_) return;
    elapsed_ = time;
    // A callback inside Seek may already have killed the tween; Finish then returns at once and no
    // completion runs.
    if (Seek(time)) Finish(true);
}

bool Tween::Advance(float dt, float unscaledDt) {
    if (finished_) return false;
    if (!OwnerAlive() || (!TargetAlive() && owner_ == target_)) {
        finished_ = true;  // its object is gone: dropped without callbacks
        return false;
    }
    if (paused_) return true;
    Goto(elapsed_ + (unscaled_ ? unscaledDt : dt));
    return !finished_;
}

void Tween::Finish(bool completed) {
    if (finished_) return;
    // Set first, so a callback that calls Kill or Complete on this tween finds it finished and
    // does not run the callbacks again.
    finished_ = true;
    const Object* guard = OwnerAlive() ? owner_ : nullptr;
    if (completed && onComplete_) Guarded(guard, onComplete_);
    if (onKill_) Guarded(guard, onKill_);
}

void Tween::Kill(bool complete) {
    if (finished_) return;
    if (complete) {
        Complete();
        return;
    }
    Finish(false);
}

void Tween::Complete() {
    if (finished_) return;
    float end;
    // An endless tween has no total to jump to, so the end of the current loop is worked out. With
    // delay 1, duration 2 and 6 seconds elapsed, t is 5, the loop is 2 and the end is 7.
    if (loops_ < 0) {
        const float t = std::max(0.0f, elapsed_ - delay_);
        const float loop = duration_ > 0 ? std::floor(t / duration_) : 0;
        end = delay_ + (loop + 1) * duration_;
        elapsed_ = end;
        const Object* guard = OwnerAlive() ? owner_ : nullptr;
        // Reads the start value and runs onStart if the delay had not passed yet.
        if (!begun_) Seek(delay_);
        const bool forward = !(loopType_ == LoopType::Yoyo && static_cast<int>(loop) % 2 == 1);
        // Applied directly, because Seek at a loop's very end would count it as the start of the
        // next loop.
        Guarded(guard, [&] { ApplyTime(forward ? duration_ : 0, forward); });
        Finish(true);
        return;
    }
    Goto(TotalDuration());
    // Catches the case where rounding leaves Seek just short of the end.
    if (!finished_) Finish(true);
}

// --- Sequence

std::unique_ptr<Tween> Sequence::Take(Tween& tween) {
    // Taken off the manager's list so that only the sequence advances it. A tween the manager does
    // not hold gives null, and Insert then ignores it.
    tween.MarkInSequence();
    return app().Tweens().Take(tween);
}

Sequence& Sequence::Append(Tween& tween) {
    return Insert(duration_, tween);
}

Sequence& Sequence::Join(Tween& tween) {
    return Insert(lastAt_, tween);
}

Sequence& Sequence::Insert(float at, Tween& tween) {
    auto owned = Take(tween);
    if (!owned) return *this;
    lastAt_ = at;
    // The child's length is read now: a delay or loops set on it afterwards do not lengthen the
    // sequence.
    duration_ = std::max(duration_, at + owned->TotalDuration());
    items_.push_back({at, std::move(owned), {}, false});
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Leaves lastAt_ alone, so a Join after an interval still starts with the last tween. After a
    // 0.2 s tween and a 0.5 s interval, Append starts at 0.7.
    duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    seconds = std::max(0.0f, seconds);
    for (auto& item : items_)
        item.at += seconds;
    duration_ += seconds;
    lastAt_ += seconds;
    return *this;
}

Sequence& Sequence::AppendCallback(Callback fn) {
    return InsertCallback(duration_, std::move(fn));
}

Sequence& Sequence::InsertCallback(float at, Callback fn) {
    items_.push_back({at, nullptr, std::move(fn), false});
    duration_ = std::max(duration_, at);
    return *this;
}

void Sequence::ApplyTime(float localTime, bool forward) {
    // Time that falls while playing forward means a new loop.
    if (localTime < lastTime_ && forward) {
        for (auto& item : items_)
            item.fired = false;  // a new loop starts over
    }
    lastTime_ = localTime;
    const Object* guard = OwnerAlive() ? owner_ : nullptr;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        Item& item = items_[i];
        if (!item.tween) {
            if (!item.fired && localTime >= item.at && forward) {
                item.fired = true;
                Guarded(guard, item.callback);
            }
            continue;
        }
        Tween& child = *item.tween;
        const float childTime = localTime - item.at;
        // A child is not begun before its time, so it reads its start value only when its turn
        // comes. Once begun it is still visited when time runs back, clamped to 0.
        if (childTime < 0 && !child.begun_) continue;
        const bool done = child.Seek(std::clamp(childTime, 0.0f, child.TotalDuration()));
        // Seek does not finish a child, so its completion is run here, once per forward pass.
        if (done && !item.fired && forward) {
            item.fired = true;
            if (child.onComplete_) Guarded(guard, child.onComplete_);
        }
    }
}

// --- TweenManager

TweenManager::TweenManager() = default;
TweenManager::~TweenManager() = default;

Tween& TweenManager::Add(std::unique_ptr<Tween> tween) {
    Tween& ref = *tween;
    // A tween made by a callback during the update waits in added_ and is first advanced on the
    // next one.
    if (updating_) {
        added_.push_back(std::move(tween));
    } else {
        tweens_.push_back(std::move(tween));
    }
    return ref;
}

std::unique_ptr<Tween> TweenManager::Take(Tween& tween) {
    for (auto* list : {&tweens_, &added_}) {
        for (auto& t : *list) {
            if (t.get() == &tween) {
                // Leaves a null slot instead of erasing, so the indices of a running Update stay
                // valid.
                auto owned = std::move(t);
                return owned;  // the empty slot is swept at the next update
            }
        }
    }
    return nullptr;
}

void TweenManager::Update(float dt, float unscaledDt) {
    updating_ = true;
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
        if (tweens_[i]) tweens_[i]->Advance(dt, unscaledDt);
    }
    updating_ = false;
    // Swept only after the pass, so no tween is destroyed by this list while it is advancing.
    // Those added meanwhile then join at the back, which keeps the order of making.
    std::erase_if(tweens_, [](const std::unique_ptr<Tween>& t) { return !t || t->Finished(); });
    for (auto& t : added_)
        if (t) tweens_.push_back(std::move(t));
    added_.clear();
}

int TweenManager::Kill(const Object& target, bool complete) {
    int n = 0;
    for (auto* list : {&tweens_, &added_}) {
        // Goes by index and rereads the size, as callbacks run by Kill may add tweens. Children of
        // a sequence are not in these lists and are not found by their own target.
        for (std::size_t i = 0; i < list->size(); ++i) {
            Tween* t = (*list)[i].get();
            if (!t || t->Finished() || t->Target() != &target) continue;
            t->Kill(complete);
            ++n;
        }
    }
    return n;
}

bool TweenManager::Moving(const Object& target) const {
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            if (t && t->Target() == &target && t->Moves() && t->Begun() && t->IsPlaying()) return true;
    return false;
}

int TweenManager::Count() const {
    int n = 0;
    for (auto* list : {&tweens_, &added_})
        for (auto& t : *list)
            n += t && !t->Finished() ? 1 : 0;
    return n;
}

}  // namespace engine
