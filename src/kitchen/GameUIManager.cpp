#include "kitchen/GameUIManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

GameUIManager* GameUIManager::Instance() {
    return engine::app().Scenes().Current().FindOfType<GameUIManager>(true);
}

// Filled by the HUD work.
void GameUIManager::Init() {}
void GameUIManager::GameProgress(int, int, bool) {}
void GameUIManager::ScheduleUi(int, int) {}
void GameUIManager::OnGamePauseClick() {}
void GameUIManager::EnableGameTitle(bool) {}
void GameUIManager::SetSiblingIndex(int) {}
void GameUIManager::ShowMask() {}
void GameUIManager::ShowMaskClick() {}
bool GameUIManager::HadPanelShow() const {
    return false;
}
bool GameUIManager::CheckOnceTitleActive() const {
    return true;
}
void GameUIManager::ChangeCookingSprintNum(int, engine::vec3, bool) {}
int GameUIManager::ComboTo() {
    return 0;
}
void GameUIManager::SetCombo(int) {}
void GameUIManager::ComoboFreezing(BuffAnim*, float) {}
void GameUIManager::RefreshEnergy(int, int) {}
void GameUIManager::RefreshEnergyState() {}
void GameUIManager::EnergyAnim() {}
void GameUIManager::PlayChefSkillAnim() {}
engine::vec3 GameUIManager::GetSkillPosition() const {
    return {};
}

}  // namespace ladle
