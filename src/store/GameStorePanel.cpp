#include "store/GameStorePanel.h"

#include "menu/MenuPanels.h"

namespace ladle {

GameStorePanel* GameStorePanel::Instance() {
    return MenuPanel(_instance, MenuPanels::GameStorePanel);
}

void GameStorePanel::OnCreate() {}
void GameStorePanel::OnFrame(float) {}
void GameStorePanel::InitShopPanel(ShopType, bool, bool) {}
void GameStorePanel::ShowShopPanel(ShopType) {}
void GameStorePanel::ChangePlayerLift(const std::string&, const std::string&, bool) {}
void GameStorePanel::ChangePlayerGem() {}
void GameStorePanel::ChangePlayerProp(const std::string&) {}
void GameStorePanel::ChangePlayerProp(int) {}
void GameStorePanel::PruchaseCompleteItem(const InAppPurchase&, int) {}
void GameStorePanel::ShowDialog(const std::string&) {}
void GameStorePanel::ChangeStoreMask(bool) {}
void GameStorePanel::BuyStorePropId(int, StoreItem*) {}
void GameStorePanel::PanelClose() {}
void GameStorePanel::InitPackage(bool) {}
void GameStorePanel::OnClickClose() {}
void GameStorePanel::OnGetVipReward() {}
bool GameStorePanel::CanClaimVip() const {
    return false;
}
std::vector<std::vector<const InAppPurchase*>> GameStorePanel::GemColumns(const std::vector<const InAppPurchase*>&) {
    return {};
}
std::vector<const InAppPurchase*> GameStorePanel::BoostRows() const {
    return {};
}
std::vector<const InAppPurchase*> GameStorePanel::PackageRows() const {
    return {};
}

}  // namespace ladle
