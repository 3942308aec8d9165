#include "kitchen/ShopManager.h"

namespace ladle {

// The kitchen work finds the driver in the level scene and pauses its clocks.
ShopManager* ShopManager::Instance() {
    return nullptr;
}
void ShopManager::GamePauseRestart(bool) {}

}  // namespace ladle
