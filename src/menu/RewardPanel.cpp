#include "menu/RewardPanel.h"

#include "menu/MenuPanels.h"

#include <utility>

namespace ladle {

RewardPanel* RewardPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::RewardPanel);
}

void RewardPanel::OnShowPanel(int index, int type, const std::string& reward, std::function<void()> finishAction,
                              bool isShowFlay) {
    IsShowFlay = isShowFlay;
    Open(index, type, reward, std::move(finishAction));
}

void RewardPanel::OnShowPanel(std::function<void()> onComplete) {
    (void)onComplete;
}

void RewardPanel::DimForOpening(int, int) {}

void RewardPanel::UndimForClosing(bool) {}

}  // namespace ladle
