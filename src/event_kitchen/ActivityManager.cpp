#include "event_kitchen/ActivityManager.h"

namespace ladle {

// The event kitchen work finds the driver and pauses its clocks.
ActivityManager* ActivityManager::Instance() {
    return nullptr;
}
void ActivityManager::GamePauseRestart(bool) {}

}  // namespace ladle
