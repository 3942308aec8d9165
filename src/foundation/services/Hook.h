#pragma once
// A named call into a module that sets it when it starts. Calling one that nobody has set logs an error
// naming it and answers the empty value, so a missing connection shows in the log (and fails tests).

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace ladle {

/// Logs that the hook `name` was called before anything was connected to it.
void ReportUnconnectedHook(std::string_view name);

template <class Signature>
class Hook;

template <class R, class... A>
class Hook<R(A...)> final {
public:
    explicit Hook(std::string_view name) : name_(name) {}

    void Set(std::function<R(A...)> fn) { fn_ = std::move(fn); }
    void Reset() { fn_ = nullptr; }
    bool Connected() const { return static_cast<bool>(fn_); }

    R operator()(A... args) const {
        if (!fn_) {
            ReportUnconnectedHook(name_);
            if constexpr (std::is_void_v<R>)
                return;
            else
                return R{};
        }
        return fn_(std::forward<A>(args)...);
    }

private:
    std::string_view name_;
    std::function<R(A...)> fn_;
};

}  // namespace ladle
