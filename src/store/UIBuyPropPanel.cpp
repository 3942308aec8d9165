#include "store/UIBuyPropPanel.h"

#include "menu/MenuPanels.h"

namespace ladle {

UIBuyPropPanel* UIBuyPropPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::UIBuyPropPanel);
}

// The store work shows the pack and its price; the booster is remembered for it.
void UIBuyPropPanel::InitBuyProp(int id) {
    propId = id;
}

}  // namespace ladle
