/*
 * Shows the holiday's sign-in days and lets the player claim one per day. Show fills the pictures
 * once, then works out each day's state from the number of days claimed and the time of the last
 * claim, and keeps the claimable day's row in curSignData. A click pays out that row, whichever
 * button is passed in, and clears it, so a claim needs a Show before it. Both the saved claim time
 * and the time it is compared with come from NetWorkTime, not from the device clock.
 */
#include "holiday/HalloweenSignPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenRewardPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

namespace ladle {

namespace {

constexpr float PulseDelay = 0.3f;
constexpr float PulseSeconds = 0.3f;
constexpr float PulseWidth = 1.08f;

void ShowChild(engine::Node& under, std::string_view path, bool shown) {
    if (engine::Node* n = under.Find(path)) n->SetActive(shown);
}

/// One reward entry on a day: its prop's picture and "x" with the count.
void ShowEntry(engine::Node& icon, engine::Text* num, const std::string& entry) {
    // An entry reads "id,count": "2,50" gives the picture of prop 2 and the text "x50". The count
    // stays text, so a missing one leaves a bare "x"; an id that isn't a number becomes 0.
    const std::vector<std::string> fields = Tools::StringSplit(entry, ",");
    const int id = fields.empty() ? 0 : std::atoi(fields[0].c_str());
    if (engine::Image* image = icon.Get<engine::Image>())
        if (const PropData* prop = GameData::Instance().GetProp(id))
            image->SetSprite(ResourcesManager::Instance().GetSprite(prop->icon_1));
    if (num) num->SetText("x" + (fields.size() > 1 ? fields[1] : std::string()));
}

}  // namespace

HalloweenSignPanel* HalloweenSignPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenSignPanel", [] {});
}

// `day` counts from 0 and `claimed` is how many days are done, so `claimed` is also the index of
// the next day. With 2 claimed, days 0 and 1 are Claimed, day 2 is Claimable unless the last claim
// was today, and later days are Waiting. At most one day is thus claimable.
int HalloweenSignPanel::DayState(int day, int claimed, engine::CivilTime lastClaim, engine::CivilTime now) {
    if (day < claimed) return Claimed;
    if (day > claimed) return Waiting;
    return claimed > 0 && Tools::IsSameDayByDataTime(now, lastClaim) ? Waiting : Claimable;
}

void HalloweenSignPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    trans_Backgroud = root.Find("Backgroud");
    btn_Close = Tools::Find<engine::Button>(&root, "Backgroud/Btn_Close");
    for (int i = 0; i < Days; ++i)
        trans_SignDays[static_cast<std::size_t>(i)] =
            Tools::Find<engine::Button>(&root, fmt::format("Backgroud/Day/Day{}", i + 1));
}

void HalloweenSignPanel::OnCreate() {
    instance_ = *this;
    Bind();
    // Bound here and not in Bind, which Show may run before the panel is created; its own guard
    // makes the second call do nothing.
    for (const engine::Ref<engine::Button>& day : trans_SignDays)
        if (engine::Button* b = day.Get()) window_.Bind(b, *this, [this, b] { OnSignBtnClick(*b); });
    if (engine::Button* b = btn_Close.Get()) window_.Bind(b, *this, [this] { OnClose(); });
}

void HalloweenSignPanel::FillDays() {
    if (filled_) return;
    filled_ = true;
    const auto& rows = GameData::Instance().GetHoliday_SignIns();
    // Stops at the shorter of the table and the buttons, so spare rows or spare buttons are left
    // alone.
    for (std::size_t k = 0; k < rows.size() && k < trans_SignDays.size(); ++k) {
        engine::Button* button = trans_SignDays[k].Get();
        const Holiday_SignIn* row = rows[k];
        if (!button || !row) continue;
        engine::Node& day = button->GetNode();
        if (engine::Text* label = Tools::Find<engine::Text>(&day, "txt_Day")) label->SetText(std::to_string(row->id));
        // A day comes in two layouts. With an AwardGroup the reward is split at ";" over Icon1,
        // Icon2 and so on, each with its own txt_Num, and unused icons are hidden: "2,50;7,1"
        // fills two of three. With a single Icon the whole reward is read as one entry, and
        // txt_Num sits on the day itself.
        if (engine::Node* group = day.Find("AwardGroup")) {
            const std::vector<std::string> entries = Tools::StringSplit(row->reward, ";");
            for (int i = 0; i < group->ChildCount(); ++i) {
                engine::Node* icon = group->Find(fmt::format("Icon{}", i + 1));
                if (!icon) continue;
                const bool shown = i < static_cast<int>(entries.size());
                icon->SetActive(shown);
                if (shown)
                    ShowEntry(*icon, Tools::Find<engine::Text>(icon, "txt_Num"), entries[static_cast<std::size_t>(i)]);
            }
        } else if (engine::Node* icon = day.Find("Icon")) {
            ShowEntry(*icon, Tools::Find<engine::Text>(&day, "txt_Num"), row->reward);
        }
    }
}

void HalloweenSignPanel::Show() {
    Bind();
    FillDays();
    window_.Open(GetNode(), trans_Backgroud.Get());
    // Ends the pulse of the previous opening, since the day it marked may no longer be the
    // claimable one.
    StopPulse();
    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    if (!holiday) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    const int claimed = player.GetHoliDaySiginProgess(holiday->id);
    // The last claim time is read only once a day has been claimed: with none saved it has nothing to say.
    const engine::CivilTime now = NetWorkTime::Instance().WebDateTime;
    const engine::CivilTime last = claimed > 0 ? player.GetHolidaySignRecivedDataTime(holiday->id) : now;
    for (int i = 0; i < Days; ++i) {
        engine::Button* button = trans_SignDays[static_cast<std::size_t>(i)].Get();
        if (!button) continue;
        const int state = DayState(i, claimed, last, now);
        SetItemShowType(*button, state);
        // Row ids count from 1 while i counts from 0: with 2 days claimed, the claimable index is
        // 2 and its row id 3.
        if (state == Claimable) curSignData = GameData::Instance().GetHolidaySininDataById(claimed + 1);
    }
}

void HalloweenSignPanel::StopPulse() {
    if (engine::Tween* pulse = receiveTips.Get()) pulse->Kill();
    receiveTips = nullptr;
    // Killing the tween can leave the node stretched partway, so its scale is put back to 1.
    if (engine::Node* tips = trans_CurTips.Get()) tips->SetLocalScale(engine::vec3(1, 1, 1));
}

void HalloweenSignPanel::SetItemShowType(engine::Button& btn, int type) {
    if (type < Claimed || type > Waiting) return;
    engine::Node& day = btn.GetNode();
    btn.SetInteractable(type == Claimable);
    // Only the claimable day takes clicks. It shows Img_Current alone, a waiting day Img_Normal
    // alone, and a claimed day Img_Normal with Img_Received.
    ShowChild(day, "Img_Normal", type != Claimable);
    ShowChild(day, "Img_Current", type == Claimable);
    ShowChild(day, "Img_Received", type == Claimed);
    if (type != Claimable) return;
    engine::Node* current = day.Find("Img_Current");
    if (!current) return;
    // Has to come before trans_CurTips changes, because StopPulse resets the scale of the node
    // stored there; afterwards the old node could stay stretched.
    StopPulse();
    trans_CurTips = *current;
    // Swings the width between 1 and 1.08 without end; the height stays as it is.
    receiveTips = engine::Tw::Scale(*current, engine::vec3(PulseWidth, 1, 1), PulseSeconds)
                      .SetDelay(PulseDelay)
                      .SetEase(engine::Ease::InOutQuad)
                      .SetLoops(-1, engine::LoopType::Yoyo)
                      .SetOwner(*this);
}

void HalloweenSignPanel::OnSignBtnClick(engine::Button& btn) {
    const Holiday_SignIn* day = curSignData;
    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    if (!day || !holiday || window_.Closing()) return;
    NetWorkTime& web = NetWorkTime::Instance();
    // Without a working network clock the claim stops here with a tip. Nothing has been saved yet,
    // so the day can still be claimed later.
    if (!web.CheckWork()) {
        TipsSystem::ShowTips(GetNode(), GameData::Instance().GetLanguage(NoWebClockText), 4.3f);
        return;
    }
    SoundManager::Instance().Click();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetHolidaySignProgess(holiday->id);
    // Read back after the progress was saved, so n includes this claim: 1 on the first day, Days
    // on the last, the two that send the extra event.
    const int n = player.GetHoliDaySiginProgess(holiday->id);
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseParamEvent("FestivalSignIn", std::to_string(n), false);
    if (n == 1 || n == Days) sdk.GACustomEvent(fmt::format("FestivalSignIn_{}", n));
    // This is the time DayState checks on the next Show; it keeps the following day waiting until
    // the date changes.
    player.SetHolidaySignRecivedDataTime(holiday->id, web.WebDateTime);
    // The day is used up with its claim, so nothing can take it a second time.
    curSignData = nullptr;
    if (HalloweenRewardPanel* popup = HalloweenRewardPanel::Instance())
        popup->OnShowPanel(
            1, day->reward,
            [] {
                if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
            },
            false);
    StopPulse();
    if (engine::Node* current = btn.GetNode().Find("Img_Current")) current->SetLocalScale(engine::vec3(1, 1, 1));
    // Updates the clicked button at once, as the states are otherwise worked out only in Show. The
    // next day needs no change, being Waiting until tomorrow.
    SetItemShowType(btn, Claimed);
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->SetSignState();
}

void HalloweenSignPanel::OnClose() {
    // A second click during the closing animation would play the sound and start the closing
    // again.
    if (window_.Closing()) return;
    SoundManager::Instance().Close();
    StopPulse();
    window_.Close(GetNode(), trans_Backgroud.Get());
}

}  // namespace ladle
