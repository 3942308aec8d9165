/*
 * Offers a continue item for the failure row chosen by InitBuyProp, paid from the player's stock
 * or with gems. OnOkClick decides between using an owned item, buying one and opening the gem
 * shop. In a lose offer both paying ways end in FailureUseProps, which applies the item and closes
 * the window; for another opener the purchase leaves the panel open. failureProcess, propId and
 * referenceType are set together at each opening and steer the later taps.
 */
#include "event_screens/ActivityBuyPropPanel.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityBuyGemPanel.h"
#include "event_screens/ActivityShopLose.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/EventContinue.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/GemPackOffer.h"
#include "foundation/widgets/UIManagerBase.h"
#include "platform_bridge/NimSDK.h"

namespace ladle {

ActivityBuyPropPanel* ActivityBuyPropPanel::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "ActivityBuyPropPanel", "Get BuyProp Panel Is Null");
}

void ActivityBuyPropPanel::OnCreate() {
    engine::Node& root = GetNode();
    btnBuyGem = Tools::Find<engine::Button>(&root, "GameDiamonds/BtnPlus");
    btnOk = Tools::Find<engine::Button>(&root, "btnOk");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    titleInfo = Tools::Find<engine::Text>(&root, "Title/Info");
    propIcon = Tools::Find<engine::Rig>(&root, "SpineIcon");
    diamonds = root.Find("GameDiamonds");
    diamondsNum = Tools::Find<engine::Text>(&root, "GameDiamonds/Num");
    priceCount = Tools::Find<engine::Text>(&root, "btnOk/PriceCount");
    plusProceCount = Tools::Find<engine::Text>(&root, "PlusCount/Num");
    useObj = root.Find("UseCount");
    useCount = Tools::Find<engine::Text>(&root, "UseCount");
    propInfo = Tools::Find<engine::Text>(&root, "PropInfo");
    okText = root.Find("btnOk/OKText");
    // The buttons are bound through the window, each to the handler that also decides how the
    // panel closes.
    if (engine::Button* b = btnBuyGem.Get()) window_.Bind(b, *this, [this] { OnBuyGemClick(); });
    if (engine::Button* b = btnClose.Get()) window_.Bind(b, *this, [this] { OnCloseClick(); });
    if (engine::Button* b = btnOk.Get()) window_.Bind(b, *this, [this] { OnOkClick(); });
}

void ActivityBuyPropPanel::OnFrame(float) {
    // A back key during the closing animation is ignored, otherwise OnCloseClick would run a
    // second time.
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnCloseClick();
}

void ActivityBuyPropPanel::InitBuyProp(int id, ReferenceType opener) {
    propId = id;
    referenceType = opener;
    const GameData& data = GameData::Instance();
    // A lose offer takes id as the row's own id; another opener's id is looked up together with
    // the value 1.
    failureProcess = opener == ReferenceType::GameLose ? data.GetFailureProcessById(id) : data.GetFailureProcess(id, 1);
    // Without a row the window never opens, and the null failureProcess makes OnOkClick and
    // FailureUseProps return early.
    if (!failureProcess) {
        engine::Log::Error("The event continue offer has no row for {}", id);
        return;
    }
    const FailureProcess& row = *failureProcess;

    engine::Node& root = GetNode();
    if (engine::Node* n = diamonds.Get()) n->SetActive(false);
    if (ActivityUIManager* ui = ActivityUIManager::Instance()) {
        ui->SetSiblingIndex(root.SiblingIndex() - 1);
        ui->ShowMask();
    }
    // The parts are bound when the panel is first activated, by the opening itself.
    engine::Ref<ActivityBuyPropPanel> self = *this;
    // The gem counter pops up only once the window has opened. The callback holds a Ref and tests
    // it, since the panel may be gone by then.
    window_.Open(root, [self] {
        if (engine::Node* n = self ? self->diamonds.Get() : nullptr) {
            n->SetActive(true);
            AnimTween::WindowPopUp(*n);
        }
    });

    const int owned = PlayerInfo::Instance().GetPropNum(row.prop_id);
    // Only a lose offer spends the stock: with 1 owned the button shows use, with 0 it shows the
    // price, and for another opener even 3 owned still show the price.
    const bool useOwned = opener == ReferenceType::GameLose && owned >= 1;
    ContinueOffer::FillItem(root, row, row.use_id, owned, !useOwned);
    if (engine::Button* ok = btnOk.Get()) ContinueOffer::ShowPrice(ok->GetNode(), row, useOwned);
    if (engine::Text* label = okText ? okText->Get<engine::Text>() : nullptr)
        label->SetText(data.GetLanguage(GemPackOffer::OkText));
    if (engine::Text* t = diamondsNum.Get()) t->SetText(std::to_string(PlayerInfo::Instance().PlayerGem.Get()));
    if (engine::Text* t = titleInfo.Get()) t->SetText(data.GetLanguage(row.title_id));
}

void ActivityBuyPropPanel::OnOkClick() {
    // The row is tested first, so a tap without an offer does not use up the debounce.
    if (!failureProcess || !debounce.Take(*this)) return;
    PlayerInfo& player = PlayerInfo::Instance();
    if (referenceType == ReferenceType::GameLose) {
        const FailureProcess* row = GameData::Instance().GetFailureProcessById(propId);
        // The stock is read again at the tap rather than taken from the opening, and an owned item
        // is used without touching the gems.
        if (row && player.GetPropNum(row->prop_id) >= 1) {
            SoundManager::Instance().Click();
            return FailureUseProps();
        }
    }
    const FailureProcess& row = *failureProcess;
    // Exactly enough gems will do: at a price of 20, a player with 20 buys and one with 19 goes to
    // the gem shop.
    if (player.PlayerGem < row.price_item) return BuyGem();
    SoundManager::Instance().Click();
    // The count is kept before PayGems, so gemAnimNum holds the gems from before the payment.
    gemAnimNum = player.PlayerGem;
    ContinueOffer::PayGems(row, diamondsNum.Get(), *this);
    // The item is reported used ("Magic_Props") before its purchase.
    if (referenceType == ReferenceType::GameLose) FailureUseProps();
    ContinueOffer::SendBuyEvent(row.prop_id);
    // A lose offer is already closing here, so the owned count pops up only for the other openers.
    if (referenceType == ReferenceType::GameLose) return;
    ContinueOffer::PopOwned(GetNode(), player.GetPropNum(row.prop_id));
}

// Reached with an owned item or straight after paying; the item takes effect before the window
// starts to close.
void ActivityBuyPropPanel::FailureUseProps() {
    if (!failureProcess) return;
    NimSDK::Instance().FireBaseEvent("Magic_Props", "");
    EventContinue level;
    const int item = failureProcess->prop_id;
    ContinueOffer::Apply(level, propId, item, false);
    // The item is captured by value, so the callback does not depend on the panel's row after the
    // close. The driver's CheckNext runs only for the second-chance item with no time left: at 12
    // seconds on the clock nothing more happens, at 0 it is called.
    window_.Close(GetNode(), [item] {
        if (item != ContinueOffer::SecondChance || EventContinue::HudClock() > 0) return;
        if (ActivityManager* driver = ActivityManager::Instance()) driver->CheckNext();
    });
}

void ActivityBuyPropPanel::OnBuyGemClick() {
    BuyGem();
}

void ActivityBuyPropPanel::BuyGem() {
    SoundManager::Instance().Click();
    // This close has no callback, unlike OnCloseClick, so the lose panel stays away while the
    // player shops; the gem shop brings this offer back when it closes.
    window_.Close(GetNode());
    if (ActivityBuyGemPanel* gems = ActivityBuyGemPanel::Instance()) gems->InitBuyGem(ActivityBuyGemPanel::FromBuyProp);
}

void ActivityBuyPropPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    // Declining the continue leads to the lose panel, shown only after the window has finished
    // closing.
    window_.Close(GetNode(), [] {
        if (ActivityShopLose* lose = ActivityShopLose::Instance()) lose->InitGameLose(false);
    });
}

}  // namespace ladle
