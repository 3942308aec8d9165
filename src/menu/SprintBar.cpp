/*
 * Draws a sprint's progress and its row of gifts, and keeps track of the one gift on offer.
 * ShowFill has to run before LayGifts, because it stores the rows and the highest target that
 * LayGifts uses to place gifts. LayGifts rebuilds the offer from scratch on each call:
 * cur_ReceiveItem, Cur_Award and the pulse are reset, then set again only for the claimable gift.
 */
#include "menu/SprintBar.h"

#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/widgets/Shown.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace ladle {

namespace {

constexpr float PulseScale = 1.1f;
constexpr float PulseSeconds = 1.0f;

}  // namespace

// The marker's x is measured from the bar's centre. With 30 of 120 points on a bar 400 long, the
// fill is 0.25 and the marker stands at -100. A `most` of 0 gives an empty bar with the marker at
// the left end, without dividing by zero.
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
    // At least 1, so that the division below holds for a list without targets. On a bar 600 long
    // with `most` 100, a target of 50 lands at 0 and one of 100 at 300, the right end.
    const double end = std::max(1, most);
    gift.SetLocalPosition(engine::vec3(static_cast<float>(length * row.target_Arg2 / end - length / 2.0), at.y, at.z));
    if (engine::Text* num = Tools::Find<engine::Text>(&gift, "txt_Num")) num->SetText(std::to_string(row.target_Arg2));
    engine::Node* mark = gift.Find("Receive");
    if (mark) {
        // A pulse cut off midway leaves the mark enlarged, so its scale is reset as well.
        engine::Tw::Kill(*mark);
        mark->SetLocalScale(engine::vec3(1, 1, 1));
    }
    SetShownAt(&gift, "Received", received);
    SetShownAt(&gift, "Receive", !received);
    if (engine::Button* button = gift.Get<engine::Button>()) button->SetInteractable(!received);
    return mark;
}

// Claims go in order, so the claim count is also the index of the next gift. With targets 20, 50
// and 100, one claim and 120 points, the answer is the second gift, though the third is reached
// too. Once every gift is claimed the index is past the end and the answer is null.
const Sprint* SprintBar::ClaimableGift(const std::vector<const Sprint*>& list, int claimed, int points) {
    if (claimed < 0 || claimed >= static_cast<int>(list.size())) return nullptr;
    const Sprint* next = list[static_cast<std::size_t>(claimed)];
    return next && points >= next->target_Arg2 ? next : nullptr;
}

void SprintBar::Bind() {
    if (bound_) return;
    bound_ = true;
    engine::Node& root = GetNode();
    rect_FullBg = root.Find("Slider_BG");
    img_Progess = Tools::Find<engine::Image>(&root, "Slider_Progess");
    trans_CurProgess = root.Find("CurProgess_BG");
    txt_CurProgess = Tools::Find<engine::Text>(&root, "CurProgess_BG/txt_CurProgess");
}

void SprintBar::OnCreate() {
    Bind();
}

float SprintBar::BarLength() const {
    const engine::Node* bar = rect_FullBg.Get();
    return bar ? bar->Size().x : 0;
}

void SprintBar::ShowFill(std::vector<const Sprint*> list, int points) {
    Bind();
    Cur_Sprints = std::move(list);
    maxNum = Tools::GetMaxTargetNum(Cur_Sprints);
    // Points past the last target show as that target: 130 of 100 reads 100. The inner max keeps
    // the upper bound from falling below 0, which std::clamp requires.
    const int shown = std::clamp(points, 0, std::max(0, maxNum));
    ShowSprintFill(img_Progess.Get(), trans_CurProgess.Get(), txt_CurProgess.Get(), BarLength(), shown, maxNum);
}

void SprintBar::StopPulse() {
    if (engine::Tween* pulse = seq_ReceiveTips.Get()) pulse->Kill();
    seq_ReceiveTips = nullptr;
}

// Uses cur_ReceiveItem, so it has to run before LayGifts clears that.
void SprintBar::StopOffer() {
    StopPulse();
    if (engine::Node* gift = cur_ReceiveItem.Get())
        if (engine::Node* mark = gift->Find("Receive")) mark->SetLocalScale(engine::vec3(1, 1, 1));
}

void SprintBar::LayGifts(int claimed, int points) {
    Bind();
    StopPulse();
    // With no claimable gift Cur_Award stays empty, which is how a claim knows that nothing is on
    // offer.
    Cur_Award.clear();
    cur_ReceiveItem = nullptr;
    const Sprint* claimable = ClaimableGift(Cur_Sprints, claimed, points);
    const float length = BarLength();
    for (int i = 1; i <= MostGifts; ++i) {
        engine::Node* gift = GetNode().Find(fmt::format("img_Gift{}", i));
        if (!gift) continue;
        const bool hasRow = i <= static_cast<int>(Cur_Sprints.size());
        gift->SetActive(hasRow);
        if (!hasRow) continue;
        const Sprint* row = Cur_Sprints[static_cast<std::size_t>(i - 1)];
        if (engine::Button* button = gift->Get<engine::Button>()) {
            // The gifts are laid again after each claim; without clearing, handlers would pile up
            // and one tap would call OnItemClick several times. The handler keeps `row` as a plain
            // pointer, so the rows must outlive it.
            button->onClick.Clear();
            engine::Ref<engine::Node> node = *gift;
            button->onClick.Add(*this, [this, row, node] { OnItemClick(*row, node.Get()); });
        }
        const bool received = i <= claimed;
        engine::Node* mark = LaySprintGift(*gift, *row, length, maxNum, received);
        if (received || row != claimable) continue;
        // The offer's fields are filled before OfferGift, so an override can already read them.
        cur_ReceiveItem = *gift;
        Cur_Award = row->reward;
        OfferGift();
        if (mark)
            seq_ReceiveTips =
                engine::Tw::Scale(*mark, PulseScale, PulseSeconds).SetLoops(-1, engine::LoopType::Yoyo).SetOwner(*this);
    }
}

}  // namespace ladle
