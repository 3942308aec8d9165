#include "store/BuyStoreProp.h"

#include "store/StoreItem.h"

namespace ladle {

void BuyStoreProp::OnCreate() {}
void BuyStoreProp::OnFrame(float) {}
void BuyStoreProp::InitBuyProp(int id, StoreItem* item) {
    propId = id;
    targetItem = item;
}
void BuyStoreProp::ChangePropCount() {}
void BuyStoreProp::OnOkClick() {}
void BuyStoreProp::OnCloseClick() {}
void BuyStoreProp::HideBuyStoreProp() {}

}  // namespace ladle
