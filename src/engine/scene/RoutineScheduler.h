#pragma once
// Runs the routines and delayed calls of every component.

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;

namespace detail {
struct RoutineState {
    std::uint64_t id = 0;
    const Component* owner = nullptr;
    std::shared_ptr<Life> ownerLife;
    std::coroutine_handle<> root;
    detail::RoutinePromiseBase* current = nullptr;  // the innermost routine, whose wait counts
    std::coroutine_handle<> currentHandle;
    std::int64_t startedFrame = 0;
    bool running = false;
    bool stopped = false;
    bool finished = false;
};
}  // namespace detail

class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();

    RoutineHandle Start(const Component& owner, Routine routine);
    void Stop(std::uint64_t id);
    void StopAll(const Component& owner);
    bool IsRunning(std::uint64_t id) const;
    int Count() const;

    InvokeHandle Invoke(const Component& owner, std::function<void()> fn, float delay, float rate);
    void CancelInvoke(std::uint64_t id);
    void CancelInvokes(const Component& owner);

    /// The routine phase: resumes routines whose waits are over.
    void RunFrame(double gameTime, double realTime, std::int64_t frame);
    /// The end-of-frame phase.
    void RunEndOfFrame();
    /// Fires delayed calls that are due.
    void RunInvokes(double gameTime);

    // used by the awaiters
    double GameTime() const { return gameTime_; }
    double RealTime() const { return realTime_; }

private:
    void Resume(detail::RoutineState& state);
    /// Resumes every live routine for which `ready` answers true.
    void Sweep(const std::function<bool(detail::RoutineState&)>& ready);
    bool WaitIsOver(detail::RoutineState& state);
    void Reap();

    struct InvokeEntry {
        std::uint64_t id;
        const Component* owner;
        std::shared_ptr<detail::Life> ownerLife;
        std::function<void()> fn;
        double dueAt;
        float rate;  // <= 0: once
        bool cancelled = false;
    };

    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    std::vector<InvokeEntry> invokes_;
    std::uint64_t nextId_ = 1;
    double gameTime_ = 0, realTime_ = 0;
    std::int64_t frame_ = 0;
};

}  // namespace engine
