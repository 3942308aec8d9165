// The gift boxes of the restaurant info panel's level path: the key counter, the key-short window, opening a
// box and its reward, the new group's buttons, the key flight and the way on to the next restaurant.

#include "restaurant_info/ShopInfoPanel.h"

namespace ladle {

// The gift-box work draws the counter and the box's look here.
void ShopInfoPanel::DrawGiftBoxState() {}

// The gift-box work opens the box or the key-short window here.
void ShopInfoPanel::OnGiftBoxClick() {}

// The gift-box work opens the box or the key-short window here.
void ShopInfoPanel::OpenGiftBoxPackage() {}

// The gift-box work fills the key-short window's reward slots here.
void ShopInfoPanel::SetUnlockLevelRewardInfo(const std::string&) {}

// The gift-box work leads to the group's first key level here.
void ShopInfoPanel::OnUnlockCollectClick() {}

// The gift-box work closes the key-short window here.
void ShopInfoPanel::OnUnlockLevelCloseClick() {}

// The gift-box work hides the key-short window here.
void ShopInfoPanel::UnlockLevelHide() {}

// The gift-box work grants the box's reward when "open" ends here.
void ShopInfoPanel::GiftGraphicComplete(const std::string&) {}

// The gift-box work adds the new group's buttons here.
engine::Routine ShopInfoPanel::CreateGiftReward() {
    co_return;
}

// The gift-box work flies an earned key into the box here.
engine::Routine ShopInfoPanel::RewaredKeyAnim() {
    co_return;
}

// The gift-box work moves the panel on to the next restaurant here.
engine::Routine ShopInfoPanel::WaitJoinNextShop() {
    co_return;
}

}  // namespace ladle
