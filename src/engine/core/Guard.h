#pragma once
// Runs a callback so that a slip costs one handler, not the run.

#include "engine/core/Ref.h"

#include <exception>
#include <utility>

namespace engine {

/// Logs an exception that escaped a callback of `owner` (which may be null).
void ReportCallbackError(const Object* owner, const char* what);

/// Calls fn(); an exception is logged as an error naming the owner, and false is answered.
template <class F>
bool Guarded(const Object* owner, F&& fn) {
    try {
        std::forward<F>(fn)();
        return true;
    } catch (const std::exception& e) {
        ReportCallbackError(owner, e.what());
    } catch (...) {
        ReportCallbackError(owner, "unknown exception");
    }
    return false;
}

}  // namespace engine
