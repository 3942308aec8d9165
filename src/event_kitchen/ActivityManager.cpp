#include "event_kitchen/ActivityManager.h"

namespace ladle {

// The event kitchen work finds the driver and pauses its clocks.
ActivityManager* ActivityManager::Instance() {
    return nullptr;
}
void ActivityManager::GamePauseRestart(bool) {}

// The event kitchen work settles its levels here.
void ActivityManager::CheckGameWin() {}

}  // namespace ladle
