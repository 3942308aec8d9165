/*
 * Shows the holiday's trophies, lets the player claim those the points reach, and plays the
 * trophy-won window after a claim. Show() reads the points and OnFresh() draws every place from
 * them and from the saved claims. A claim is saved, redrawn, and then the main window pops down,
 * the hint window appears with the cup, and closing the hint brings the main window back.
 * hintOpening_ and window_.Closing() block the main window's buttons during these changes.
 * OnFixedStep() keeps the remaining time up to date and turns a press anywhere into a close of the
 * hint.
 */
#include "holiday/HalloweenTrophyPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ladle {

namespace {

// The cup plays this clip once, and its end is the signal to show the close button; the resting
// clip then loops.
constexpr const char* DropIn = "chu";
constexpr const char* Resting = "idle";
constexpr int SecondsPerHour = 3600;
constexpr int SecondsPerMinute = 60;

// Compares whole ids as text, so a saved "10,2" holds 10 and 2 but not 1, which a substring search
// would wrongly find.
bool Claimed(const std::vector<std::string>& claimed, int id) {
    return std::find(claimed.begin(), claimed.end(), std::to_string(id)) != claimed.end();
}

}  // namespace

HalloweenTrophyPanel* HalloweenTrophyPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenTrophyPanel", [] {});
}

std::string HalloweenTrophyPanel::HintSkin(int trophyId) {
    switch (trophyId) {
        case 3:
            return "1";
        case 2:
            return "2";
        case 1:
            return "3";
        default:
            return {};
    }
}

// DownTimeText(5, 7) gives "5:7", and DownTimeText(-1, 30) gives "0:30".
std::string HalloweenTrophyPanel::DownTimeText(int hour, int min) {
    return fmt::format("{}:{}", std::max(hour, 0), std::max(min, 0));
}

// Hours are not carried into days: 93784 seconds give 26 hours, and the 184 left over give 3
// minutes. The division truncates toward zero, so -90 gives 0 and -1, which DownTimeText then
// writes as "0:0".
void HalloweenTrophyPanel::SplitResidue(std::int64_t seconds, int& hour, int& min) {
    hour = static_cast<int>(seconds / SecondsPerHour);
    min = static_cast<int>((seconds - static_cast<std::int64_t>(hour) * SecondsPerHour) / SecondsPerMinute);
}

void HalloweenTrophyPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    btn_Close = Tools::Find<engine::Button>(&root, "Backgroud/Btn_Close");
    txt_Integral = Tools::Find<engine::Text>(&root, "Backgroud/HalloweenIntegral/txt_Count");
    txt_DownTime = Tools::Find<engine::Text>(&root, "Backgroud/TimeBack/txt_TimeBack");
    // The scene numbers its places from 1, so index 0 is Trophy1. The same index picks the row in
    // CurHolidayTrophyDatas, so scene order and table order must agree.
    for (int i = 0; i < Places; ++i)
        trans_TrophyInfos[static_cast<std::size_t>(i)] = root.Find(fmt::format("Backgroud/Trophy/Trophy{}", i + 1));
    trans_Backgroud = root.Find("Backgroud");
    trans_TrophyHint = root.Find("TrophyHint/Background");
    txt_TrophyName = Tools::Find<engine::Text>(&root, "TrophyHint/Background/txt_TrophyName");
    btn_TrophyHint_Close = Tools::Find<engine::Button>(&root, "TrophyHint/Background/Btn_Close");
    Ske_TrophyHint = Tools::Find<engine::Rig>(&root, "TrophyHint/Background/ReceivedTrophy");
}

void HalloweenTrophyPanel::OnCreate() {
    instance_ = *this;
    Bind();
    if (engine::Rig* rig = Ske_TrophyHint.Get()) rig->Initialize(true);
    // The close button is shrunk only when the window shows (OnHintShown): its press feedback takes the size it
    // has when it first shows as its size at rest.
    if (engine::Button* b = btn_TrophyHint_Close.Get()) window_.Bind(b, *this, [this] { ClosTrophyHint(); });
    if (engine::Button* b = btn_Close.Get()) window_.Bind(b, *this, [this] { OnClose(); });
}

// The bound node is the window's Background, but it is the parent that gets switched on and off,
// so the parent is what tells whether the window is up.
bool HalloweenTrophyPanel::HintShown() const {
    const engine::Node* hint = trans_TrophyHint.Get();
    return hint && hint->Parent() && hint->Parent()->ActiveSelf();
}

void HalloweenTrophyPanel::Show() {
    Bind();
    // Cleared in case the last showing ended halfway through the change of windows; left set, it
    // would block claiming and closing.
    hintOpening_ = false;
    if (engine::Node* hint = trans_TrophyHint.Get(); hint && hint->Parent()) hint->Parent()->SetActive(false);
    window_.Open(GetNode(), trans_Backgroud.Get());

    // Must come before OnFresh, which compares each threshold with cur_Integral and does not read
    // the points itself.
    cur_Integral = PlayerInfo::Instance().GetPropNum(HolidayManager::Halloween_Integral);
    if (engine::Text* text = txt_Integral.Get())
        text->SetText(GameData::Instance().GetLanguage(PointsText) + std::to_string(cur_Integral));
    const HolidayManager& holiday = HolidayManager::Instance();
    holidayResidue =
        static_cast<std::int64_t>(std::floor(holiday.holidayEndTime - NetWorkTime::Instance().WebDateTime));
    // Starts the timer full, so the first fixed step with the countdown running writes the time at
    // once instead of a minute later.
    timer = RefreshSeconds;
    OnFresh();
}

void HalloweenTrophyPanel::OnFresh() {
    Bind();
    const HolidayManager& holiday = HolidayManager::Instance();
    const HolidayData* running = holiday.CurrentHolidayData;
    // With no holiday running, the claims are an empty list and no trophy counts as won.
    const std::vector<std::string> claimed =
        running ? SplitCell(PlayerInfo::Instance().GetHolidayTrophy(running->id), ",") : std::vector<std::string>{};
    const GameData& data = GameData::Instance();
    const std::vector<const TrophyData*>& trophies = holiday.CurHolidayTrophyDatas;
    // Stops at the shorter of the two lists, so places without a trophy row are left as the scene
    // has them.
    for (std::size_t i = 0; i < trans_TrophyInfos.size() && i < trophies.size(); ++i) {
        engine::Node* place = trans_TrophyInfos[i].Get();
        const TrophyData* trophy = trophies[i];
        if (!place || !trophy) continue;
        if (engine::Text* name = Tools::Find<engine::Text>(place, "txt_TrophyName"))
            name->SetText(data.GetLanguage(trophy->trophyname));
        // Exactly one of the three marks below is shown. With a threshold of 100 and nothing
        // claimed, 60 points show Btn_CannotReceive and a bar at 0.6, while 120 points show
        // Btn_Receive and a full bar.
        const bool won = Claimed(claimed, trophy->id);
        const bool reached = cur_Integral >= trophy->currency_number;
        SetShownAt(place, "Img_Received", won);
        SetShownAt(place, "Btn_Receive", !won && reached);
        SetShownAt(place, "Btn_CannotReceive", !won && !reached);
        if (engine::Text* price = Tools::Find<engine::Text>(place, "txt_IntegralPrice"))
            price->SetText(fmt::format("{0}:<color=#FEF735>{1}</color>/{2}", data.GetLanguage(NeededText), cur_Integral,
                                       trophy->currency_number));
        // The bar under the points fills toward the trophy's threshold; a won trophy's stays full.
        if (engine::Image* fill = Tools::Find<engine::Image>(place, "Progress/Fill"))
            fill->SetFillAmount(
                won || trophy->currency_number <= 0
                    ? 1.0f
                    : std::clamp(static_cast<float>(cur_Integral) / static_cast<float>(trophy->currency_number), 0.0f,
                                 1.0f));
        if (engine::Button* receive = Tools::Find<engine::Button>(place, "Btn_Receive")) {
            // OnFresh runs on every opening and after every claim; without clearing, listeners
            // would pile up and one click would claim several times. The listener keeps a pointer
            // to the trophy row, so the row has to outlive it.
            receive->onClick.Clear();
            receive->onClick.Add(*this, [this, trophy] { OnReceiveBtnClick(*trophy); });
        }
    }
}

void HalloweenTrophyPanel::OnReceiveBtnClick(const TrophyData& trophy) {
    // Once a claim has sent the main window down, its other buttons wait for it to come back.
    if (window_.Closing() || hintOpening_) return;
    SoundManager::Instance().Click();
    // Saved before OnFresh, which reads the claims back and replaces this trophy's receive button
    // with its received mark.
    PlayerInfo::Instance().SetHolidayTrophy(trophy.holiday_id, trophy.id);
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseParamEvent("FestivalCup_Claim", std::to_string(trophy.id), false);
    sdk.GACustomEvent(fmt::format("FestivalCup_Claim_{}", trophy.id));
    OnFresh();
    ShowTrophyHint(trophy);
    // The hub checks again whether a trophy can be claimed, since this one no longer can.
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckTrophyCanReceived();
}

void HalloweenTrophyPanel::ShowTrophyHint(const TrophyData& trophy) {
    Bind();
    if (engine::Text* name = txt_TrophyName.Get()) name->SetText(GameData::Instance().GetLanguage(trophy.trophyname));
    // Holds from here until OnHintShown, so neither a second claim nor a close can start while the
    // main window goes down.
    hintOpening_ = true;
    engine::Ref<HalloweenTrophyPanel> self = *this;
    const TrophyData* row = &trophy;
    const auto landed = [self, row] {
        if (HalloweenTrophyPanel* panel = self.Get()) panel->OnHintShown(*row);
    };
    // Animates the window directly instead of going through window_.Close, because the panel has
    // to stay open to show the hint.
    if (engine::Node* window = trans_Backgroud.Get())
        AnimTween::WindowPopDown(*window, landed);
    else
        landed();
}

void HalloweenTrophyPanel::OnHintShown(const TrophyData& trophy) {
    hintOpening_ = false;
    SetShown(trans_Backgroud, false);
    engine::Node* hint = trans_TrophyHint.Get();
    if (!hint) return;
    if (engine::Node* parent = hint->Parent()) parent->SetActive(true);
    // The last close popped this node down, so any leftover tween is stopped and the full size
    // restored before it shows again.
    engine::Tw::Kill(*hint);
    hint->SetLocalScale(1);
    // Hidden until the cup has landed, then grown in.
    if (engine::Button* close = btn_TrophyHint_Close.Get()) {
        engine::Tw::Kill(close->GetNode());
        close->GetNode().SetLocalScale(0);
    }
    engine::Rig* rig = Ske_TrophyHint.Get();
    if (!rig) return;
    // The skin follows the trophy id and is set before the rig is initialised again.
    rig->SetSkin(HintSkin(trophy.id));
    rig->Initialize(true);
    // Initialising drops the listeners, so the landing is listened for afresh each time.
    rig->Complete.Add(*this, [this](const std::string& clip) {
        // Ends of other clips are ignored, so the resting clip started below cannot set off the
        // growth again.
        if (clip != DropIn) return;
        if (engine::Button* close = btn_TrophyHint_Close.Get())
            engine::Tw::Scale(close->GetNode(), 1, CloseGrowSeconds).SetOwner(*this);
        if (engine::Rig* cup = Ske_TrophyHint.Get()) cup->SetAnimation(0, Resting, true);
    });
    // Started last, once the listener is in place, so the end of the drop is not missed.
    rig->SetAnimation(0, DropIn, false);
}

void HalloweenTrophyPanel::ClosTrophyHint() {
    // A press can reach this both from the button and from OnFixedStep; while the first close
    // runs, the second is dropped.
    if (engine::Tween* closing = hintCloseTween.Get(); closing && closing->IsActive()) return;
    engine::Button* close = btn_TrophyHint_Close.Get();
    engine::Node* hint = trans_TrophyHint.Get();
    // The scale is 0 until the cup has landed and reaches 1 when the button has finished growing,
    // so earlier presses do not cut the scene short.
    if (!close || !hint || close->GetNode().LocalScale().x != 1.0f) return;
    SoundManager::Instance().Click();
    engine::Ref<HalloweenTrophyPanel> self = *this;
    hintCloseTween = AnimTween::WindowPopDown(*hint, [self] {
        HalloweenTrophyPanel* panel = self.Get();
        if (!panel) return;
        // Order of the return: the hint's parent goes off, the button shrinks back to 0 so its
        // gate is shut, and then the main window is switched on before it pops up.
        if (engine::Node* window = panel->trans_TrophyHint.Get(); window && window->Parent())
            window->Parent()->SetActive(false);
        if (engine::Button* button = panel->btn_TrophyHint_Close.Get()) button->GetNode().SetLocalScale(0);
        if (engine::Node* main = panel->trans_Backgroud.Get()) {
            main->SetActive(true);
            AnimTween::WindowPopUp(*main);
        }
    });
}

void HalloweenTrophyPanel::OnFixedStep(float dt) {
    if (HolidayManager::Instance().startDownTime) {
        timer += dt;
        if (timer >= RefreshSeconds) {
            timer = 0;
            // Taken afresh from the web clock rather than counted down by dt, so errors do not add
            // up. Fractions are dropped: 119.9 seconds left become 119, which is written as "0:1".
            holidayResidue = static_cast<std::int64_t>(
                std::floor(HolidayManager::Instance().holidayEndTime - NetWorkTime::Instance().WebDateTime));
            SplitResidue(holidayResidue, hour_Timer, min_Timer);
            UpDateDownTime(hour_Timer, min_Timer);
        }
    }
    // The press may fall anywhere on the screen; ClosTrophyHint decides whether it is too early.
    if (HintShown() && engine::app().Events().PointerPressedThisFrame()) ClosTrophyHint();
}

void HalloweenTrophyPanel::UpDateDownTime(int hour, int min) {
    // The time is not written while the component is inactive; Show fills the timer, so the next
    // opening writes it promptly.
    if (!IsActive()) return;
    if (engine::Text* text = txt_DownTime.Get()) text->SetText(DownTimeText(hour, min));
}

void HalloweenTrophyPanel::OnClose() {
    // Refused while the main window is making way for the hint, since closing the panel then would
    // clash with the window about to appear.
    if (window_.Closing() || hintOpening_) return;
    SoundManager::Instance().Close();
    window_.Close(GetNode(), trans_Backgroud.Get());
}

}  // namespace ladle
