// The level info of the restaurant info panel: the chosen level's name, stars, keys and targets, and the
// start of the level.

#include "restaurant_info/ShopInfoPanel.h"

namespace ladle {

void ShopInfoPanel::ShowInfo(LVItemControl*) {}
void ShopInfoPanel::SetTarget(const Chapter&) {}
void ShopInfoPanel::OnTargetItemClick(engine::Node*) {}
bool ShopInfoPanel::IsClickTargt(const engine::Node*) const {
    return false;
}
void ShopInfoPanel::OnBeginButtonClick() {}

}  // namespace ladle
