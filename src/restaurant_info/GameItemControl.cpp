/*
 * Drives the four booster slots and the choice of boosters that GameManager keeps in
 * SelectPropIds. OnCreate empties that choice and binds one tap handler per slot; Init then
 * redraws each slot from unlock state, recommendation, choice and stock, and can be run again for
 * another level. A tap goes one of three ways: a locked booster toggles its hint, a stocked one
 * flips in or out of the choice, and an empty one leads to the purchase panel. The open hint is
 * held in selectTarget, which the tap handler and the fixed step share.
 */
#include "restaurant_info/GameItemControl.h"
#include "foundation/widgets/Shown.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "level_screens/BoosterSlots.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "restaurant_info/LVItemControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/UIBuyPropPanel.h"

#include <algorithm>
#include <string>

namespace ladle {

namespace {
constexpr float RecommendSizeChinese = 24;
constexpr float RecommendSizeEnglish = 16;

/// The level of the info panel's selected level button, or 0 for none.
int SelectedLevel() {
    // Zero stands for no panel, no selected button, or a button not yet given its chapter, so
    // callers need one test for all three.
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    LVItemControl* selected = info ? info->SelectedItemControl() : nullptr;
    return selected && selected->mChapter ? selected->mChapter->Level : 0;
}
}  // namespace

void GameItemControl::OnCreate() {
    // The list lives in GameManager and outlasts this component, so a new row has to empty it or
    // it would start with the previous choice.
    GameManager::Instance().SelectPropIds.clear();
    engine::Node& root = GetNode();
    // These four references must be filled before the loop below, because Slot resolves an id
    // through them.
    btnThermostat = root.Find(BoosterSlots::Names[0]);
    btnDoubleIntegral = root.Find(BoosterSlots::Names[1]);
    btnFastCooker = root.Find(BoosterSlots::Names[2]);
    btnAutomaticService = root.Find(BoosterSlots::Names[3]);
    // RecommendTXT is filled by position in BoosterSlots::Ids, and Init reads it back by the same
    // position. A slot that isn't found leaves its entry untouched, hence the null checks there.
    for (size_t i = 0; i < BoosterSlots::Ids.size(); ++i) {
        const int id = BoosterSlots::Ids[i];
        engine::Node* slot = Slot(id);
        if (!slot) continue;
        RecommendTXT[i] = Tools::Find<engine::Text>(slot, "Recommend/Text");
        if (auto* button = slot->Get<engine::Button>()) button->onClick.Add(*this, [this, id] { OnUsePropClick(id); });
    }
}

// Maps a booster id to its node. The braces must keep the order used in OnCreate, thermostat
// first, since SlotOf gets nothing else to tell the nodes apart. Callers treat null as "no such
// slot" and skip it.
engine::Node* GameItemControl::Slot(int propId) const {
    return BoosterSlots::SlotOf({btnThermostat, btnDoubleIntegral, btnFastCooker, btnAutomaticService}, propId);
}

// Finds the row of the next order to play and returns its recommended boosters. With 2 orders
// finished, the row with Orde 3 is used; once no row follows the last finished order, or with no
// level selected, the list is empty and no slot is marked.
std::vector<int> GameItemControl::RecommendedForSelectedLevel() {
    const int level = SelectedLevel();
    if (level == 0) return {};
    const int shop = GameManager::Instance().ShopLevel();
    const int finished = PlayerInfo::Instance().GetFinishOrde(shop, level);
    for (const Chapter* row : GameData::Instance().GetChapterByLv(shop, level))
        if (row->Orde == finished + 1) return BoosterSlots::Recommended(row);
    return {};
}

// Writes both states of every mark in a slot, shown or hidden, so that a repeated call leaves
// nothing behind from the level shown before.
void GameItemControl::Init() {
    GameManager& game = GameManager::Instance();
    const float size = game.languageType() == LanguageType::Chinese ? RecommendSizeChinese : RecommendSizeEnglish;
    for (size_t i = 0; i < BoosterSlots::Ids.size(); ++i) {
        // Close deactivates the slots, so each setup has to switch them on again.
        if (engine::Node* slot = Slot(BoosterSlots::Ids[i])) slot->SetActive(true);
        if (engine::Text* text = RecommendTXT[i].Get()) text->SetFontSize(size);
    }
    const std::vector<int> recommended = RecommendedForSelectedLevel();
    const GameData& data = GameData::Instance();
    for (int id : BoosterSlots::Ids) {
        engine::Node* slot = Slot(id);
        if (!slot) continue;
        if (!data.CheckPropUnlock(id)) {
            SetShownAt(slot, "IconClick", false);
            SetShownAt(slot, "Lock", true);
            // Locked, the slot still shows which booster it holds, in grey under the padlock.
            if (auto* picture = Tools::Find<engine::Image>(slot, "Lock/Picture"))
                if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetPropSprite(id); sprite.Get())
                    picture->SetSprite(sprite);
            // A booster not reached yet has no stock, choice or recommendation to show.
            for (const char* mark : {"NumBG", "PropPlus", "Selected", "Recommend"})
                SetShownAt(slot, mark, false);
            continue;
        }
        SetShownAt(slot, "Lock", false);
        const bool recommend = BoosterSlots::Contains(recommended, id);
        SetShownAt(slot, "Recommend", recommend);
        // Both cases use the same clip on track 0: a recommended booster loops it, while another
        // gets it added once without a loop.
        if (auto* rig = Tools::Find<engine::Rig>(slot, "IconClick/IconSpine")) {
            if (recommend)
                rig->SetAnimation(0, "idle1", true);
            else
                rig->AddAnimation(0, "idle1", false, 0);
        }
        SetShownAt(slot, "IconClick", true);
        // The choice outlives a change of level, so a booster picked earlier is drawn as chosen
        // again here.
        const bool chosen = BoosterSlots::Contains(game.SelectPropIds, id);
        SetShownAt(slot, "Selected", chosen);
        // The selected mark takes the place of the stock figure. With 3 in stock the slot reads 3,
        // or shows the mark once chosen; with 0 in stock the branch below overrides this line and
        // puts the plus sign there instead.
        SetShownAt(slot, "NumBG", !chosen);
        const int stock = PlayerInfo::Instance().GetPropNum(id);
        if (stock < 1) {
            SetShownAt(slot, "NumBG", false);
            SetShownAt(slot, "PropPlus", true);
        } else {
            if (auto* num = Tools::Find<engine::Text>(slot, "NumBG/Num")) num->SetText(std::to_string(stock));
            SetShownAt(slot, "PropPlus", false);
        }
    }
}

// Handles a tap on the slot of `propId`. Unlocking is tested before stock, so a locked booster
// shows its hint and can reach neither the choice nor the purchase panel.
void GameItemControl::OnUsePropClick(int propId) {
    SoundManager::Instance().Click();
    engine::Node* slot = Slot(propId);
    if (!slot) return;
    if (!GameData::Instance().CheckPropUnlock(propId)) {
        engine::Node* hint = slot->Find("HintInfo");
        if (!hint) return;
        // ToggleHint works on selectTarget, the same reference that OnFixedStep watches to close
        // the hint on a later press.
        BoosterSlots::ToggleHint(selectTarget, *hint);
        if (auto* info = Tools::Find<engine::Text>(hint, "Info")) info->SetText(BoosterSlots::UnlockHint(propId));
        return;
    }
    // Taken by reference, so the push and erase below change GameManager's own list.
    std::vector<int>& chosen = GameManager::Instance().SelectPropIds;
    if (PlayerInfo::Instance().GetPropNum(propId) >= 1) {
        const auto found = std::find(chosen.begin(), chosen.end(), propId);
        // Flips membership: an absent id is appended, a present one erased, so an id is not added
        // twice by tapping. The stock itself is not touched here.
        const bool choose = found == chosen.end();
        if (choose)
            chosen.push_back(propId);
        else
            chosen.erase(found);
        // Same rule as in Init for a stocked booster: either the figure or the selected mark, so
        // the slot needs no full redraw.
        SetShownAt(slot, "NumBG", !choose);
        SetShownAt(slot, "Selected", choose);
        return;
    }
    // No stock: the quick purchase sells a pack and, on a purchase, adds the booster to the choice. A menu
    // without it keeps the info panel, and logs nothing for a tap that only finds the shop closed.
    const MenuUIManager* menu = MenuUIManager::Instance();
    if (!menu || !menu->GetNode().Find(MenuPanels::UIBuyPropPanel.path)) return;
    UIBuyPropPanel* buy = UIBuyPropPanel::Instance();
    if (!buy) return;
    if (ShopInfoPanel* info = ShopInfoPanel::Instance()) {
        // The closing animation finishes later, so its callback holds a Ref to the node and tests
        // it again before hiding it.
        engine::Ref<engine::Node> panel = info->GetNode();
        AnimTween::WindowPopDown(info->GetNode(), [panel] {
            if (engine::Node* node = panel.Get()) node->SetActive(false);
        });
    }
    buy->InitBuyProp(propId);
}

// Hides the slots but leaves SelectPropIds as it is, so the choice is still there when Init shows
// them again.
void GameItemControl::Close() {
    for (int id : BoosterSlots::Ids)
        if (engine::Node* slot = Slot(id)) slot->SetActive(false);
}

void GameItemControl::OnFixedStep(float) {
    // Empty while no hint is open, which makes the step do nothing. Otherwise a press made this
    // frame, wherever it lands, closes the hint.
    engine::Node* open = selectTarget.Get();
    if (open && engine::app().Events().PointerPressedThisFrame()) BoosterSlots::HideHint(selectTarget, *open);
}

}  // namespace ladle
