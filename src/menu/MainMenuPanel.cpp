#include "menu/MainMenuPanel.h"

#include "menu/MenuPanels.h"

namespace ladle {

MainMenuPanel* MainMenuPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::MainMenuPanel);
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
// The menu bar work shows the holiday button and the packs' countdowns.
void MainMenuPanel::ShowHoliday(bool) {}
void MainMenuPanel::ChangeNoviceState() {}
void MainMenuPanel::RefreshFirstPurchBtnShow() {}

// The menu bar work rolls its counters to the saved balances.
void MainMenuPanel::ChangePlayerCoin() {}
void MainMenuPanel::ChangePlayerGem() {}

}  // namespace ladle
