/*
 * Runs the holiday sprint window and the gift bar inside it. Opening the panel binds the nodes,
 * pops the window up and redraws button, bar, goal and countdown from PlayerInfo's saved counts
 * and HolidayManager's current sprint; a turn of the sprint window under the open panel repeats
 * that redraw. The bar and the panel reach each other through the scene: the bar asks for the
 * panel by Instance(), and the panel's receive button calls the bar's ReceiveAward(). Leaving goes
 * through CloseWindow(), which takes down whichever page is up and then runs the caller's next
 * step.
 */
#include "holiday/HalloweenSprintPanel.h"

#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenRewardPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "menu/CookingSprintPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ladle {

namespace {

// 0 stands for no running holiday. The reads below pass it on to PlayerInfo as it is, while
// ReceiveAward refuses to claim on it.
int RunningHoliday() {
    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    return holiday ? holiday->id : 0;
}

}  // namespace

// --- the bar and its gifts

void HalloweenSprintProgess::Show() {
    ShowFill(HolidayManager::Instance().CurSprintList,
             PlayerInfo::Instance().GetHolidaySprintProgess(RunningHoliday()));
    // The fill shows the points and the gifts show the claims, so both are drawn from the saved
    // values on each opening.
    FreshView();
}

void HalloweenSprintProgess::FreshView() {
    const PlayerInfo& player = PlayerInfo::Instance();
    LayGifts(player.GetHolidaySprintReceived(RunningHoliday()), player.GetHolidaySprintProgess(RunningHoliday()));
}

// Called by the base bar when the next gift is within reach; the bar has no receive button of its
// own, so it switches the panel's.
void HalloweenSprintProgess::OfferGift() {
    if (HalloweenSprintPanel* panel = HalloweenSprintPanel::Instance())
        panel->SetBtn_Type(HalloweenSprintPanel::ShowReceive);
}

void HalloweenSprintProgess::OnItemClick(const Sprint& sprint, engine::Node* item) {
    if (HalloweenSprintPanel* panel = HalloweenSprintPanel::Instance()) panel->OnGiftItemClick(sprint.reward, item);
}

void HalloweenSprintProgess::ReceiveAward() {
    // The gift is taken from the saved points and claims, not from what the bar last drew: a window that ended
    // meanwhile has zeroed both, and then nothing is claimable.
    PlayerInfo& player = PlayerInfo::Instance();
    // Read once, so that the check, the write and the count read back all concern the same
    // holiday.
    const int holiday = RunningHoliday();
    const Sprint* gift =
        ClaimableGift(HolidayManager::Instance().CurSprintList, player.GetHolidaySprintReceived(holiday),
                      player.GetHolidaySprintProgess(holiday));
    // A refused claim still redraws the gifts, because what the bar shows may be out of date.
    if (!holiday || !gift) {
        FreshView();
        return;
    }
    StopOffer();
    // A copy, since gift points into the manager's sprint data, and ReceiveAwardComplete below
    // makes the manager fetch that data again.
    const std::string award = gift->reward;
    player.SetHolidaySprintReceived(holiday, 1);
    // Read back after the write, so n counts this claim too: if it comes back as 2, the events
    // carry 2 and FestivalRush_Claim_2.
    const int n = player.GetHolidaySprintReceived(holiday);
    player.FirebaseParamOnlyEvent("FestivalRush_Claim", std::to_string(n), false);
    player.GAOnlyEvent(fmt::format("FestivalRush_Claim_{}", n));
    HalloweenSprintPanel* panel = HalloweenSprintPanel::Instance();
    if (panel) panel->ReceiveAwardComplete();
    if (HalloweenRewardPanel* popup = HalloweenRewardPanel::Instance())
        popup->OnShowPanel(
            1, award,
            [] {
                // The hub's gem count is refreshed from the popup's callback, not at the moment of
                // the claim.
                if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
            },
            false);
    // The button is set before FreshView on purpose. If the points already reach the following
    // gift, FreshView offers it through OfferGift and turns the button to ShowReceive; in the
    // other order ShowStart would cover that offer.
    if (panel) panel->SetBtn_Type(n >= MostGifts ? HalloweenSprintPanel::ShowDisplay : HalloweenSprintPanel::ShowStart);
    FreshView();
}

// --- the panel

HalloweenSprintPanel* HalloweenSprintPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenSprintPanel", [] {});
}

void HalloweenSprintPanel::Bind() {
    // Both OnCreate and InitPanel call this, so either may come first and the nodes are still
    // looked up once.
    if (bound_) return;
    bound_ = true;
    BindPages();
    engine::Node& root = GetNode();
    sprintProgess = Tools::Find<HalloweenSprintProgess>(&root, "SprintPanel/SprintProgessBG");
    mask = Tools::Find<engine::Image>(&root, "Mask");
}

void HalloweenSprintPanel::OnCreate() {
    instance_ = *this;
    Bind();
    HideGiftTip();
    if (engine::Button* b = btn_Start.Get()) b->onClick.Add(*this, [this] { OnClickStart(); });
    if (engine::Button* b = btn_Receive.Get())
        b->onClick.Add(*this, [this] {
            // Clicks that arrive while the window is popping down are dropped; the other buttons
            // here begin with the same check.
            if (window_.Closing()) return;
            SoundManager::Instance().Click();
            if (HalloweenSprintProgess* bar = sprintProgess.Get()) bar->ReceiveAward();
        });
    if (engine::Button* b = btn_Help.Get())
        b->onClick.Add(*this, [this] {
            if (window_.Closing()) return;
            SoundManager::Instance().Click();
            SwapPagesUnder(trans_SprintPanel.Get(), trans_SprintHelp.Get(), HelpMaskAlpha);
        });
    if (engine::Button* b = btn_HelpClose.Get())
        b->onClick.Add(*this, [this] {
            if (window_.Closing()) return;
            SoundManager::Instance().Click();
            SwapPagesUnder(trans_SprintHelp.Get(), trans_SprintPanel.Get(), MainMaskAlpha);
        });
    if (engine::Button* b = btn_Close.Get()) b->onClick.Add(*this, [this] { OnClose(); });
}

void HalloweenSprintPanel::SetMaskAlpha(float alpha) {
    if (engine::Image* m = mask.Get()) m->SetColor(engine::Color{0, 0, 0, alpha});
}

void HalloweenSprintPanel::InitPanel() {
    Bind();
    window_.Open(GetNode(), trans_SprintPanel.Get());
    // The panel may have been left on its help page, so each opening goes back to the main page
    // with its lighter mask.
    if (engine::Node* help = trans_SprintHelp.Get()) help->SetActive(false);
    HideGiftTip();
    SetMaskAlpha(MainMaskAlpha);
    OnWindowTurned();
}

void HalloweenSprintPanel::OnWindowTurned() {
    const int claimed = PlayerInfo::Instance().GetHolidaySprintReceived(RunningHoliday());
    // Set before bar->Show(), which may replace ShowStart with ShowReceive when a gift is ready.
    SetBtn_Type(claimed < SprintBar::MostGifts ? ShowStart : ShowDisplay);
    if (HalloweenSprintProgess* bar = sprintProgess.Get()) bar->Show();
    if (const Sprint* step = HolidayManager::Instance().CurSprint) ShowGoal(*step);
    ShowCountdown();
}

void HalloweenSprintPanel::ShowCountdown() {
    // An ended window counts as 0 rather than as negative time. With 3725 seconds left, h is 1, m
    // is 125 / 60 = 2 and the remaining seconds are 5.
    const int left = std::max(0, HolidayManager::Instance().SprintBackTime);
    const int h = left / 3600;
    const int m = (left - h * 3600) / 60;
    ChangeSprintBackTime(h, m, left - h * 3600 - m * 60);
}

void HalloweenSprintPanel::ReceiveAwardComplete() {
    // Fetched first, because CurSprint is read on the next line and should reflect the claim just
    // saved.
    HolidayManager::Instance().GetCurrentHolidaySprintDatas();
    if (const Sprint* step = HolidayManager::Instance().CurSprint) ShowTarget(*step);
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckSprintRewardEffectShow();
}

void HalloweenSprintPanel::SwapPagesUnder(engine::Node* from, engine::Node* to, float maskAlpha) {
    SetMaskAlpha(maskAlpha);
    SwapPages(from, to);
}
void HalloweenSprintPanel::CloseWindow(std::function<void()> then) {
    engine::Node* page = trans_SprintPanel.Get();
    // The close animation needs the page that is visible: the main page if it is active, otherwise
    // the help page.
    window_.Close(GetNode(), page && page->ActiveSelf() ? page : trans_SprintHelp.Get(), std::move(then));
}

void HalloweenSprintPanel::OnClickStart() {
    if (window_.Closing()) return;
    if (const Sprint* step = HolidayManager::Instance().CurSprint) {
        const std::string parameter = CookingSprintPanel::EventParameter(step->type);
        // A step type without an event parameter starts the level all the same and only goes
        // unreported.
        if (!parameter.empty()) {
            PlayerInfo& player = PlayerInfo::Instance();
            player.FirebaseParamOnlyEvent("FestivalRush_Click", parameter, false);
            player.GAOnlyEvent("FestivalRush_Click_" + parameter);
        }
    }
    SoundManager::Instance().Click();
    // Runs after the window is down, so the holiday is looked up again here instead of being
    // captured at the click. The checkpoint for the current progress is stored before the level
    // info panel opens.
    CloseWindow([] {
        HolidayManager& holiday = HolidayManager::Instance();
        if (holiday.CurrentHolidayData)
            holiday.CurHoliday_CheckpointData = GameData::Instance().GetHoliday_CheckpointDatasByGroupId(
                holiday.CurrentHolidayData->id, holiday.HolidayPlayProgess());
        if (HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance()) info->InitPanel();
    });
}

void HalloweenSprintPanel::OnClose() {
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    CloseWindow({});
}

}  // namespace ladle
