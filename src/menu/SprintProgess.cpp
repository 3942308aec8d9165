#include "menu/SprintProgess.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "menu/CookingSprintPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {
constexpr int SprintMaskAlpha = 180;
constexpr int Gifts = 3;

void ShowChild(engine::Node& under, std::string_view path, bool shown) {
    if (engine::Node* n = under.Find(path)) n->SetActive(shown);
}
CookingSprintPanel* Panel() {
    return CookingSprintPanel::Instance();
}
}  // namespace

void ShowSprintFill(engine::Image* bar, engine::Node* marker, engine::Text* number, float length, int shown, int most) {
    if (number) number->SetText(std::to_string(shown));
    const float fill = most > 0 ? static_cast<float>(shown) / static_cast<float>(most) : 0.0f;
    if (bar) bar->SetFillAmount(fill);
    if (marker) {
        const engine::vec3 at = marker->LocalPosition();
        marker->SetLocalPosition(engine::vec3(fill * length - length / 2, at.y, at.z));
    }
}

engine::Node* LaySprintGift(engine::Node& gift, const Sprint& row, float length, int most, bool received) {
    const engine::vec3 at = gift.LocalPosition();
    const double end = std::max(1, most);
    gift.SetLocalPosition(engine::vec3(static_cast<float>(length * row.target_Arg2 / end - length / 2.0), at.y, at.z));
    if (engine::Text* num = Tools::Find<engine::Text>(&gift, "txt_Num")) num->SetText(std::to_string(row.target_Arg2));
    engine::Node* mark = gift.Find("Receive");
    if (mark) {
        engine::Tw::Kill(*mark);
        mark->SetLocalScale(engine::vec3(1, 1, 1));
    }
    ShowChild(gift, "Received", received);
    ShowChild(gift, "Receive", !received);
    if (engine::Button* button = gift.Get<engine::Button>()) button->SetInteractable(!received);
    return mark;
}

void SprintProgess::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    rect_FullBg = root.Find("Slider_BG");
    img_Progess = Tools::Find<engine::Image>(&root, "Slider_Progess");
    trans_CurProgess = root.Find("CurProgess_BG");
    txt_CurProgess = Tools::Find<engine::Text>(&root, "CurProgess_BG/txt_CurProgess");
}

void SprintProgess::OnCreate() {
    Bind();
}

float SprintProgess::BarLength() const {
    const engine::Node* bar = rect_FullBg.Get();
    return bar ? bar->Size().x : 0;
}

void SprintProgess::Show() {
    Bind();
    Cur_Sprints = GameManager::Instance().CurSprintList;
    maxNum = Tools::GetMaxTargetNum(Cur_Sprints);
    const int shown = std::min<int>(PlayerInfo::Instance().CookingSprintProgess, maxNum);
    ShowSprintFill(img_Progess.Get(), trans_CurProgess.Get(), txt_CurProgess.Get(), BarLength(), shown, maxNum);
    FreshView();
}

void SprintProgess::StopPulse() {
    if (engine::Tween* pulse = seq_ReceiveTips.Get()) pulse->Kill();
    seq_ReceiveTips = nullptr;
}

void SprintProgess::FreshView() {
    Bind();
    StopPulse();
    Cur_Award.clear();
    cur_ReceiveItem = nullptr;
    const PlayerInfo& player = PlayerInfo::Instance();
    const int claimed = player.CookingSprintReceiveCount;
    const int points = player.CookingSprintProgess;
    const float length = BarLength();
    for (int i = 1; i <= Gifts; ++i) {
        engine::Node* gift = GetNode().Find(fmt::format("img_Gift{}", i));
        if (!gift) continue;
        const bool hasRow = i <= static_cast<int>(Cur_Sprints.size());
        gift->SetActive(hasRow);
        if (!hasRow) continue;
        const Sprint* row = Cur_Sprints[static_cast<std::size_t>(i - 1)];
        if (engine::Button* button = gift->Get<engine::Button>()) {
            button->onClick.Clear();
            button->onClick.Add(*this, [this, row, gift] { OnItemClick(*row, gift); });
        }
        engine::Node* mark = LaySprintGift(*gift, *row, length, maxNum, i <= claimed);
        if (i == claimed + 1 && points >= row->target_Arg2) {
            cur_ReceiveItem = *gift;
            Cur_Award = row->reward;
            if (CookingSprintPanel* panel = Panel()) panel->SetBtn_Type(2);
            if (mark)
                seq_ReceiveTips =
                    engine::Tw::Scale(*mark, 1.1f, 1.0f).SetLoops(-1, engine::LoopType::Yoyo).SetOwner(*this);
        }
    }
}

void SprintProgess::OnItemClick(const Sprint& sprint, engine::Node* item) {
    if (CookingSprintPanel* panel = Panel()) panel->OnGiftItemClick(sprint.reward, item);
}

void SprintProgess::ReceiveAward() {
    // Only a gift on offer is claimed, one at a time: the next one waits until its reward pop-up has gone.
    if (Cur_Award.empty()) return;
    if (RewardPanel* popup = RewardPanel::Instance(); popup && popup->GetNode().ActiveSelf()) return;
    StopPulse();
    if (engine::Node* gift = cur_ReceiveItem.Get())
        if (engine::Node* mark = gift->Find("Receive")) mark->SetLocalScale(engine::vec3(1, 1, 1));
    PlayerInfo& player = PlayerInfo::Instance();
    player.CookingSprintReceiveCount = player.CookingSprintReceiveCount + 1;
    const int count = player.CookingSprintReceiveCount;
    NimSDK::Instance().FireBaseParamEvent("FoodRush_GiftClaim", std::to_string(count), true);
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ShowCookingSprintEffect(false);
    CookingSprintPanel* panel = Panel();
    if (panel) panel->ReceiveAwardComplete();
    const std::string award = Cur_Award;
    Cur_Award.clear();
    if (RewardPanel* popup = RewardPanel::Instance()) {
        popup->OnShowPanel(
            1, RewardPanel::TypeSprintGift, award,
            [] {
                GameMaskPanel* mask = GameMaskPanel::Instance();
                CookingSprintPanel* sprint = CookingSprintPanel::Instance();
                if (!mask || !sprint) return;
                mask->ChangeMaskaApha(SprintMaskAlpha);
                mask->PlaceBelow(sprint->GetNode());
            },
            false);
    }
    if (panel) panel->SetBtn_Type(count > 2 ? 3 : 1);
    FreshView();
}

}  // namespace ladle
