/*
 * Lets the player restart a level with extra boosters. InitQuickStart draws the title, targets and
 * slots from the current chapter and readyUseProp; taps on slots edit that list, and
 * OnPlayAgainClick hands it to GameManager before loading the scene. Picking charges no stock
 * here. The other ways out lead to the lose panel or the booster offer, and both leave the picks
 * in place.
 */
#include "level_screens/QuickStartPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/GameData.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BoosterSlots.h"
#include "level_screens/BuyPropPanel.h"
#include "level_screens/GameLosePanel.h"

#include <fmt/format.h>

namespace ladle {

namespace {}  // namespace

QuickStartPanel* QuickStartPanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "QuickStartPanel", "Get QuickStart Panel Is Null");
}

void QuickStartPanel::OnCreate() {
    engine::Node& root = GetNode();
    levelInfo = Tools::Find<engine::Text>(&root, "Title/Info");
    target = root.Find("Target");
    btnThermostat = root.Find(BoosterSlots::Names[0]);
    btnDoubleIntegral = root.Find(BoosterSlots::Names[1]);
    btnFastCooker = root.Find(BoosterSlots::Names[2]);
    btnAutomaticService = root.Find(BoosterSlots::Names[3]);
    btnPlayAgain = Tools::Find<engine::Button>(&root, "btnPlayAgain");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    // A slot that is missing or has no button is passed over, so a layout with fewer boosters
    // still works.
    for (int id : BoosterSlots::Ids)
        if (engine::Node* slot = Slot(id))
            if (auto* b = slot->Get<engine::Button>()) window_.Bind(b, *this, [this, id] { OnUsePropClick(id); });
    if (engine::Button* b = btnPlayAgain.Get()) window_.Bind(b, *this, [this] { OnPlayAgainClick(); });
    if (engine::Button* b = btnClose.Get()) window_.Bind(b, *this, [this] { OnCloseClick(); });
}

engine::Node* QuickStartPanel::Slot(int propId) const {
    return BoosterSlots::SlotOf({btnThermostat, btnDoubleIntegral, btnFastCooker, btnAutomaticService}, propId);
}

void QuickStartPanel::InitQuickStart() {
    engine::Node& root = GetNode();
    // A reopening while the panel still closes cancels that closing, which would hide it again.
    window_.Open(root);
    for (int id : BoosterSlots::Ids)
        if (engine::Node* slot = Slot(id)) BoosterSlots::ResetIcon(*slot);
    // Read after Open, and one below the panel's own index: a panel at 5 gives 4.
    if (GameUIManager* ui = GameUIManager::Instance()) ui->SetSiblingIndex(root.SiblingIndex() - 1);

    ShopManager* shop = ShopManager::Instance();
    // Without a shop or chapter the title and targets keep their former content, while the slots
    // are still drawn.
    const Chapter* chapter = shop ? shop->chapter : nullptr;
    // "Level 3-2", in every language and in holiday levels too.
    if (engine::Text* t = levelInfo.Get(); t && chapter)
        t->SetText(fmt::format("Level {}-{}", chapter->Level, chapter->Orde));
    DrawTargets();
    const std::vector<int> recommended = BoosterSlots::Recommended(chapter);
    const GameData& data = GameData::Instance();
    // Unlike the pause panel, the slots follow the player's normal progress in holiday levels too.
    for (int id : BoosterSlots::Ids)
        if (engine::Node* slot = Slot(id))
            BoosterSlots::Draw(*slot, id, data.CheckPropUnlock(id), recommended, readyUseProp);
}

void QuickStartPanel::DrawTargets() {
    ShopManager* shop = ShopManager::Instance();
    const Chapter* chapter = shop ? shop->chapter : nullptr;
    engine::Node* holder = target.Get();
    if (!chapter || !holder) return;
    // The first target is passed as its plain goal number, with no progress beside it, since the
    // attempt has yet to start.
    BoosterSlots::ShowTargets(holder->Find("TargetItem1"), holder->Find("TargetItem2"), *chapter,
                              std::to_string(chapter->Target_1_Num));
}

void QuickStartPanel::OnUsePropClick(int propId) {
    SoundManager::Instance().Click();
    engine::Node* slot = Slot(propId);
    if (!slot) return;
    // A locked slot shows only its lock; a tap on it does nothing.
    if (!GameData::Instance().CheckPropUnlock(propId)) return;
    // One in stock is enough, as a booster can be picked once per attempt; a second tap removes
    // it.
    if (PlayerInfo::Instance().GetPropNum(propId) >= 1) {
        BoosterSlots::TogglePick(*slot, readyUseProp, propId);
        return;
    }
    // No stock: the booster offer sells one and reopens this panel with the picks kept.
    PopDown();
    if (BuyPropPanel* offer = BuyPropPanel::Instance()) offer->InitBuyProp(propId, ReferenceType::QuickStart);
}

void QuickStartPanel::OnPlayAgainClick() {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    // The boosters already in use stay and count for the new attempt too.
    game.SelectPropIds.insert(game.SelectPropIds.end(), readyUseProp.begin(), readyUseProp.end());
    PopDown();
    SceneName::LoadGame(SceneName::GetGameShop());
}

void QuickStartPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    PopDown();
    // The lose panel was only covered by this one, so closing has to bring it back or the player
    // would be left without a window.
    if (GameLosePanel* lose = GameLosePanel::Instance()) lose->ActiveGameLose();
}

void QuickStartPanel::PopDown() {
    window_.Close(GetNode());
}

void QuickStartPanel::OnFrame(float) {
    // Without this guard the key could run OnCloseClick during a closing begun by another button,
    // and the lose panel would come up over the booster offer or a restart.
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnCloseClick();
}

}  // namespace ladle
