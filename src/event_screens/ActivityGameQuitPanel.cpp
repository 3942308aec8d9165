/*
 * Asks the player to confirm leaving an event level, or giving up a continue offer, and sends them
 * on to the next screen. Show stores the mode, id and opener and fills one of two layouts; the
 * continue and quit handlers later read those fields to choose where to go. Both layouts list
 * awards through SumAwards and FillAwardSlots. A following screen opens from the window's close
 * callback, with the values it needs copied beforehand.
 */
#include "event_screens/ActivityGameQuitPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "event_screens/ActivityShopLose.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/AvtivityPausePanel.h"
#include "event_screens/EventContinue.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "foundation/widgets/UIManagerBase.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {
// Bar lengths in levels, with a milestone button every 5: four on the short bar, six on the long
// one. Show uses the long bar for any chapter that does not have exactly 20 levels.
constexpr int ShortBar = 20;
constexpr int LongBar = 30;

/// The award slots: slot i shows the i-th summed award (its icon and "x{count}" in `countPath`), the rest hide.
void FillAwardSlots(const std::vector<engine::Ref<engine::Node>>& slots, const std::vector<std::pair<int, int>>& awards,
                    std::string_view countPath) {
    const ResourcesManager& res = ResourcesManager::Instance();
    // Slots and awards share the index: with 6 slots and 2 awards the last four hide, and awards
    // beyond the last slot are not shown.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        engine::Node* slot = slots[i].Get();
        if (!slot) continue;
        const bool shown = i < awards.size();
        slot->SetActive(shown);
        if (!shown) continue;
        if (auto* image = slot->Get<engine::Image>()) image->SetSprite(res.GetPropSprite(awards[i].first));
        if (auto* count = Tools::Find<engine::Text>(slot, countPath))
            count->SetText(fmt::format("x{}", awards[i].second));
    }
}

void SetGrey(engine::Node* root, std::string_view path, bool grey) {
    if (auto* icon = Tools::Find<engine::Image>(root, path)) icon->SetGray(grey);
}
}  // namespace

ActivityGameQuitPanel* ActivityGameQuitPanel::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "ActivityGameQuitPanel",
                       "Get ActivityGameQuitPanel Panel Is Null");
}

std::vector<std::pair<int, int>> ActivityGameQuitPanel::SumAwards(const std::map<int, std::map<int, int>>& awards,
                                                                  int level) {
    // A list with a linear search, rather than a map, keeps the order first met. For milestones 5
    // {7: 2} and 10 {7: 3, 9: 1}, level 10 gives (7, 5), (9, 1) and level 9 gives (7, 2).
    std::vector<std::pair<int, int>> sum;
    for (const auto& [milestone, goods] : awards) {
        if (milestone > level) continue;
        for (const auto& [propId, count] : goods) {
            auto it = std::find_if(sum.begin(), sum.end(), [id = propId](const auto& p) { return p.first == id; });
            if (it == sum.end())
                sum.emplace_back(propId, count);
            else
                it->second += count;
        }
    }
    return sum;
}

int ActivityGameQuitPanel::MilestoneOf(const std::string& name) {
    for (int m : {5, 10, 15, 20, 25, 30})
        if (name == fmt::format("LevelItem{}", m)) return m;
    return 1;
}

void ActivityGameQuitPanel::OnCreate() {
    engine::Node& root = GetNode();
    trans_ActivityQuit = root.Find("ActivityQuit");
    trans_BuyProCanel = root.Find("BuyProCanel");
    engine::Node* quit = trans_ActivityQuit.Get();
    engine::Node* cancel = trans_BuyProCanel.Get();
    // Only slots that exist are kept, so a layout with fewer than six still fills from the front.
    for (int i = 1; i <= 6; ++i)
        if (engine::Node* slot = quit ? quit->Find(fmt::format("Info/AwardItem{}", i)) : nullptr)
            AwardItemlist.emplace_back(*slot);
    btn_Continue_ActivityQuit = Tools::Find<engine::Button>(quit, "btnContinue_ActivityQuit");
    btn_Quit_ActivityQuit = Tools::Find<engine::Button>(quit, "btnQuit_ActivityQuit");
    btn_Continue_BuyProCanel = Tools::Find<engine::Button>(cancel, "btnContinue_BuyProCanel");
    txt_Btn_Continue_BuyProCanel = Tools::Find<engine::Text>(cancel, "btnContinue_BuyProCanel/Text");
    btn_Quit_BuyProCanel = Tools::Find<engine::Button>(cancel, "btnQuit_BuyProCanel");
    trans_AwardTipsContainer = cancel ? cancel->Find("Info/AwardTips/Container") : nullptr;
    trans_Arrow = cancel ? cancel->Find("Info/AwardTips/arrow") : nullptr;
    if (engine::Node* tips = trans_AwardTipsContainer.Get())
        for (int i = 1; i <= static_cast<int>(tips->ChildCount()); ++i)
            if (engine::Node* slot = tips->Find(fmt::format("AwardItem{}", i))) trans_AwardItemList.emplace_back(*slot);
    Trans_Level_20 = cancel ? cancel->Find("Info/Level_20") : nullptr;
    Trans_Level_30 = cancel ? cancel->Find("Info/Level_30") : nullptr;
    // Rising order matters: SetGameProgess takes index i as milestone 5 * i + 5, which holds while
    // every button is found.
    for (int m = 5; m <= LongBar; m += 5) {
        if (m <= ShortBar)
            if (auto* b = Tools::Find<engine::Button>(Trans_Level_20.Get(), fmt::format("LevelItem{}", m)))
                Level_20_ButtonList.emplace_back(*b);
        if (auto* b = Tools::Find<engine::Button>(Trans_Level_30.Get(), fmt::format("LevelItem{}", m)))
            Level_30_ButtonList.emplace_back(*b);
    }
    slider_GameProgress = Tools::Find<engine::Slider>(cancel, "Info/Slider");

    // The pressed button is passed on, since its name tells which milestone's awards to show.
    for (const auto* list : {&Level_20_ButtonList, &Level_30_ButtonList})
        for (const engine::Ref<engine::Button>& ref : *list)
            if (engine::Button* b = ref.Get()) window_.Bind(b, *this, [this, b] { OnLevenItemClick(b); });
    for (engine::Button* b : {btn_Continue_ActivityQuit.Get(), btn_Continue_BuyProCanel.Get()})
        if (b) window_.Bind(b, *this, [this, b] { OnConContinueBtnClick(b); });
    for (engine::Button* b : {btn_Quit_ActivityQuit.Get(), btn_Quit_BuyProCanel.Get()})
        if (b) window_.Bind(b, *this, [this] { OnQuitBtnClick(); });
}

void ActivityGameQuitPanel::OnFrame(float) {
    // Checked first, so the back key is ignored once the panel is on its way out.
    if (window_.Closing()) return;
    if (GameManager::Instance().CheckGameRevert()) OnQuitBtnClick();
}

void ActivityGameQuitPanel::Show(GameQuitType quitType, int id, ReferenceType opener) {
    engine::Node& root = GetNode();
    window_.Open(root);
    if (ActivityUIManager* ui = ActivityUIManager::Instance()) {
        ui->ShowMask();
        ui->SetSiblingIndex(root.SiblingIndex() - 1);
    }
    gameQuitType = quitType;
    propId = id;
    referenceType = opener;

    GameManager& game = GameManager::Instance();
    // Has to run before ActivityShopAwardDic is read, both below and in SetAwardTipsShow.
    game.GetCurrentActivityShopAward();
    PlayerInfo& player = PlayerInfo::Instance();
    const bool quit = quitType == GameQuitType::ActivityQuit;
    if (engine::Node* n = trans_ActivityQuit.Get()) n->SetActive(quit);
    if (engine::Node* n = trans_BuyProCanel.Get()) n->SetActive(!quit);
    if (quit) {
        const std::vector<std::pair<int, int>> awards = SumAwards(game.ActivityShopAwardDic, player.ActivityLevel);
        FillAwardSlots(AwardItemlist, awards, "num");
        // Before the first milestone the row says so rather than stand empty.
        engine::Node* quitRoot = trans_ActivityQuit.Get();
        if (engine::Node* none = quitRoot ? quitRoot->Find("Info/None") : nullptr) none->SetActive(awards.empty());
        // The quit layout needs neither the failure process nor the bar. Its buttons do not read
        // failureProcess, so an earlier value may stay there.
        return;
    }

    // Null when the id has no failure process; the continue button then returns to the offer with
    // propId instead.
    failureProcess = GameData::Instance().GetFailureProcessById(id);
    if (engine::Text* t = txt_Btn_Continue_BuyProCanel.Get())
        t->SetFontSize(game.languageType() == LanguageType::Chinese ? 38 : 31);
    const int levels = static_cast<int>(GameData::Instance().GetChapter(player.ActivityShop).size());
    const bool shortBar = levels == ShortBar;
    if (engine::Node* n = Trans_Level_20.Get()) n->SetActive(shortBar);
    if (engine::Node* n = Trans_Level_30.Get()) n->SetActive(!shortBar);
    // The cast avoids integer division: level 7 gives 0.35 on the short bar and about 0.23 on the
    // long one.
    if (engine::Slider* s = slider_GameProgress.Get())
        s->SetValue(static_cast<float>(player.ActivityLevel) / (shortBar ? ShortBar : LongBar));
    engine::Node* bar = shortBar ? Trans_Level_20.Get() : Trans_Level_30.Get();
    const bool started = player.ActivityLevel > 1;
    SetGrey(bar, "LevelItemStart/Icon", started);
    SetShownAt(bar, "LevelItemStart/img_Finsh", started);
    // Comes last, because it tells which bar is in use from the active flag of Trans_Level_20 set
    // above.
    SetGameProgess();
}

void ActivityGameQuitPanel::SetGameProgess() {
    const bool shortBar = Trans_Level_20 && Trans_Level_20->ActiveSelf();
    const std::vector<engine::Ref<engine::Button>>& buttons = shortBar ? Level_20_ButtonList : Level_30_ButtonList;
    const int level = PlayerInfo::Instance().ActivityLevel;
    // k counts the milestones strictly below the level: level 10 gives 1 (5 is done, 10 is
    // current) and level 11 gives 2. It stops at 6, the long bar's button count.
    int k = 0;
    while (k < 6 && 5 * k + 5 < level)
        ++k;
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        engine::Node* node = buttons[i] ? &buttons[i]->GetNode() : nullptr;
        const int at = static_cast<int>(i);
        SetGrey(node, "Icon", at < k);
        SetShownAt(node, "img_Finsh", at < k);
        SetShownAt(node, "img_Unfinshed", at == k);
    }
    // Once every milestone is passed, such as at level 21 on the short bar, k equals the button
    // count and the tip stays as it was.
    if (k < static_cast<int>(buttons.size()) && buttons[k]) SetAwardTipsShow(buttons[k]->GetNode());
}

void ActivityGameQuitPanel::SetAwardTipsShow(engine::Node& btn) {
    if (engine::Node* arrow = trans_Arrow.Get()) {
        // Only x follows the button. Both positions are local, so they line up as long as the bar
        // and the tip share a horizontal origin.
        const engine::vec3 p = arrow->LocalPosition();
        arrow->SetLocalPosition(engine::vec3(btn.LocalPosition().x, p.y, p.z));
    }
    // The sum runs from the start of the event, so the tip of 15 also includes the awards of 5 and
    // 10.
    const auto awards = SumAwards(GameManager::Instance().ActivityShopAwardDic, MilestoneOf(btn.Name()));
    FillAwardSlots(trans_AwardItemList, awards, "Count");
}

void ActivityGameQuitPanel::OnLevenItemClick(engine::Button* sender) {
    SoundManager::Instance().Click();
    if (sender) SetAwardTipsShow(sender->GetNode());
}

void ActivityGameQuitPanel::OnConContinueBtnClick(engine::Button*) {
    if (window_.Closing()) return;
    SoundManager::Instance().Click();
    if (gameQuitType == GameQuitType::ActivityQuit) {
        if (ActivityUIManager* ui = ActivityUIManager::Instance()) ui->HideMask();
        // The level resumes only when the window has closed; the driver is looked up at that point
        // and may be null.
        window_.Close(GetNode(), [] {
            ActivityManager* driver = ActivityManager::Instance();
            if (!driver) return;
            driver->GamePauseRestart(false);
            // A level settled during the pause, whose end wait has run out meanwhile, is settled now.
            if (driver->ActivityGameSettlement) driver->CheckGameWin();
        });
        return;
    }
    // An owned item is used at once, without showing the offer again. The count is read at the
    // press, not when the panel opened.
    if (failureProcess && PlayerInfo::Instance().GetPropNum(failureProcess->prop_id) >= 1) return FailureUseProps();
    if (ActivityUIManager* ui = ActivityUIManager::Instance()) ui->HideMask();
    const int id = failureProcess ? failureProcess->id : propId;
    // Copied for the callback, which runs later and so does not depend on the fields still holding
    // this opening's values.
    const ReferenceType opener = referenceType;
    window_.Close(GetNode(), [id, opener] {
        if (ActivityBuyPropPanel* offer = ActivityBuyPropPanel::Instance()) offer->InitBuyProp(id, opener);
    });
}

void ActivityGameQuitPanel::FailureUseProps() {
    if (!failureProcess) return;
    EventContinue level;
    // propId is the failure-process id given to Show, while prop_id is the item that process calls
    // for.
    ContinueOffer::Apply(level, propId, failureProcess->prop_id, false, true);
    // No callback here: the level goes on, so this panel opens no other screen.
    window_.Close(GetNode());
}

void ActivityGameQuitPanel::OnQuitBtnClick() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    if (ActivityUIManager* ui = ActivityUIManager::Instance()) ui->HideMask();
    const GameQuitType mode = gameQuitType;
    const ReferenceType opener = referenceType;
    window_.Close(GetNode(), [mode, opener] {
        // Giving up an offer that came from the pause panel only leads back there; the run does
        // not end.
        if (mode == GameQuitType::BuyPropCancel && opener == ReferenceType::PausePanel) {
            if (AvtivityPausePanel* pause = AvtivityPausePanel::Instance()) pause->InitAvtivityPause();
            return;
        }
        // Needed for a cancelled offer only: the quit layout is reached from the pause panel. It
        // comes before the lose panel opens.
        if (mode == GameQuitType::BuyPropCancel)
            if (ActivityManager* driver = ActivityManager::Instance()) driver->GamePauseRestart(true);
        if (ActivityShopLose* lose = ActivityShopLose::Instance())
            lose->InitGameLose(mode == GameQuitType::ActivityQuit);
    });
}

}  // namespace ladle
