#pragma once
// Routines: waits and timed sequences written as C++20 coroutines.
//
//     Routine GuideItem::ShowStep(int id) {     // take arguments by value
//         co_await EndOfFrame{};
//         co_await Seconds{0.5f};
//         co_await Until{[this] { return isDone; }};
//         co_await OtherRoutine();               // runs it to its end
//     }
//     handle = StartRoutine(ShowStep(3));        // runs at once up to its first wait
//
// A routine belongs to the component that started it. It stops when that component's node is deactivated
// or destroyed; a stopped routine never resumes, and its locals are destroyed.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

/// Resumes on the next frame, in the routine phase.
struct NextFrame {};
/// Resumes in the same frame, after tweens, rigs and layout, before destruction.
struct EndOfFrame {};
/// Resumes once this many seconds of scaled game time have passed.
struct Seconds {
    float seconds;
};
/// Resumes once this many seconds of real time have passed, whatever the time scale.
struct RealSeconds {
    float seconds;
};
/// Resumes on the first routine phase in which the condition holds (checked from the next frame on).
struct Until {
    std::function<bool()> condition;
};
/// Resumes on the first routine phase in which the condition no longer holds.
struct While {
    std::function<bool()> condition;
};

class RoutineScheduler;

namespace detail {
struct RoutineState;

enum class WaitKind { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Until };

struct RoutinePromiseBase {
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    std::int64_t waitFrame = 0;  // the frame in which the wait began
    std::function<bool()> condition;
    RoutineState* state = nullptr;
    std::coroutine_handle<> parent;
    std::exception_ptr error;

    std::suspend_always initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { error = std::current_exception(); }
    void return_void() noexcept {}

    std::suspend_always await_transform(NextFrame) noexcept;
    std::suspend_always await_transform(EndOfFrame) noexcept;
    std::suspend_always await_transform(Seconds s) noexcept;
    std::suspend_always await_transform(RealSeconds s) noexcept;
    std::suspend_always await_transform(Until u) noexcept;
    std::suspend_always await_transform(While w) noexcept;
    template <class T>
    T&& await_transform(T&& awaitable) noexcept {
        return static_cast<T&&>(awaitable);
    }
};
}  // namespace detail

/// The return type of a routine. Start it with Component::StartRoutine, or co_await it inside another.
class [[nodiscard]] Routine {
public:
    struct promise_type : detail::RoutinePromiseBase {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it as a child; the parent resumes when it ends.
    bool await_ready() const noexcept { return !handle_ || handle_.done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> parent) noexcept;
    void await_resume();

    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

/// Identifies a started routine, for stopping it. A default handle names none.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

/// Identifies a delayed or repeating call.
struct InvokeHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace engine
