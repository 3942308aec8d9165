#include "holiday/HalloweenSprintPanel.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenRewardPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "menu/CookingSprintPanel.h"
#include "menu/SprinAwardTips.h"
#include "menu/SprintProgess.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ladle {

namespace {

constexpr int MostGifts = 3;
constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 1.0f;

int RunningHoliday() {
    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    return holiday ? holiday->id : 0;
}

void SetTarget(engine::Image* image, engine::Text* text, const std::string& icon, int textId) {
    if (image) {
        image->SetSprite(ResourcesManager::Instance().GetSprite(icon));
        image->SetNativeSize();
    }
    if (text) text->SetText(GameData::Instance().GetLanguage(textId));
}

}  // namespace

// --- the bar and its gifts

void HalloweenSprintProgess::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    rect_FullBg = root.Find("Slider_BG");
    img_Progess = Tools::Find<engine::Image>(&root, "Slider_Progess");
    trans_CurProgess = root.Find("CurProgess_BG");
    txt_CurProgess = Tools::Find<engine::Text>(&root, "CurProgess_BG/txt_CurProgess");
}

void HalloweenSprintProgess::OnCreate() {
    Bind();
}

const Sprint* HalloweenSprintProgess::ClaimableGift(const std::vector<const Sprint*>& list, int claimed, int points) {
    if (claimed < 0 || claimed >= static_cast<int>(list.size())) return nullptr;
    const Sprint* next = list[static_cast<std::size_t>(claimed)];
    return next && points >= next->target_Arg2 ? next : nullptr;
}

void HalloweenSprintProgess::Show() {
    Bind();
    Cur_Sprints = HolidayManager::Instance().CurSprintList;
    maxNum = Cur_Sprints.empty() ? 0 : Tools::GetMaxTargetNum(Cur_Sprints);
    const int points = PlayerInfo::Instance().GetHolidaySprintProgess(RunningHoliday());
    const int shown = std::clamp(points, 0, std::max(0, maxNum));
    ShowSprintFill(img_Progess.Get(), trans_CurProgess.Get(), txt_CurProgess.Get(),
                   rect_FullBg.Get() ? rect_FullBg->Size().x : 0, shown, maxNum);
    FreshView();
}

void HalloweenSprintProgess::StopPulse() {
    if (engine::Tween* pulse = seq_ReceiveTips.Get()) pulse->Kill();
    seq_ReceiveTips = nullptr;
}

void HalloweenSprintProgess::FreshView() {
    Bind();
    StopPulse();
    Cur_Award.clear();
    cur_ReceiveItem = nullptr;
    const PlayerInfo& player = PlayerInfo::Instance();
    const int claimed = player.GetHolidaySprintReceived(RunningHoliday());
    const int points = player.GetHolidaySprintProgess(RunningHoliday());
    const Sprint* claimable = ClaimableGift(Cur_Sprints, claimed, points);
    const float length = rect_FullBg.Get() ? rect_FullBg->Size().x : 0;
    for (int i = 1; i <= MostGifts; ++i) {
        engine::Node* gift = GetNode().Find(fmt::format("img_Gift{}", i));
        if (!gift) continue;
        const bool hasRow = i <= static_cast<int>(Cur_Sprints.size());
        gift->SetActive(hasRow);
        if (!hasRow) continue;
        const Sprint* row = Cur_Sprints[static_cast<std::size_t>(i - 1)];
        if (engine::Button* button = gift->Get<engine::Button>()) {
            button->onClick.Clear();
            engine::Ref<engine::Node> node = *gift;
            button->onClick.Add(*this, [this, row, node] { OnItemClick(*row, node.Get()); });
        }
        const bool received = i <= claimed;
        engine::Node* mark = LaySprintGift(*gift, *row, length, maxNum, received);
        if (received || row != claimable) continue;
        cur_ReceiveItem = *gift;
        Cur_Award = row->reward;
        if (HalloweenSprintPanel* panel = HalloweenSprintPanel::Instance())
            panel->SetBtn_Type(HalloweenSprintPanel::ShowReceive);
        if (mark)
            seq_ReceiveTips =
                engine::Tw::Scale(*mark, PulseScale, PulseSeconds).SetLoops(-1, engine::LoopType::Yoyo).SetOwner(*this);
    }
}

void HalloweenSprintProgess::OnItemClick(const Sprint& sprint, engine::Node* item) {
    if (HalloweenSprintPanel* panel = HalloweenSprintPanel::Instance()) panel->OnGiftItemClick(sprint.reward, item);
}

void HalloweenSprintProgess::ReceiveAward() {
    // The gift is taken from the saved points and claims, not from what the bar last drew: a window that ended
    // meanwhile has zeroed both, and then nothing is claimable.
    PlayerInfo& player = PlayerInfo::Instance();
    const int holiday = RunningHoliday();
    const Sprint* gift =
        ClaimableGift(HolidayManager::Instance().CurSprintList, player.GetHolidaySprintReceived(holiday),
                      player.GetHolidaySprintProgess(holiday));
    if (!holiday || !gift) {
        FreshView();
        return;
    }
    StopPulse();
    if (engine::Node* item = cur_ReceiveItem.Get())
        if (engine::Node* mark = item->Find("Receive")) mark->SetLocalScale(engine::vec3(1, 1, 1));
    const std::string award = gift->reward;
    player.SetHolidaySprintReceived(holiday, 1);
    const int n = player.GetHolidaySprintReceived(holiday);
    player.FirebaseParamOnlyEvent("FestivalRush_Claim", std::to_string(n), false);
    player.GAOnlyEvent(fmt::format("FestivalRush_Claim_{}", n));
    HalloweenSprintPanel* panel = HalloweenSprintPanel::Instance();
    if (panel) panel->ReceiveAwardComplete();
    if (HalloweenRewardPanel* popup = HalloweenRewardPanel::Instance())
        popup->OnShowPanel(
            1, award,
            [] {
                if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
            },
            false);
    if (panel) panel->SetBtn_Type(n >= MostGifts ? HalloweenSprintPanel::ShowDisplay : HalloweenSprintPanel::ShowStart);
    FreshView();
}

// --- the panel

HalloweenSprintPanel* HalloweenSprintPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenSprintPanel", [] {});
}

std::string HalloweenSprintPanel::SprintCountdown(int hour, int min, int seconds) {
    return FillPlaceholder(GameData::Instance().GetLanguage(TimeBackText), "{0}",
                           fmt::format("{:02}:{:02}:{:02}", hour, min, seconds));
}

void HalloweenSprintPanel::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    trans_SprintHelp = root.Find("SprintHelp");
    trans_SprintPanel = root.Find("SprintPanel");
    txt_TimeBack = Tools::Find<engine::Text>(&root, "SprintPanel/TimeBackBg/txt_TimeBack");
    SprintTarget = Tools::Find<engine::Image>(&root, "SprintPanel/SprintTarget");
    txt_TargetInfo = Tools::Find<engine::Text>(&root, "SprintPanel/txt_TargetInfo");
    btn_Help = Tools::Find<engine::Button>(&root, "SprintPanel/btnHelp");
    btn_Start = Tools::Find<engine::Button>(&root, "SprintPanel/Btn_Start");
    btn_Receive = Tools::Find<engine::Button>(&root, "SprintPanel/Btn_Receive");
    btn_Close = Tools::Find<engine::Button>(&root, "SprintPanel/btnClose");
    obj_DisPlay = root.Find("SprintPanel/Btn_DisStart");
    img_HelpTaget = Tools::Find<engine::Image>(&root, "SprintHelp/Help2");
    txt_HelpTargetDes = Tools::Find<engine::Text>(&root, "SprintHelp/Help2/Text");
    btn_HelpClose = Tools::Find<engine::Button>(&root, "SprintHelp/btnContinue");
    sprinAwardTips = Tools::Find<SprinAwardTips>(&root, "SprintPanel/CurAwardTips");
    sprintProgess = Tools::Find<HalloweenSprintProgess>(&root, "SprintPanel/SprintProgessBG");
    mask = Tools::Find<engine::Image>(&root, "Mask");
}

void HalloweenSprintPanel::OnCreate() {
    instance_ = *this;
    Bind();
    if (SprinAwardTips* tips = sprinAwardTips.Get()) tips->GetNode().SetActive(false);
    if (engine::Button* b = btn_Start.Get()) b->onClick.Add(*this, [this] { OnClickStart(); });
    if (engine::Button* b = btn_Receive.Get())
        b->onClick.Add(*this, [this] {
            if (window_.Closing()) return;
            SoundManager::Instance().Click();
            if (HalloweenSprintProgess* bar = sprintProgess.Get()) bar->ReceiveAward();
        });
    if (engine::Button* b = btn_Help.Get())
        b->onClick.Add(*this, [this] {
            if (window_.Closing()) return;
            SoundManager::Instance().Click();
            SwapPages(trans_SprintPanel.Get(), trans_SprintHelp.Get(), HelpMaskAlpha);
        });
    if (engine::Button* b = btn_HelpClose.Get())
        b->onClick.Add(*this, [this] {
            if (window_.Closing()) return;
            SoundManager::Instance().Click();
            SwapPages(trans_SprintHelp.Get(), trans_SprintPanel.Get(), MainMaskAlpha);
        });
    if (engine::Button* b = btn_Close.Get()) b->onClick.Add(*this, [this] { OnClose(); });
}

void HalloweenSprintPanel::SetMaskAlpha(float alpha) {
    if (engine::Image* m = mask.Get()) m->SetColor(engine::Color{0, 0, 0, alpha});
}

void HalloweenSprintPanel::SetBtn_Type(int type) {
    if (type < ShowStart || type > ShowDisplay) return;
    if (engine::Button* b = btn_Start.Get()) b->GetNode().SetActive(type == ShowStart);
    if (engine::Button* b = btn_Receive.Get()) b->GetNode().SetActive(type == ShowReceive);
    if (engine::Node* n = obj_DisPlay.Get()) n->SetActive(type == ShowDisplay);
}

void HalloweenSprintPanel::InitPanel() {
    Bind();
    window_.Open(GetNode(), trans_SprintPanel.Get());
    if (engine::Node* help = trans_SprintHelp.Get()) help->SetActive(false);
    if (SprinAwardTips* tips = sprinAwardTips.Get()) tips->GetNode().SetActive(false);
    SetMaskAlpha(MainMaskAlpha);
    OnWindowTurned();
}

void HalloweenSprintPanel::OnWindowTurned() {
    const int claimed = PlayerInfo::Instance().GetHolidaySprintReceived(RunningHoliday());
    SetBtn_Type(claimed < MostGifts ? ShowStart : ShowDisplay);
    if (HalloweenSprintProgess* bar = sprintProgess.Get()) bar->Show();
    ShowGoal();
    ShowCountdown();
}

void HalloweenSprintPanel::ShowGoal() {
    const Sprint* step = HolidayManager::Instance().CurSprint;
    if (!step) return;
    SetTarget(SprintTarget.Get(), txt_TargetInfo.Get(), step->icon, step->itemName_Id);
    SetTarget(img_HelpTaget.Get(), txt_HelpTargetDes.Get(), step->icon, step->helpDes);
}

void HalloweenSprintPanel::ShowCountdown() {
    const int left = std::max(0, HolidayManager::Instance().SprintBackTime);
    const int h = left / 3600;
    const int m = (left - h * 3600) / 60;
    ChangeSprintBackTime(h, m, left - h * 3600 - m * 60);
}

void HalloweenSprintPanel::ChangeSprintBackTime(int hour, int min, int seconds) {
    if (engine::Text* text = txt_TimeBack.Get()) text->SetText(SprintCountdown(hour, min, seconds));
}

void HalloweenSprintPanel::ReceiveAwardComplete() {
    HolidayManager::Instance().GetCurrentHolidaySprintDatas();
    if (const Sprint* step = HolidayManager::Instance().CurSprint)
        SetTarget(SprintTarget.Get(), txt_TargetInfo.Get(), step->icon, step->itemName_Id);
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckSprintRewardEffectShow();
}

void HalloweenSprintPanel::OnGiftItemClick(const std::string& award, engine::Node* item) {
    if (SprinAwardTips* tips = sprinAwardTips.Get()) tips->Show(award, item);
}

void HalloweenSprintPanel::SwapPages(engine::Node* from, engine::Node* to, float maskAlpha) {
    if (from) {
        engine::Ref<engine::Node> ref = *from;
        AnimTween::WindowPopDown(*from, [ref] {
            if (engine::Node* n = ref.Get()) n->SetActive(false);
        });
    }
    SetMaskAlpha(maskAlpha);
    if (to) {
        engine::Tw::Kill(*to);
        to->SetActive(true);
        AnimTween::WindowPopUp(*to);
    }
}

void HalloweenSprintPanel::CloseWindow(std::function<void()> then) {
    engine::Node* page = trans_SprintPanel.Get();
    window_.Close(GetNode(), page && page->ActiveSelf() ? page : trans_SprintHelp.Get(), std::move(then));
}

void HalloweenSprintPanel::OnClickStart() {
    if (window_.Closing()) return;
    if (const Sprint* step = HolidayManager::Instance().CurSprint) {
        const std::string parameter = CookingSprintPanel::EventParameter(step->type);
        if (!parameter.empty()) {
            PlayerInfo& player = PlayerInfo::Instance();
            player.FirebaseParamOnlyEvent("FestivalRush_Click", parameter, false);
            player.GAOnlyEvent("FestivalRush_Click_" + parameter);
        }
    }
    SoundManager::Instance().Click();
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
