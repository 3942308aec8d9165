#include "kitchen/ShopManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

ShopManager* ShopManager::Instance() {
    return engine::app().Scenes().Current().FindOfType<ShopManager>(true);
}

// The kitchen work tells its customers, plates and machines.
void ShopManager::GamePauseRestart(bool pause) {
    GamePause = pause;
}

// The kitchen work starts its machines, boosters and clock here.
void ShopManager::ShopStart() {}

}  // namespace ladle
