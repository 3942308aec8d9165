// The level path of the restaurant info panel: the restaurant's rows by group, the cursor, the level buttons,
// centring and the challenge button.

#include "restaurant_info/ShopInfoPanel.h"

namespace ladle {

void ShopInfoPanel::SetLevelData() {}
void ShopInfoPanel::RunShowItem() {}
void ShopInfoPanel::GetCursorPosition() {}
void ShopInfoPanel::SetShopStarPro() {}
void ShopInfoPanel::PopItem() {}
engine::Node* ShopInfoPanel::CreateGO(const Chapter&) {
    return nullptr;
}
engine::Routine ShopInfoPanel::UpdateUIPosition(int) {
    co_return;
}
void ShopInfoPanel::SetLevelPointCenter(int) {}
void ShopInfoPanel::SetLevelPointCenter(engine::Node*) {}
engine::Routine ShopInfoPanel::WaitNextTargt() {
    co_return;
}
engine::Node* ShopInfoPanel::GetLevenTarget(int) {
    return nullptr;
}
void ShopInfoPanel::SetLevelSelect() {}
void ShopInfoPanel::ChangeLevelSelect(engine::Node*) {}
void ShopInfoPanel::OnChallengeClick() {}
void ShopInfoPanel::GetChallengePoint() {}
void ShopInfoPanel::ReturnLevelItems() {}

}  // namespace ladle
