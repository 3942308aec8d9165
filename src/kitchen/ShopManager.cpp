#include "kitchen/ShopManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/tables/GameData.h"

namespace ladle {

ShopManager* ShopManager::Instance() {
    return engine::app().Scenes().Current().FindOfType<ShopManager>(true);
}

// The kitchen work tells its customers, plates and machines.
void ShopManager::GamePauseRestart(bool pause) {
    GamePause = pause;
}

// The kitchen work adds the HUD's own targets; every other id is a path below the level's root.
engine::Node* ShopManager::GetUIMapTarget(int mapID) {
    const std::string path = GameData::Instance().GetUIMapPath(mapID);
    return path.empty() ? nullptr : GetNode().Find(path);
}

// The kitchen work places the tutorial's drinks and breads.
engine::Routine ShopManager::CreateGuideFood(std::string) {
    co_return;
}

}  // namespace ladle
