/*
 * Lets routines wait and call one another. Each timed or conditional co_await writes what it waits
 * for into the routine's promise and suspends, leaving RoutineScheduler to decide when to resume.
 * Awaiting another routine instead transfers control straight to it and back, keeping the shared
 * RoutineState pointed at the innermost one, so the scheduler looks at that routine's wait.
 */
#include "engine/scene/Routine.h"

#include "engine/core/App.h"
#include "engine/scene/RoutineScheduler.h"

namespace engine {

namespace detail {

namespace {
RoutineScheduler& Scheduler() {
    return app().Routines();
}
std::int64_t Frame() {
    return app().GetTime().frame;
}
}  // namespace

std::suspend_always RoutinePromiseBase::await_transform(NextFrame) noexcept {
    waitFrame = Frame();
    wait = WaitKind::NextFrame;
    return {};
}
std::suspend_always RoutinePromiseBase::await_transform(EndOfFrame) noexcept {
    waitFrame = Frame();
    wait = WaitKind::EndOfFrame;
    return {};
}
std::suspend_always RoutinePromiseBase::await_transform(Seconds s) noexcept {
    waitFrame = Frame();
    wait = WaitKind::Seconds;
    // The deadline is fixed when the wait begins: at game time 10, Seconds{0.5f} gives 10.5.
    resumeAt = Scheduler().GameTime() + s.seconds;
    return {};
}
std::suspend_always RoutinePromiseBase::await_transform(RealSeconds s) noexcept {
    waitFrame = Frame();
    wait = WaitKind::RealSeconds;
    resumeAt = Scheduler().RealTime() + s.seconds;
    return {};
}
std::suspend_always RoutinePromiseBase::await_transform(Until u) noexcept {
    waitFrame = Frame();
    wait = WaitKind::Until;
    condition = std::move(u.condition);
    return {};
}
std::suspend_always RoutinePromiseBase::await_transform(While w) noexcept {
    waitFrame = Frame();
    wait = WaitKind::Until;
    // Stored negated, so the scheduler has a single kind of condition to test.
    condition = [c = std::move(w.condition)] { return !c(); };
    return {};
}

}  // namespace detail

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    auto& p = h.promise();
    if (p.parent && p.state) {
        // Hand control back to the routine that awaited this one.
        auto* parentPromise = &Handle::from_address(p.parent.address()).promise();
        p.state->current = parentPromise;
        p.state->currentHandle = p.parent;
        return p.parent;
    }
    // A root routine has no parent: control returns to the caller of resume(), and the frame
    // remains so that its error can still be read.
    return std::noop_coroutine();
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> parent) noexcept {
    auto& child = handle_.promise();
    auto& parentPromise = std::coroutine_handle<Routine::promise_type>::from_address(parent.address()).promise();
    child.parent = parent;
    // The child takes over the parent's state before it first runs, so its own waits are the ones
    // the scheduler sees.
    child.state = parentPromise.state;
    parentPromise.wait = detail::WaitKind::None;
    if (child.state) {
        child.state->current = &child;
        child.state->currentHandle = handle_;
    }
    return handle_;
}

void Routine::await_resume() {
    // An error in the child continues in the parent at its co_await, and can climb this way to the
    // root.
    if (handle_ && handle_.promise().error) std::rethrow_exception(handle_.promise().error);
}

}  // namespace engine
