/*
 * Polls the back key on demand and stamps each accepted press, so with a positive debounce a
 * second caller in the same frame is refused.
 */
#include "foundation/widgets/BackKeyGate.h"

#include "engine/core/App.h"
#include "engine/ui/EventSystem.h"
#include "foundation/startup/Persistent.h"

namespace ladle {

BackKeyGate& BackKeyGate::Instance() {
    return PersistentInstance(instance_);
}

bool BackKeyGate::Take(float debounce) {
    engine::App& app = engine::app();
    if (!app.Events().BackPressed()) return false;
    const double now = app.GetTime().realtime;
    if (now - lastAccepted_ < debounce) return false;
    // Only accepted presses move the mark; dropped ones do not lengthen the wait.
    lastAccepted_ = now;
    return true;
}

}  // namespace ladle
