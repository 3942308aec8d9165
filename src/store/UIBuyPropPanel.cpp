#include "store/UIBuyPropPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/GameType.h"
#include "foundation/widgets/AnimTween.h"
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

const char* UIBuyPropPanel::BuyEvent(int id) {
    switch (id) {
        case 11:
            return "prop4_game_buy";
        case 12:
            return "prop5_game_buy";
        case 13:
            return "prop6_game_buy";
        case 14:
            return "prop7_game_buy";
        case 21:
            return "prop3_game_buy";
        case 22:
            return "prop2_game_buy";
        case 23:
            return "prop1_game_buy";
        default:
            return nullptr;
    }
}

UIBuyPropPanel* UIBuyPropPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::UIBuyPropPanel);
}

void UIBuyPropPanel::OnCreate() {
    offer.Bind(GetNode());
    if (engine::Button* b = offer.btnOk.Get()) b->onClick.Add(*this, [this] { OnOkClick(); });
    if (engine::Button* b = offer.btnClose.Get()) b->onClick.Add(*this, [this] { OnCloseClick(); });
}

void UIBuyPropPanel::InitBuyProp(int id) {
    propId = id;
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = false;
    root.SetActive(true);
    // The info panel's dim stays up under the offer (shown again in case its closing faded it).
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->ShowMask(MenuMaskAlpha);
        mask->PlaceBelow(root);
    }
    AnimTween::WindowPopUp(root);
    offer.Fill(id);
}

void UIBuyPropPanel::PopUpAgain() {
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = false;
    root.SetActive(true);
    AnimTween::WindowPopUp(root);
    offer.ShowOwned();
}

void UIBuyPropPanel::ChangePropCount() {
    offer.ShowOwned();
}

void UIBuyPropPanel::OnOkClick() {
    SoundManager::Instance().Click();
    if (closing_ || !offer.failureProcess) return;
    if (!offer.Affordable()) {
        BuyGem();
        return;
    }
    offer.Buy();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePlayerGem();
    GameManager& game = GameManager::Instance();
    std::vector<int>& chosen = game.SelectPropIds;
    if (std::find(chosen.begin(), chosen.end(), propId) == chosen.end()) {
        game.isClear = true;
        chosen.push_back(propId);
    }
    if (const char* event = BuyEvent(propId)) NimSDK::Instance().FireBaseEvent(event, "");
}

void UIBuyPropPanel::BuyGem() {
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = true;
    engine::Ref<engine::Node> self = root;
    AnimTween::WindowPopDown(root, [this, self] {
        if (engine::Node* n = self.Get()) {
            closing_ = false;
            n->SetActive(false);
        }
    });
    if (UIBuyGemPanel* gems = UIBuyGemPanel::Instance()) gems->InitBuyGem(UIBuyGemPanel::Caller::UIBuyPropPanel);
}

void UIBuyPropPanel::OnCloseClick() {
    if (closing_) return;
    SoundManager::Instance().Close();
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = true;
    engine::Ref<engine::Node> self = root;
    AnimTween::WindowPopDown(root, [this, self] {
        engine::Node* n = self.Get();
        if (!n) return;
        closing_ = false;
        n->SetActive(false);
        if (ShopInfoPanel* info = ShopInfoPanel::Instance())
            info->InitInfoPanel(LevelTab, false, false, GameType::NormalGame, false);
    });
}

}  // namespace ladle
