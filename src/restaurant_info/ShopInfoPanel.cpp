#include "restaurant_info/ShopInfoPanel.h"

#include "engine/scene/Node.h"
#include "menu/MenuPanels.h"
#include "restaurant_info/LVItemControl.h"

namespace ladle {

ShopInfoPanel* ShopInfoPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::ShopInfoPanel);
}

bool ShopInfoPanel::IsOpen() const {
    return GetNode().ActiveInHierarchy();
}

void ShopInfoPanel::OnCreate() {}
void ShopInfoPanel::BindChildren() {}
void ShopInfoPanel::BindButton(engine::Button*, std::function<void()>) {}
void ShopInfoPanel::ShowTabCheckmark(const engine::Button*) {}
void ShopInfoPanel::PlaceMaskBelowPanel() {}
void ShopInfoPanel::CloseChefToast() {}
void ShopInfoPanel::FinishClose() {}
void ShopInfoPanel::InitInfoPanel(int, bool, bool, GameType, bool) {}
void ShopInfoPanel::OnTypeListClick(const std::string&) {}
void ShopInfoPanel::SetShopLevelPanel() {}
void ShopInfoPanel::SetShopFoodPanel() {}
void ShopInfoPanel::SetShopItemPanel() {}
void ShopInfoPanel::GetShopUpgrade() {}
bool ShopInfoPanel::CheckShopUpgrade(const std::string&, bool, std::string& outstr) {
    outstr.clear();
    return false;
}
void ShopInfoPanel::ShowShopCommend() {}
void ShopInfoPanel::OnCloseClick() {}
void ShopInfoPanel::Hide() {}
void ShopInfoPanel::Show() {}
void ShopInfoPanel::UnlockPanel(bool, const ShopUpgradeData&) {}
void ShopInfoPanel::ChangeSelectTarget(engine::Node*) {}
engine::Node* ShopInfoPanel::HintedUpgradeTab() const {
    return nullptr;
}
void ShopInfoPanel::SetSelectedItemControl(LVItemControl* control) {
    selectedItemControl_ = control;
}
const GameData::List<Chapter>* ShopInfoPanel::GroupRows(int group) const {
    for (const auto& [g, rows] : mItemLevel)
        if (g == group) return &rows;
    return nullptr;
}
void ShopInfoPanel::OnFrame(float) {}
void ShopInfoPanel::OnFixedStep(float) {}

}  // namespace ladle
