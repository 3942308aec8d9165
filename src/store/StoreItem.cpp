#include "store/StoreItem.h"

namespace ladle {

void StoreItem::InitStoreItem(const InAppPurchase* product, float) {
    appPurchase = product;
}
void StoreItem::ChangeShowProp() {}
void StoreItem::OnPackageItemClick() {}
void StoreItem::OnPackageItemNoAdClick() {}
void StoreItem::OnCoinItemClick() {}
void StoreItem::OnStorePropClick() {}
void StoreItem::OnStoreProp() {}
void StoreItem::OnFreeItemClick() {}
void StoreItem::OnPiggyClick() {}
void StoreItem::BuyStoreItem() {}
void StoreItem::PurchaseComplete() {}

}  // namespace ladle
