/*
 * Logs a callback's error, led by the owner's name when there is one.
 */
#include "engine/core/Guard.h"

#include "engine/core/Log.h"

namespace engine {

void ReportCallbackError(const Object* owner, const char* what) {
    if (owner) {
        Log::Error("{}: {}", owner->LogName(), what);
    } else {
        Log::Error("{}", what);
    }
}

}  // namespace engine
