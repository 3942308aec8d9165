#include "menu/MainMenuPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

MainMenuPanel* MainMenuPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<MainMenuPanel>(true);
}

// The menu bar work fills in what these show.
void MainMenuPanel::ChangeChefHint() {}
void MainMenuPanel::ChangePlayerLift(const std::string&, const std::string&, bool) {}
void MainMenuPanel::ChangeDailyTimer(const std::string&) {}
DailyTask* MainMenuPanel::GetDailyTask() {
    return nullptr;
}
void MainMenuPanel::ChangePiggyHasGem() {}
void MainMenuPanel::ChangeNoviceTime(int, int) {}
bool MainMenuPanel::ChefTrialTipsShown() const {
    return false;
}
void MainMenuPanel::ShowChefTrialTips(bool) {}
void MainMenuPanel::ChangeChefGraphic(bool) {}
void MainMenuPanel::ChangeSprintBackTime(int, int) {}
// The menu bar work slides the bar away while a pop-up is open.
void MainMenuPanel::CheckHoldPanel() {}

// The menu bar work rolls its counters to the saved balances.
void MainMenuPanel::ChangePlayerCoin() {}
void MainMenuPanel::ChangePlayerGem() {}

}  // namespace ladle
