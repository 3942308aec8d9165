/*
 * Keeps started routines and delayed calls in two vectors and advances them when RunFrame,
 * RunEndOfFrame and RunInvokes are called. Start runs a routine up to its first wait, and later
 * sweeps resume it once that wait is over. Callbacks may start, stop or cancel entries while a
 * vector is being walked, so stopping or cancelling leaves the entry in place and removal comes
 * after the walk. Entries also hold their owner's life token, which the walks check first.
 */
#include "engine/scene/RoutineScheduler.h"

#include "engine/core/Guard.h"
#include "engine/scene/Component.h"

namespace engine {

using detail::RoutineState;
using detail::WaitKind;

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    for (auto& state : routines_)
        if (state->root) state->root.destroy();
}

RoutineHandle RoutineScheduler::Start(const Component& owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    auto state = std::make_unique<RoutineState>();
    state->id = nextId_++;
    state->owner = &owner;
    state->ownerLife = owner.LifeToken();
    state->root = handle;
    state->current = &handle.promise();
    state->currentHandle = handle;
    state->startedFrame = frame_;
    handle.promise().state = state.get();
    // The state lives on the heap, so this reference survives growth of the vector when the
    // routine starts others. The routine may already have finished by the return; its id is handed
    // out all the same.
    RoutineState& ref = *state;
    routines_.push_back(std::move(state));
    Resume(ref);
    return {ref.id};
}

void RoutineScheduler::Resume(RoutineState& state) {
    state.current->wait = WaitKind::None;
    // While this is set, Stop only marks the routine, since destroying a coroutine that is
    // executing is undefined behaviour. The last block of this method destroys the frame once it
    // has suspended.
    state.running = true;
    state.currentHandle.resume();
    state.running = false;
    // Tests the root, not the current routine: an awaited child that ends has already passed
    // control back to its parent.
    if (state.root && state.root.done()) {
        auto& promise = Routine::Handle::from_address(state.root.address()).promise();
        if (promise.error) {
            try {
                std::rethrow_exception(promise.error);
            } catch (const std::exception& e) {
                ReportCallbackError(state.ownerLife->alive ? state.owner : nullptr, e.what());
            } catch (...) {
                ReportCallbackError(state.ownerLife->alive ? state.owner : nullptr, "unknown exception in routine");
            }
        }
        state.finished = true;
    }
    if (state.finished || state.stopped) {
        if (state.root) state.root.destroy();
        state.root = {};
        state.finished = true;
    }
}

void RoutineScheduler::Stop(std::uint64_t id) {
    for (auto& state : routines_) {
        if (state->id != id || state->finished) continue;
        state->stopped = true;
        if (!state->running) {
            if (state->root) state->root.destroy();
            state->root = {};
            state->finished = true;
        }
    }
}

void RoutineScheduler::StopAll(const Component& owner) {
    for (auto& state : routines_)
        if (state->owner == &owner && !state->finished) Stop(state->id);
}

bool RoutineScheduler::IsRunning(std::uint64_t id) const {
    for (auto& state : routines_)
        if (state->id == id) return !state->finished && !state->stopped;
    return false;
}

int RoutineScheduler::Count() const {
    int n = 0;
    for (auto& state : routines_)
        n += state->finished ? 0 : 1;
    return n;
}

void RoutineScheduler::Sweep(const std::function<bool(RoutineState&)>& ready) {
    // Routines started during the sweep wait for the next one.
    const std::size_t count = routines_.size();
    // Indexes survive a growing vector where iterators would not. With three routines of which the
    // first starts a fourth, the loop still ends after index 2.
    for (std::size_t i = 0; i < count && i < routines_.size(); ++i) {
        RoutineState& state = *routines_[i];
        if (state.finished || state.running) continue;
        if (!state.ownerLife->alive) {
            Stop(state.id);
            continue;
        }
        if (ready(state)) Resume(state);
    }
    Reap();
}

bool RoutineScheduler::WaitIsOver(RoutineState& state) {
    const auto& p = *state.current;
    // Even Seconds{0} begun in frame 10 is not over before frame 11.
    if (frame_ <= p.waitFrame) return false;  // every wait lasts into a later frame
    switch (p.wait) {
        case WaitKind::None:
        case WaitKind::EndOfFrame:
            return false;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Seconds:
            return gameTime_ >= p.resumeAt;
        case WaitKind::RealSeconds:
            return realTime_ >= p.resumeAt;
        case WaitKind::Until: {
            bool result = false;
            // A condition for which Guarded returns false ends its routine instead of being tried
            // again next frame.
            if (!Guarded(state.owner, [&] { result = p.condition(); })) {
                Stop(state.id);
                return false;
            }
            return result;
        }
    }
    return false;
}

void RoutineScheduler::RunFrame(double gameTime, double realTime, std::int64_t frame) {
    gameTime_ = gameTime;
    realTime_ = realTime;
    frame_ = frame;
    Sweep([this](RoutineState& state) { return WaitIsOver(state); });
}

void RoutineScheduler::RunEndOfFrame() {
    // There is no frame test here, so a wait begun earlier in this frame ends in it. A routine
    // that waits for EndOfFrame again during this sweep has had its turn and stays until the next
    // one.
    Sweep([](RoutineState& state) { return state.current->wait == WaitKind::EndOfFrame; });
}

void RoutineScheduler::Reap() {
    std::erase_if(routines_, [](const std::unique_ptr<RoutineState>& s) { return s->finished && !s->running; });
}

InvokeHandle RoutineScheduler::Invoke(const Component& owner, std::function<void()> fn, float delay, float rate) {
    InvokeEntry entry{nextId_++, &owner, owner.LifeToken(), std::move(fn), gameTime_ + delay, rate};
    invokes_.push_back(std::move(entry));
    return {invokes_.back().id};
}

void RoutineScheduler::CancelInvoke(std::uint64_t id) {
    // Only marks the entry, so indexes in RunInvokes stay put when a callback cancels; a marked
    // entry later in the same pass is skipped.
    for (auto& e : invokes_)
        if (e.id == id) e.cancelled = true;
}

void RoutineScheduler::CancelInvokes(const Component& owner) {
    for (auto& e : invokes_)
        if (e.owner == &owner) e.cancelled = true;
}

void RoutineScheduler::RunInvokes(double gameTime) {
    gameTime_ = gameTime;
    const std::size_t count = invokes_.size();
    for (std::size_t i = 0; i < count && i < invokes_.size(); ++i) {
        if (invokes_[i].cancelled || !invokes_[i].ownerLife->alive) {
            invokes_[i].cancelled = true;
            continue;
        }
        if (invokes_[i].dueAt > gameTime) continue;
        auto fn = invokes_[i].fn;  // the call may add invokes and move the vector
        const Object* owner = invokes_[i].owner;
        if (invokes_[i].rate > 0) {
            // The next time is set before the call. With rate 0.5 and due time 1.0, a pass at 1.2
            // gives 1.5, while a pass at 3.0 finds 1.5 already past and gives 3.5, so missed calls
            // are not made up.
            invokes_[i].dueAt += invokes_[i].rate;
            if (invokes_[i].dueAt <= gameTime) invokes_[i].dueAt = gameTime + invokes_[i].rate;
        } else {
            invokes_[i].cancelled = true;
        }
        Guarded(owner, fn);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

}  // namespace engine
