#include "menu/MainMenuPanel.h"

namespace ladle {

// The menu bar work finds the panel under the menu's UI manager.
MainMenuPanel* MainMenuPanel::Instance() {
    return nullptr;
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

}  // namespace ladle
