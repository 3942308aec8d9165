/*
 * Sells one booster pack for gems and marks the bought booster as chosen for the next level.
 * InitBuyProp sets propId and fills the offer; OnOkClick then either buys or, when gems are short,
 * goes through BuyGem to the gem panel, whose closing calls PopUpAgain. A purchase leaves the
 * window open, and only OnCloseClick leads back to the info panel.
 */
#include "store/UIBuyPropPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/GameType.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/UIBuyGemPanel.h"

#include <algorithm>

namespace ladle {

namespace {
constexpr int LevelTab = 1;
constexpr int MenuMaskAlpha = 112;
}  // namespace

// Null for a booster without events; OnOkClick tests for it before firing.
const char* UIBuyPropPanel::BuyEvent(int id) {
    const BoosterPackOffer::BuyEvents* events = BoosterPackOffer::BuyEventsOf(id);
    return events ? events->beforeLevel : nullptr;
}

UIBuyPropPanel* UIBuyPropPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::UIBuyPropPanel);
}

void UIBuyPropPanel::OnCreate() {
    offer.Bind(GetNode());
    if (engine::Button* b = offer.btnOk.Get()) window_.Bind(b, *this, [this] { OnOkClick(); });
    if (engine::Button* b = offer.btnClose.Get()) window_.Bind(b, *this, [this] { OnCloseClick(); });
}

void UIBuyPropPanel::InitBuyProp(int id) {
    propId = id;
    engine::Node& root = GetNode();
    window_.Open(root);
    // The info panel's dim stays up under the offer (shown again in case its closing faded it).
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->ShowMask(MenuMaskAlpha);
        mask->PlaceBelow(root);
    }
    offer.Fill(id);
}

// Neither propId nor the offer is filled again, so the player returns to the same booster; only
// the owned count is rewritten.
void UIBuyPropPanel::PopUpAgain() {
    window_.Open(GetNode());
    offer.ShowOwned();
}

void UIBuyPropPanel::ChangePropCount() {
    offer.ShowOwned();
}

void UIBuyPropPanel::OnOkClick() {
    SoundManager::Instance().Click();
    // A tap counts only while the window is not closing and the offer's failureProcess is true.
    if (window_.Closing() || !offer.failureProcess) return;
    if (!offer.Affordable()) {
        BuyGem();
        return;
    }
    offer.Buy();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePlayerGem();
    GameManager& game = GameManager::Instance();
    std::vector<int>& chosen = game.SelectPropIds;
    // The window stays open, so the same booster can be bought twice. Buying booster 3 two times
    // still leaves a single 3 in SelectPropIds, and isClear is set only by the first.
    if (std::find(chosen.begin(), chosen.end(), propId) == chosen.end()) {
        game.isClear = true;
        chosen.push_back(propId);
    }
    if (const char* event = BuyEvent(propId)) NimSDK::Instance().FireBaseEvent(event, "");
}

void UIBuyPropPanel::BuyGem() {
    // Closes before the gem panel opens; that panel switches this node on again when it returns.
    window_.Close(GetNode());
    if (UIBuyGemPanel* gems = UIBuyGemPanel::Instance()) gems->InitBuyGem(UIBuyGemPanel::Caller::UIBuyPropPanel);
}

void UIBuyPropPanel::OnCloseClick() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    // The info panel is reopened from the callback given to Close, which looks it up only then.
    window_.Close(GetNode(), [] {
        if (ShopInfoPanel* info = ShopInfoPanel::Instance())
            info->InitInfoPanel(LevelTab, false, false, GameType::NormalGame, false);
    });
}

}  // namespace ladle
