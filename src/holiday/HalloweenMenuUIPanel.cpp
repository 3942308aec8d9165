/*
 * Binds the hub's nodes once on creation, wires its buttons to the feature panels, and then
 * redraws counters, countdowns and button states whenever other code calls the update methods.
 * These states are computed afresh from the player's progress and the running holiday at each
 * call, so a change shows only after the matching method runs. The side groups are the exception:
 * they keep a small state machine of viewEnterType, isAnim and recheckHold_, in which
 * CheckHoldPanel starts a slide and OnSlideDone ends it.
 */
#include "holiday/HalloweenMenuUIPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/SpanText.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/JumpingNumber.h"
#include "foundation/widgets/Shown.h"
#include "holiday/HalloweenExchangePanel.h"
#include "holiday/HalloweenHelpPanel.h"
#include "holiday/HalloweenPackagePanel.h"
#include "holiday/HalloweenSignPanel.h"
#include "holiday/HalloweenSprintPanel.h"
#include "holiday/HalloweenTrophyPanel.h"
#include "holiday/HalloweenUIManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <utility>

namespace ladle {

namespace {

constexpr int SecondsPerDay = 86400;
constexpr int SecondsPerHour = 3600;
constexpr int MostSprintGifts = 3;
constexpr int LastSignInDay = 6;  // the seventh claim is the last
constexpr const char* SignWaiting = "idle2";
constexpr const char* SignResting = "idle";
constexpr const char* PackageClip = "animation";

// A missing rig or a clip the rig does not have is passed over, so its present animation stays.
void Loop(engine::Rig* rig, const char* clip) {
    if (rig && rig->HasClip(clip)) rig->SetAnimation(0, clip, true);
}

}  // namespace

HalloweenMenuUIPanel* HalloweenMenuUIPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "MenuUIPanel", [] {});
}

void HalloweenMenuUIPanel::OnCreate() {
    instance_ = *this;
    Bind();
    for (engine::Rig* rig : {Ske_Btn_Trophy.Get(), Ske_Btn_Exchange.Get(), Ske_Btn_Sprint.Get(), Ske_Btn_Package.Get(),
                             Ske_Btn_Sign.Get()})
        if (rig) rig->Initialize(true);
    Loop(Ske_Btn_Package.Get(), PackageClip);
    WireButtons();
    // The prefix has to be loaded before the first countdown is written, which puts it in front of
    // the time.
    HolidayTimeBack = GameData::Instance().GetLanguage(HolidayTimeBackText);
    UpdateHolidayBackTime(HolidayManager::Instance().HolidayResidueTimer);
}

void HalloweenMenuUIPanel::Bind() {
    trans_TopContent = Find("TopContent");
    trans_LeftContent = Find("LeftContent");
    trans_RightContent = Find("RightContent");
    btn_EnterNormalShop = Find<engine::Button>("TopContent/Btn_EnterNomal");
    btn_Package = Find<engine::Button>("LeftContent/HalloweenPackage");
    btn_Sprint = Find<engine::Button>("LeftContent/HalloweenSprint");
    btn_Trophy = Find<engine::Button>("RightContent/Btn_Trophy");
    btn_Sinin = Find<engine::Button>("RightContent/Btn_Sigin");
    btn_Exchange = Find<engine::Button>("RightContent/Btn_Exchange");
    Num_Gem = Find<JumpingNumber>("TopContent/HolidayGem/JumpingTarget/JumpingNumber");
    GemPoint = Find("TopContent/HolidayGem/Icon");
    txt_HolidayBackTime = Find<engine::Text>("HalloweenTilte/txt_BackTime");
    btn_HolidayTipsl = Find<engine::Button>("HalloweenTilte/Title/Btn_Tips");
    // What lies under a button is found from the button.
    const auto under = [](const engine::Ref<engine::Button>& button, const char* path) -> engine::Node* {
        // A button that was not found gives null here, so the lookups below leave their references
        // empty and do not reach through a null button.
        return button.Get() ? button->GetNode().Find(path) : nullptr;
    };
    const auto rig = [&](const engine::Ref<engine::Button>& button) -> engine::Rig* {
        engine::Node* icon = under(button, "Icon");
        return icon ? icon->Get<engine::Rig>() : nullptr;
    };
    if (engine::Node* text = under(btn_Sprint, "IconInfo/Text")) txt_SprintBackTime = text->Get<engine::Text>();
    obj_SprintRewardEffect = under(btn_Sprint, "Effect_CanReward");
    obj_TrophyReceived = under(btn_Trophy, "Effect_CanRecived");
    Ske_Btn_Trophy = rig(btn_Trophy);
    Ske_Btn_Exchange = rig(btn_Exchange);
    Ske_Btn_Sprint = rig(btn_Sprint);
    Ske_Btn_Package = rig(btn_Package);
    Ske_Btn_Sign = rig(btn_Sinin);
}

void HalloweenMenuUIPanel::WireButtons() {
    // During the tap lock after a won level the buttons do nothing, not even a sound.
    const auto wire = [this](const engine::Ref<engine::Button>& button, std::function<void()> action) {
        // The action is moved into the handler because the handler outlives this call; the lock is
        // read at each tap, so it takes effect without wiring the buttons again.
        if (engine::Button* b = button.Get())
            b->onClick.Add(*this, [action = std::move(action)] {
                if (!HolidayManager::Instance().CanClickOther) return;
                SoundManager::Instance().Click();
                action();
            });
    };
    if (engine::Button* back = btn_EnterNormalShop.Get())
        back->onClick.Add(*this, [] {
            if (!HolidayManager::Instance().CanClickOther) return;
            // Set before the load is requested, so that the flag is already in place when the menu
            // scene comes up.
            GameManager::Instance().IsHolidayEnterMap = true;
            SoundManager::Instance().Click();
            SceneName::LoadGame(SceneName::GameMenu);
        });
    wire(btn_Package, [] {
        if (HalloweenPackagePanel* packs = HalloweenPackagePanel::Instance()) packs->Show();
    });
    wire(btn_Sprint, [] {
        if (HalloweenSprintPanel* sprint = HalloweenSprintPanel::Instance()) sprint->InitPanel();
    });
    wire(btn_Trophy, [] {
        if (HalloweenTrophyPanel* trophies = HalloweenTrophyPanel::Instance()) trophies->Show();
    });
    wire(btn_Sinin, [] {
        if (HalloweenSignPanel* sign = HalloweenSignPanel::Instance()) sign->Show();
    });
    wire(btn_Exchange, [] {
        if (HalloweenExchangePanel* exchange = HalloweenExchangePanel::Instance()) exchange->Show();
    });
    wire(btn_HolidayTipsl, [] {
        if (HalloweenHelpPanel* help = HalloweenHelpPanel::Instance()) help->Show();
    });
}

// --- counters and countdowns

void HalloweenMenuUIPanel::ChangePlayerGem() {
    if (JumpingNumber* gems = Num_Gem.Get()) gems->Change(PlayerInfo::Instance().PlayerGem);
}

// Each part is what the larger parts leave over. 93784 seconds give d = 1, h = 7384 / 3600 = 2 and
// m = 184 / 60 = 3, written as 1 day and 2 hours with the minutes dropped; 7384 seconds give 2
// hours and 3 minutes. Time past the end is held at 0 hours and 0 minutes.
std::string HalloweenMenuUIPanel::HolidayCountdown(std::int64_t seconds) {
    const std::int64_t d = std::max<std::int64_t>(0, seconds / SecondsPerDay);
    const std::int64_t h = std::max<std::int64_t>(0, (seconds - d * SecondsPerDay) / SecondsPerHour);
    const std::int64_t m = std::max<std::int64_t>(0, (seconds - h * SecondsPerHour - d * SecondsPerDay) / 60);
    return d > 0 ? SpanText::DaysHours(DaysHoursText, d, h) : SpanText::HoursMinutes(HoursMinutesText, h, m);
}

std::string HalloweenMenuUIPanel::SprintCountdown(int hour, int min) {
    // Both parts are padded to two digits: 5 and 7 give "05:07", while 30 hours stay 30.
    return fmt::format("{:02}:{:02}", hour, min);
}

// The stored parts follow the same arithmetic as HolidayCountdown, which works out the text from
// the seconds by itself; a change to the split has to be made in both. Seconds below a full minute
// are dropped, so 59 seconds show as 0 minutes.
void HalloweenMenuUIPanel::UpdateHolidayBackTime(std::int64_t seconds) {
    day_timer = static_cast<int>(std::max<std::int64_t>(0, seconds / SecondsPerDay));
    hour_Timer = static_cast<int>(std::max<std::int64_t>(0, (seconds - day_timer * SecondsPerDay) / SecondsPerHour));
    min_Timer = static_cast<int>(
        std::max<std::int64_t>(0, (seconds - hour_Timer * SecondsPerHour - day_timer * SecondsPerDay) / 60));
    if (engine::Text* text = txt_HolidayBackTime.Get()) text->SetText(HolidayTimeBack + HolidayCountdown(seconds));
}

void HalloweenMenuUIPanel::UpdateSprintDownTime(int hour, int min) {
    if (engine::Text* text = txt_SprintBackTime.Get()) text->SetText(SprintCountdown(hour, min));
}

// --- the three button states

void HalloweenMenuUIPanel::SetSignState() {
    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    if (!holiday) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    const int claimed = player.GetHoliDaySiginProgess(holiday->id);
    // With no claim yet the button calls without looking at the date. After 1 to 6 claims it calls
    // only if the last claim was not on the network clock's day: 3 claims with the last one
    // yesterday call, 3 with the last one today rest. After the seventh claim it rests for good.
    const bool waiting = claimed == 0 || (claimed <= LastSignInDay &&
                                          !Tools::IsSameDayByDataTime(player.GetHolidaySignRecivedDataTime(holiday->id),
                                                                      NetWorkTime::Instance().WebDateTime));
    Loop(Ske_Btn_Sign.Get(), waiting ? SignWaiting : SignResting);
}

void HalloweenMenuUIPanel::CheckSprintRewardEffectShow() {
    const HolidayManager& holiday = HolidayManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    const HolidayData* running = holiday.CurrentHolidayData;
    // The null tests stand before the reads that depend on them, so the order matters. With 2
    // gifts received, a target of 10 and progress of 10 the effect shows; with 3 received it stays
    // off whatever the progress.
    const bool claimable = NetWorkTime::Instance().CheckWork() && running &&
                           player.GetHolidaySprintReceived(running->id) < MostSprintGifts && holiday.CurSprint &&
                           player.GetHolidaySprintProgess(running->id) >= holiday.CurSprint->target_Arg2;
    SetShown(obj_SprintRewardEffect, claimable);
}

void HalloweenMenuUIPanel::CheckTrophyCanReceived() {
    const HolidayManager& holiday = HolidayManager::Instance();
    const HolidayData* running = holiday.CurrentHolidayData;
    bool reached = false;
    if (running) {
        const PlayerInfo& player = PlayerInfo::Instance();
        const int points = player.GetPropNum(HolidayManager::Halloween_Integral);
        // The claimed trophies are kept as one comma-separated string of ids. Whole ids are
        // compared, so a claimed 12 does not hide an open trophy 1.
        const std::vector<std::string> claimed = SplitCell(player.GetHolidayTrophy(running->id), ",");
        for (const TrophyData* trophy : holiday.CurHolidayTrophyDatas) {
            // A trophy that costs more points than the player holds is not reached yet; the first
            // reached and unclaimed one settles the answer.
            if (!trophy || trophy->currency_number > points) continue;
            const std::string id = std::to_string(trophy->id);
            if (std::find(claimed.begin(), claimed.end(), id) == claimed.end()) {
                reached = true;
                break;
            }
        }
    }
    SetShown(obj_TrophyReceived, reached);
}

// --- the side groups

void HalloweenMenuUIPanel::CheckHoldPanel() {
    if (isAnim) {
        // Answered when the slide ends, so that a panel which closed meanwhile still brings the groups back.
        recheckHold_ = true;
        return;
    }
    const HalloweenUIManager* root = HalloweenUIManager::Instance();
    // Without a manager no panel counts as open, which brings the groups back in.
    const bool open = root && root->CheckAnimPanel();
    // Slides are relative to where the groups stand, so a second one in the same direction would
    // push them further off. This test lets each slide only follow its opposite.
    if (open == (viewEnterType == GroupsAway)) return;
    // Both fields are set before the slide starts, so that a call arriving during it is put off
    // and not run on top of it.
    isAnim = true;
    viewEnterType = open ? GroupsAway : GroupsIn;
    // Without a tween no completion will come, so the slide is ended here; otherwise isAnim would
    // stay set and block all later calls.
    if (!ChangeHoldPanel(!open)) OnSlideDone();
}

void HalloweenMenuUIPanel::OnSlideDone() {
    // Must be cleared before CheckHoldPanel runs again, or that call would only put itself off
    // once more.
    isAnim = false;
    if (!recheckHold_) return;
    // Cleared before the call, since the call may start a new slide that has to collect its own
    // request. Several calls during one slide come down to a single check of the state at its end.
    recheckHold_ = false;
    CheckHoldPanel();
}

// The left group moves by its own width and the right one by twice its width, in opposite
// directions. With widths 200 and 150, sliding out moves them by -200 and +300, and sliding in by
// +200 and -300. The way back ends at the starting place only because the way out ran its full
// length.
engine::Tween* HalloweenMenuUIPanel::ChangeHoldPanel(bool isShow) {
    const engine::Node& hub = GetNode();
    const float sign = isShow ? 1.0f : -1.0f;
    const auto slide = [&](engine::Node* group, float dx) -> engine::Tween* {
        if (!group) return nullptr;
        const engine::vec3 local = group->LocalPosition();
        // The groups are children of the hub, so their local position is in the hub's space; the
        // tween wants a world target, hence the conversion. The group's own world z is kept.
        const engine::vec2 world = hub.TransformPoint(engine::vec2(local.x + dx, local.y));
        engine::Tween& tween = AnimTween::MoveTo(*group, engine::vec3(world, group->Position().z), SlideSeconds);
        tween.SetEase(isShow ? engine::Ease::InOutBack : engine::Ease::InCubic).SetOwner(*this);
        return &tween;
    };
    engine::Node* left = trans_LeftContent.Get();
    engine::Node* right = trans_RightContent.Get();
    if (left) slide(left, sign * left->Size().x);
    engine::Tween* last = right ? slide(right, -sign * 2 * right->Size().x) : nullptr;
    // Only the right group reports the end. Both slides take SlideSeconds, so the left one is not
    // waited for separately.
    if (last) last->OnComplete([this] { OnSlideDone(); });
    return last;
}

}  // namespace ladle
