#include "menu/UnlockShopPanel.h"

#include "menu/MenuPanels.h"

namespace ladle {

UnlockShopPanel* UnlockShopPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::UnlockShopPanel);
}

// The unlock work shows the restaurant and its keys.
void UnlockShopPanel::InitUnlockPanel(int) {}

}  // namespace ladle
