/*
 * Sells one booster pack per tap on the OK button, paying from the player's gems. InitBuyProp
 * looks up the price row and fills the window, and OnOkClick then works from that stored row and
 * propId. When gems are short, BuyGem swaps this window for the gem packs, and Reopen shows it
 * again with the same row still in place. Every way in goes through Show, while the closing paths
 * deactivate the panel only once the window's close has ended.
 */
#include "holiday/HalloweenBuyPropPanel.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/GemPackOffer.h"
#include "holiday/HalloweenBuyGemPanel.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "kitchen/ContinueOffer.h"

#include <algorithm>

namespace ladle {

HalloweenBuyPropPanel* HalloweenBuyPropPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenBuyPropPanel", [] {});
}

void HalloweenBuyPropPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    trans_Background = root.Find("Background");
    titleInfo = Tools::Find<engine::Text>(&root, "Background/Title/Info");
    propIcon = Tools::Find<engine::Rig>(&root, "Background/SpineIcon");
    useObj = root.Find("Background/UseCount");
    useCount = Tools::Find<engine::Text>(&root, "Background/UseCount");
    plusProceCount = Tools::Find<engine::Text>(&root, "Background/PlusCount/Num");
    propInfo = Tools::Find<engine::Text>(&root, "Background/PropInfo");
    btnClose = Tools::Find<engine::Button>(&root, "Background/btnClose");
    btnOk = Tools::Find<engine::Button>(&root, "Background/btnOk");
    priceCount = Tools::Find<engine::Text>(&root, "Background/btnOk/Text");
}

void HalloweenBuyPropPanel::OnCreate() {
    instance_ = *this;
    Bind();
    // The handlers are added here and not in Bind, because Show also calls Bind.
    if (engine::Button* b = btnClose.Get()) window_.Bind(b, *this, [this] { OnCloseClick(); });
    if (engine::Button* b = btnOk.Get()) window_.Bind(b, *this, [this] { OnOkClick(); });
}

// Leaves propId, the row and the texts alone, which is what lets Reopen bring back the same offer.
void HalloweenBuyPropPanel::Show() {
    Bind();
    GetNode().SetActive(true);
    if (engine::Node* window = trans_Background.Get()) window_.Open(*window);
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckHoldPanel();
}

void HalloweenBuyPropPanel::InitBuyProp(int id) {
    propId = id;
    failureProcess = GameData::Instance().GetFailureProcess(id, BoosterRowType);
    // Without a row the panel is not shown, and the null pointer left behind makes OnOkClick do
    // nothing.
    if (!failureProcess) {
        engine::Log::Error("The holiday booster purchase has no row for {}", id);
        return;
    }
    Show();
    const FailureProcess& row = *failureProcess;
    const GameData& data = GameData::Instance();
    if (engine::Node* window = trans_Background.Get())
        ContinueOffer::FillItem(*window, row, row.use_id, PlayerInfo::Instance().GetPropNum(propId), true);
    if (engine::Text* t = titleInfo.Get()) t->SetText(data.GetLanguage(row.title_id));
    if (engine::Text* t = priceCount.Get()) t->SetText(std::to_string(row.price_item));
    // Writes the owned count after FillItem has laid out the item, so the text in UseCount is the
    // one made here.
    ChangePropCount();
}

void HalloweenBuyPropPanel::ChangePropCount() {
    if (engine::Text* t = useCount.Get())
        t->SetText(
            GemPackOffer::Format(ContinueOffer::OwnedText, std::to_string(PlayerInfo::Instance().GetPropNum(propId))));
}

void HalloweenBuyPropPanel::OnOkClick() {
    // A closing window sells nothing, so a late tap cannot take gems.
    if (!failureProcess || window_.Closing()) return;
    SoundManager::Instance().Click();
    const FailureProcess& row = *failureProcess;
    PlayerInfo& player = PlayerInfo::Instance();
    // Having exactly the price is enough. At a price of 90, a player with 80 gems goes to the gem
    // packs and loses nothing, while one with 90 buys and is left with 0.
    if (player.PlayerGem < row.price_item) return BuyGem();
    player.PlayerGem = player.PlayerGem - row.price_item;
    player.ChangePropCount(propId, row.number);
    // A bought booster is also chosen for the next level, once.
    GameManager& game = GameManager::Instance();
    std::vector<int>& picked = game.SelectPropIds;
    // A second buy of the same booster finds its id already listed, so it adds to the owned count
    // but leaves the choice and isClear alone.
    if (std::find(picked.begin(), picked.end(), propId) == picked.end()) {
        game.isClear = true;
        picked.push_back(propId);
    }
    // The count is read after the purchase, so the window pops the new total.
    if (engine::Node* window = trans_Background.Get()) ContinueOffer::PopOwned(*window, player.GetPropNum(propId));
}

// Does not redraw the level info as OnCloseClick does, since the player is due back here through
// Reopen.
void HalloweenBuyPropPanel::BuyGem() {
    engine::Ref<HalloweenBuyPropPanel> self = *this;
    if (engine::Node* window = trans_Background.Get())
        window_.Close(*window, [self] {
            if (HalloweenBuyPropPanel* panel = self.Get()) panel->GetNode().SetActive(false);
        });
    else
        GetNode().SetActive(false);
    // The gem packs open without waiting for this window to finish closing; the caller value
    // passed on makes their close call Reopen.
    if (HalloweenBuyGemPanel* gems = HalloweenBuyGemPanel::Instance())
        gems->InitBuyGem(HalloweenBuyGemPanel::CallClass::HalloweenBuyPropPanel);
}

void HalloweenBuyPropPanel::Reopen() {
    Show();
}

void HalloweenBuyPropPanel::OnCloseClick() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    engine::Ref<HalloweenBuyPropPanel> self = *this;
    // Shared by both branches below: it runs when the close ends, or at once if there is no
    // window. The panel is deactivated before the hub's CheckHoldPanel call. The booster cells and
    // gems are redrawn because purchases made here change both.
    const auto done = [self] {
        if (HalloweenBuyPropPanel* panel = self.Get()) panel->GetNode().SetActive(false);
        if (HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance()) info->FreshPropRecommend();
        if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) {
            hub->ChangePlayerGem();
            hub->CheckHoldPanel();
        }
    };
    if (engine::Node* window = trans_Background.Get())
        window_.Close(*window, done);
    else
        done();
}

}  // namespace ladle
