/*
 * Logs calls to unconnected hooks and keeps the one LiveState, built on first use.
 */
#include "foundation/services/LiveState.h"

#include "engine/core/Log.h"

namespace ladle {

void ReportUnconnectedHook(std::string_view name) {
    engine::Log::Error("{} was called before it was connected", name);
}

LiveState& Live() {
    static LiveState state;
    return state;
}

}  // namespace ladle
