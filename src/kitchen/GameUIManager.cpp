#include "kitchen/GameUIManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

GameUIManager* GameUIManager::Instance() {
    return engine::app().Scenes().Current().FindOfType<GameUIManager>(true);
}

// The level HUD work empties its energy bar.
void GameUIManager::RefreshEnergyState() {}

// The level screens' work knows which of their panels are open.
bool GameUIManager::HadPanelShow() const {
    return false;
}

}  // namespace ladle
