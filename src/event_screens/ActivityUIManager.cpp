#include "event_screens/ActivityUIManager.h"

namespace ladle {

// Finds the HUD of the event level scene.
ActivityUIManager* ActivityUIManager::Instance() {
    return nullptr;
}
// Tells whether a listed panel is open.
bool ActivityUIManager::HadPanelShow() const {
    return false;
}
// Reads the next level's experience from the run's level row.
int ActivityUIManager::GetNextLevelCondition() {
    return 0;
}
// Polls the back key.
void ActivityUIManager::OnFrame(float) {}
// Runs the combo's hold time.
void ActivityUIManager::OnFixedStep(float) {}
// The level's pause flag.
bool ActivityUIManager::LevelPaused() const {
    return true;
}
// The level's settlement flag.
bool ActivityUIManager::LevelSettled() const {
    return true;
}
// The level's count toward its target.
std::optional<int> ActivityUIManager::TargetNum() const {
    return std::nullopt;
}
// Settles a customer-count level after its wait.
void ActivityUIManager::CountLevelEnded() {}
// Pauses the level and opens the pause panel.
void ActivityUIManager::PauseLevel() {}
// Pays a finished combo.
void ActivityUIManager::PayCombo(int, int) {}

}  // namespace ladle
