/*
 * Runs the in-level pause window: it draws the level line and four booster slots, collects picks,
 * and leaves by resuming, quitting or going to the booster offer. Taps on boosters only edit
 * readyUseProp; the picks take effect in OnPauseContinueClick, which is also where stock is
 * charged. InitGamePause redraws everything from the level, the stock and that list, so a
 * reopening can keep the picks. The exits share PopDown, whose flag tells whether the level-end
 * check follows the closing.
 */
#include "level_screens/PauseGamePanel.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/BoosterSlots.h"
#include "level_screens/BuyPropPanel.h"
#include "level_screens/GameExitPanel.h"

#include <fmt/format.h>
#include <charconv>
#include <functional>
#include <string_view>
#include <utility>

namespace ladle {

namespace {
constexpr int TitleText = 10118;
constexpr int ContinueText = 10119;
constexpr int BackText = 10120;
constexpr int LevelText = 8004;
constexpr int HolidayLevelText = 12065;
constexpr float BadgeSizeEnglish = 20;
constexpr float BadgeSizeChinese = 28;

bool IsHoliday() {
    return GameManager::Instance().GameType == GameType::Holiday;
}
}  // namespace

PauseGamePanel* PauseGamePanel::Instance() {
    // Outside a level there is no HUD and no panel to ask for.
    GameUIManager* ui = GameUIManager::Instance();
    // A null UI manager alone is not enough to give up: a panel that is already cached still goes
    // through CachedPanel.
    if (!ui && !instance_.Get()) return nullptr;
    return CachedPanel(instance_, ui, "PauseGamePanel", "Get PauseGame Panel Is Null");
}

void PauseGamePanel::OnCreate() {
    engine::Node& root = GetNode();
    levelInfo = Tools::Find<engine::Text>(&root, "LevelInfo");
    btnClose = Tools::Find<engine::Button>(&root, "btnClose");
    btnContinue = Tools::Find<engine::Button>(&root, "btnContinue");
    btnNomalBack = Tools::Find<engine::Button>(&root, "btnNomalBack");
    btnHolidayBack = Tools::Find<engine::Button>(&root, "btnHolidayBack");
    btnThermostat = root.Find(BoosterSlots::Names[0]);
    btnDoubleIntegral = root.Find(BoosterSlots::Names[1]);
    btnFastCooker = root.Find(BoosterSlots::Names[2]);
    btnAutomaticService = root.Find(BoosterSlots::Names[3]);
    titleInfo = Tools::Find<engine::Text>(&root, "Title/Info");
    continueText = Tools::Find<engine::Text>(&root, "btnContinue/Text");
    backText = Tools::Find<engine::Text>(&root, "btnNomalBack/Text");

    // A panel on its way out takes no more taps: after continue has resumed the level, a tap on back would open
    // the quit confirmation over a level that runs, and its close would bring this panel back over it.
    window_.Bind(btnClose.Get(), *this, [this] { OnPuseCloseClick(); });
    window_.Bind(btnContinue.Get(), *this, [this] { OnPauseContinueClick(); });
    for (engine::Button* b : {btnNomalBack.Get(), btnHolidayBack.Get()})
        window_.Bind(b, *this, [this] { OnGameBaceClick(); });
    // Slots, badge texts and ids share the index i. A slot missing from the layout is skipped and
    // its badge Ref stays empty, which InitGamePause checks for. The id is copied into a local so
    // that each handler keeps its own.
    for (size_t i = 0; i < BoosterIds.size(); ++i) {
        engine::Node* slot = Slot(BoosterIds[i]);
        if (!slot) continue;
        txt_Recommends[i] = Tools::Find<engine::Text>(slot, "icon/Recommend/Text");
        const int id = BoosterIds[i];
        window_.Bind(slot->Get<engine::Button>(), *this, [this, id] { OnUsePropClick(id); });
    }

    const GameData& data = GameData::Instance();
    if (engine::Text* t = titleInfo.Get()) t->SetText(data.GetLanguage(TitleText));
    if (engine::Text* t = continueText.Get()) t->SetText(data.GetLanguage(ContinueText));
    if (engine::Text* t = backText.Get()) t->SetText(data.GetLanguage(BackText));
}

// The nodes must stay in the order of BoosterSlots::Names used in OnCreate, or a tap would act on
// another booster's slot.
engine::Node* PauseGamePanel::Slot(int propId) const {
    return BoosterSlots::SlotOf({btnThermostat, btnDoubleIntegral, btnFastCooker, btnAutomaticService}, propId);
}

// Pass true for a fresh pause and false when coming back with picks to keep. Icons are reset first
// and the slots drawn last, so the marks drawn from readyUseProp are not wiped by the reset.
void PauseGamePanel::InitGamePause(bool isClear) {
    if (isClear) readyUseProp.clear();
    const bool holiday = IsHoliday();
    if (engine::Button* b = btnNomalBack.Get()) b->GetNode().SetActive(!holiday);
    if (engine::Button* b = btnHolidayBack.Get()) b->GetNode().SetActive(holiday);
    for (size_t i = 0; i < BoosterIds.size(); ++i) {
        if (engine::Node* slot = Slot(BoosterIds[i])) BoosterSlots::ResetIcon(*slot);
        // Set at each opening rather than in OnCreate, so a language changed in between is picked
        // up: 28 for Chinese, 20 for the others.
        const float size =
            GameManager::Instance().languageType() == LanguageType::Chinese ? BadgeSizeChinese : BadgeSizeEnglish;
        if (engine::Text* t = txt_Recommends[i].Get()) t->SetFontSize(size);
    }
    GameUIManager* ui = GameUIManager::Instance();
    if (ui) ui->ShowMask();
    ShopManager* shop = ShopManager::Instance();
    const std::vector<int> recommended = BoosterSlots::Recommended(shop ? shop->chapter : nullptr);
    // The index is one past the title's, so a title at 3 gives 4. It is read from the HUD at each
    // opening because sibling positions can shift.
    if (ui)
        if (engine::Node* title = ui->GetNode().Find("Title")) ui->SetSiblingIndex(title->SiblingIndex() + 1);
    PopUpAgain();

    if (engine::Text* t = levelInfo.Get()) {
        const GameData& data = GameData::Instance();
        if (holiday) {
            const auto* checkpoint = HolidayManager::Instance().CurHoliday_CheckpointData;
            // A holiday without checkpoint data shows 0 as its number. A normal level without a
            // chapter keeps the text it had; one with Level 3 and Orde 2 ends in "3-2".
            t->SetText(fmt::format("{0}{1}", data.GetLanguage(HolidayLevelText), checkpoint ? checkpoint->id : 0));
        } else if (shop && shop->chapter) {
            t->SetText(fmt::format("{} {}-{}", data.GetLanguage(LevelText), shop->chapter->Level, shop->chapter->Orde));
        }
    }
    for (int id : BoosterIds)
        DrawSlot(id, recommended);
}

// Drawing and tapping both ask this method, so a slot drawn as open is never refused on the tap.
bool PauseGamePanel::SlotUnlocked(int propId) const {
    return IsHoliday() || GameData::Instance().CheckPropUnlock(propId);
}

void PauseGamePanel::DrawSlot(int id, const std::vector<int>& recommended) {
    // Holiday levels unlock every slot.
    if (engine::Node* slot = Slot(id)) BoosterSlots::Draw(*slot, id, SlotUnlocked(id), recommended, readyUseProp);
}

void PauseGamePanel::OnUsePropClick(int propId) {
    SoundManager::Instance().Click();
    engine::Node* slot = Slot(propId);
    if (!slot) return;
    // Holds the answer for the last slot tapped, not for the panel as a whole.
    isUnlock = SlotUnlocked(propId);
    if (!isUnlock) return ShowLockHint(*slot, propId);
    if (PlayerInfo::Instance().GetPropNum(propId) >= 1) {
        // A second tap takes the pick back, which is why no stock is charged at this point.
        BoosterSlots::TogglePick(*slot, readyUseProp, propId);
        return;
    }
    // No stock: the booster offer sells one and reopens the panel with the picks kept.
    PopDown(false);
    // The reference type tells the offer which panel it was opened from. The level stays paused
    // meanwhile, as nothing on this path calls GamePauseRestart.
    if (BuyPropPanel* offer = BuyPropPanel::Instance()) offer->InitBuyProp(propId, ReferenceType::PausePanel);
}

void PauseGamePanel::ShowLockHint(engine::Node& slot, int propId) {
    engine::Node* hint = slot.Find("HitInfo");
    if (!hint) return;
    BoosterSlots::ToggleHint(selectTarget, *hint);
    if (auto* info = Tools::Find<engine::Text>(hint, "Info")) info->SetText(BoosterSlots::UnlockHint(propId));
}

// A press anywhere closes the open hint, not just one on its slot. With no hint open selectTarget
// is empty and the input is not asked.
void PauseGamePanel::OnFixedStep(float) {
    engine::Node* open = selectTarget.Get();
    if (open && engine::app().Events().PointerPressedThisFrame()) BoosterSlots::HideHint(selectTarget, *open);
}

void PauseGamePanel::OnFrame(float) {
    // A panel still closing takes no key.
    if (window_.Closing()) return;
    // The revert input acts as the close button: the level resumes and the picks are not applied.
    if (GameManager::Instance().CheckGameRevert()) OnPuseCloseClick();
}

void PauseGamePanel::PopUpAgain() {
    // A reopening while the panel still closes cancels that closing, which would hide it again.
    window_.Open(GetNode());
}

// The check waits for the end of the closing and looks the shop up again then, since the level may
// be gone by that time. Pass false when another window follows, so that the level-end check does
// not run beneath it.
void PauseGamePanel::PopDown(bool checkWin) {
    window_.Close(GetNode(), [checkWin] {
        if (!checkWin) return;
        if (ShopManager* shop = ShopManager::Instance(); shop && shop->GameSettlement) shop->CheckGameWin();
    });
}

void PauseGamePanel::PopDownAndResume() {
    PopDown(true);
}

void PauseGamePanel::OnPuseCloseClick() {
    SoundManager::Instance().Close();
    if (ShopManager* shop = ShopManager::Instance()) shop->GamePauseRestart(false);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->HideMask();
    PopDownAndResume();
}

// Resumes the level first, then applies the picks in the order they were made. readyUseProp is not
// emptied here, so the next pause has to open with isClear true, or the same picks would be
// applied and charged again.
void PauseGamePanel::OnPauseContinueClick() {
    SoundManager::Instance().Click();
    ShopManager* shop = ShopManager::Instance();
    if (shop) shop->GamePauseRestart(false);
    if (GameUIManager* ui = GameUIManager::Instance()) ui->HideMask();
    GameManager& game = GameManager::Instance();
    for (int id : readyUseProp) {
        if (shop) {
            switch (id) {
                case 11:
                    shop->PropThermostat(true);
                    break;
                case 12:
                    shop->PropDoubleIntegral(true);
                    break;
                case 13:
                    shop->PropFastCooker(true);
                    break;
                case 14:
                    shop->PropAutomaticService(true, true);
                    break;
                default:
                    break;
            }
        }
        // SelectPropIds lists each booster added here once: with 11 already in it, picking 11
        // again leaves the list as it is. The stock change and the achievement still run for that
        // pick.
        if (!BoosterSlots::Contains(game.SelectPropIds, id)) game.SelectPropIds.push_back(id);
        PlayerInfo::Instance().SetPropNum(id, -1);
        TaskManager::Instance().CheckAchievement(1, id, 1);
    }
    PopDownAndResume();
}

void PauseGamePanel::OnGameBaceClick() {
    SoundManager::Instance().Click();
    // No resume and no HideMask here: the quit confirmation opens over a level that is still
    // paused.
    PopDown(false);
    if (GameExitPanel* exit = GameExitPanel::Instance()) exit->InitExitPanel();
}

}  // namespace ladle
