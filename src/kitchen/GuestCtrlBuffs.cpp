// The chef's buffs on one customer: patience up, stay green, double price, and the points their effects fly to.
#include "engine/animation/Particles.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/ui/Image.h"
#include "foundation/services/SoundManager.h"
#include "foundation/widgets/BezierUtils.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/KitchenLevel.h"

#include <memory>
#include <utility>

namespace ladle {

namespace {

// Flies a buff's effect to a customer and, on landing, ties it to the bubble, the bar or a dish.
// The buffs share FlyEffect, which runs the flight and then hands over to the buff's own arrival
// callback. Those callbacks run later on a pooled customer, so they check that the visit, bubble
// or dish they were meant for is still there. Stay green and double price take hold at the call,
// through marks that pricing and tips read, while patience rises only after landing.
constexpr float FlightTime = 1.0f;
constexpr float PulseStep = 0.03f;
constexpr float FixedStepsPerSecond = 50.0f;

void Hide(BuffAnim* effect) {
    if (effect) effect->GetNode().SetActive(false);
}

void Remove(BuffAnim* effect) {
    if (effect) effect->GetNode().Destroy();
}

}  // namespace

// Landing sets the scale back to 1 and turns the effect state off before `arrive` runs; an effect
// destroyed in flight skips all of this. The result of `duringFlight` is dropped, so it cannot
// stop the path.
void GuestCtrl::FlyEffect(BuffAnim* effect, engine::vec3 control, engine::vec3 end, std::function<void()> arrive,
                          std::function<bool()> duringFlight) {
    if (!effect) return;
    engine::Node& node = effect->GetNode();
    effect->PlayAnim("touch2", true);
    effect->ManagerEffectState(true);
    const std::vector<engine::vec3> points = BezierUtils::GetBeizerList(node.Position(), control, end, 10);
    engine::Ref<BuffAnim> ref = effect;
    // The effect swells for half the flight and shrinks back for the other half.
    engine::Tw::Float(node, 0, FlightTime, FlightTime, [ref](float t) {
        if (!ref) return;
        // Counting in steps of 1/50 s ties the size to time and not to the frame rate. Halfway,
        // 0.5 * 50 = 25 steps give a scale of 1 + 0.03 * 25 = 1.75.
        const float steps = (t <= 0.5f ? t : FlightTime - t) * FixedStepsPerSecond;
        ref->GetNode().SetLocalScale(1.0f + PulseStep * steps);
    }).SetEase(engine::Ease::Linear);
    engine::Tween& path = engine::Tw::Path(node, points, FlightTime).SetEase(engine::Ease::Linear);
    if (duringFlight) path.OnUpdate([duringFlight = std::move(duringFlight)] { duringFlight(); });
    path.OnComplete([ref, arrive = std::move(arrive)] {
        if (!ref) return;
        ref->GetNode().SetLocalScale(1.0f);
        ref->ManagerEffectState(false);
        arrive();
    });
}

void GuestCtrl::ImprovePatience(BuffAnim* effect) {
    // Stays up through flight and rise, so the early returns, a lost bubble and the end of the
    // rise each clear it. A new exit must do the same for its own visit.
    isPatienceBuff = true;
    const engine::vec3 end = GetTargetPoint();
    if (end == engine::vec3{0, 0, 0}) {
        // No bar to fly to: the buff ends here instead of holding the customer's patience for good.
        isPatienceBuff = false;
        Remove(effect);
        return;
    }
    if (!effect) {
        isPatienceBuff = false;
        return;
    }
    const int visit = visit_;
    engine::Ref<BuffAnim> ref = effect;
    auto lost = [this, ref, visit] {
        // An older visit also answers false, because the flag now belongs to the new visit and
        // must be left alone. That is why the arrival tests the visit again itself.
        if (visit != visit_ || BubbleShown()) return false;
        Hide(ref.Get());
        isPatienceBuff = false;
        return true;
    };
    FlyEffect(
        effect, {0, 2, 0}, end,
        [this, ref, visit, lost] {
            if (lost() || visit != visit_) return;
            SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
            ref->PlayAnim("touch3", false);
            // Shared by the callbacks of the rise and read afresh in OnStart, since patience can
            // change during the 0.7 s delay. From 6 of 15, halfway through the rise gives 6 + 9 *
            // 0.5 = 10.5.
            auto start = std::make_shared<float>(mWaitTime);
            engine::Tween& rise = engine::Tw::Float(
                *this, 0, 1, 1.0f, [this, start](float t) { mWaitTime = *start + (mWaitMaxTime - *start) * t; });
            rise.SetDelay(0.7f).SetEase(engine::Ease::Linear);
            rise.OnStart([this, ref, start, lost] {
                *start = mWaitTime;
                if (lost() || !ref) return;
                ref->PlayAnim("touch4", true);
                engine::Ref<engine::Node> bubble = mFoodPanel;
                engine::Tw::ShakeScale(*bubble, 0.2f, {-0.15f, 0, 0}, 10, 90).SetDelay(0.15f).OnComplete([bubble] {
                    if (bubble) engine::Tw::ShakeScale(*bubble, 0.3f, {-0.1f, 0, 0}, 10, 90);
                });
            });
            rise.OnUpdate([this, ref, lost] {
                if (lost()) return;
                KitchenLevel* level = CachedLevel();
                if (level && level->IsSettled()) GetNode().SetActive(false);
                const float r = mWaitTime / mWaitMaxTime;
                // With marks 0.25 and 0.5, a climb from 3 of 15 shows bar 2 up to 3.75, bar 1 up
                // to 7.5 and then bar 0. Only the top band restores the calm pose, the mood and
                // the thumb.
                if (r <= ANGER) {
                    SetBar(2);
                } else if (r <= IMPATIENT) {
                    SetBar(1);
                } else {
                    SetBar(0);
                    LoopWaitAnim(STANDNORMAL);
                    mEmotion = Emotion::Kaixin;
                    if (IsZanLevel()) ShowZan(true);
                }
                // The target is worked out again on each update, so the effect climbs with the top
                // of the filling bar.
                if (ref) ref->GetNode().SetPosition(GetTargetPoint());
            });
            rise.OnComplete([this, ref] {
                if (BubbleShown() && ref) {
                    ref->GetNode().SetParent(mFoodPanel.Get(), true);
                    ref->PlayAnim("touch5", false);
                } else {
                    Hide(ref.Get());
                }
                isPatienceBuff = false;
            });
        },
        [lost] { return lost(); });
}

void GuestCtrl::StayGreenPatience(BuffAnim* effect, int stayGreenTime) {
    // Timer and flag come before the checks on effect and point, so the hold counts even when
    // nothing can be shown.
    StayGreenPatienceTimer = static_cast<float>(stayGreenTime);
    isStayGreenPatience = true;
    engine::Node* point = GetTimeUpPoint();
    if (!effect) return;
    if (!point) {
        Remove(effect);
        return;
    }
    const int visit = visit_;
    engine::Ref<BuffAnim> ref = effect;
    engine::Ref<engine::Node> target = point;
    FlyEffect(effect, {0, 2, 0}, point->Position(), [this, ref, target, visit] {
        if (visit != visit_ || !BubbleShown() || !target) {
            Remove(ref.Get());
            return;
        }
        SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
        ref->PlayAnim("touch3", false);
        ref->GetNode().SetParent(target.Get(), true);
        ref->GetNode().SetLocalScale(engine::vec3{1, 1, 0});
        // Only the look turns content here; the patience left in mWaitTime is not raised.
        SetBar(0);
        LoopWaitAnim(STANDNORMAL);
        mEmotion = Emotion::Kaixin;
        ShowZan(IsZanLevel());
    });
}

void GuestCtrl::DoubleSelling(BuffAnim* effect) {
    // The slot is booked before the effect is checked, so its dish sells double even if no badge
    // appears.
    DoubleSelling(effect, GetFoodDoublePoint());
}

void GuestCtrl::DoubleSelling(BuffAnim* effect, engine::Node* point) {
    if (!effect) return;
    if (!point) {
        Remove(effect);
        return;
    }
    engine::Ref<BuffAnim> ref = effect;
    engine::Ref<engine::Node> icon = point;
    // The badge belongs to a dish still waiting in its slot; a served (pooled) icon gets none.
    auto stillOrdered = [this, icon] { return icon && ContentPoint(icon.Get()); };
    const engine::vec3 at = point->Position();
    FlyEffect(effect, {0, 0, 0}, {at.x, at.y, 0}, [ref, icon, stillOrdered] {
        if (!stillOrdered()) {
            Remove(ref.Get());
            return;
        }
        SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
        ref->PlayAnim("touch3", false);
        ref->GetNode().SetParent(icon.Get(), true);
        const engine::vec3 p = icon->Position();
        engine::Tw::Move(ref->GetNode(), {p.x - 0.55f, p.y - 0.3f, 0}, 0.1f)
            .SetDelay(0.3f)
            .OnComplete([ref, stillOrdered] {
                if (!ref) return;
                // Asked a second time because the dish can be served during the 0.3 s delay or the
                // 0.1 s move.
                if (!stillOrdered()) {
                    Remove(ref.Get());
                    return;
                }
                ref->GetNode().SetAsLastSibling();
            });
    });
}

// Slot marks in mFoodDoubleList: 0 is open, 1 sells double, -1 is served. Only an open slot is
// picked, so {-1, 0, 1} can give nothing but slot 1.
engine::Node* GuestCtrl::GetFoodDoublePoint() {
    bool any = false;
    for (int v : mFoodDoubleList)
        any = any || v == 0;
    // Without this return the draw below would loop forever once no slot is open.
    if (!any) return nullptr;
    engine::Random& rand = engine::app().Rand();
    int slot = rand.Range(0, 3);
    while (mFoodDoubleList[slot] != 0)
        slot = rand.Range(0, 3);
    mFoodDoubleList[slot] = 1;
    return mFoodItem[slot].Get();
}

std::vector<engine::Node*> GuestCtrl::GetFoodAllDoublePoint() {
    std::vector<engine::Node*> points;
    for (int i = 0; i < 3; ++i)
        if (mFoodDoubleList[i] == 0) {
            // Marked even when the slot has no icon, so fewer points than booked slots may come
            // back.
            mFoodDoubleList[i] = 1;
            if (mFoodItem[i]) points.push_back(mFoodItem[i].Get());
        }
    return points;
}

bool GuestCtrl::ContentPoint(const engine::Node* point) const {
    // Served slots hold a null icon, so a null point would otherwise match one of them.
    if (!point) return false;
    for (int i = 0; i < 3; ++i)
        if (mFoodItem[i].Get() == point) return true;
    return false;
}

// Moves the "Point" node before returning it. GetTargetPoint moves the same node, so the later
// call decides where it sits, along with whatever is parented to it.
engine::Node* GuestCtrl::GetTimeUpPoint() {
    if (!mTimer) return nullptr;
    engine::Node* point = mTimer->Find("Point");
    engine::Node* bar = mTimer->Find("Timer");
    if (!point) return nullptr;
    const engine::vec3 b = bar ? bar->LocalPosition() : engine::vec3{};
    point->SetLocalPosition(engine::vec3{b.x, b.y + 161, 0});
    return point;
}

// The zero vector means there is no bar to aim at, and ImprovePatience tests for exactly that.
// Otherwise the point sits at the fill's top: height 100, fill 0.4 and base 10 give a local y of
// 50.
engine::vec3 GuestCtrl::GetTargetPoint() {
    if (!mTimer) return {0, 0, 0};
    engine::Node* point = mTimer->Find("Point");
    engine::Node* bar = mTimer->Find("Timer");
    if (!point || !bar) return {0, 0, 0};
    const float fill = mPatience ? mPatience->FillAmount() : 1.0f;
    const engine::vec3 b = bar->LocalPosition();
    point->SetLocalPosition(engine::vec3{b.x, bar->Size().y * fill + b.y, 0});
    return point->Position();
}

// Sets neither the stay-green flag nor its timer. The effect is recorded both on the customer and
// in the manager's list.
void GuestCtrl::ShowHoldEffect() {
    GuestManager* manager = GuestManager::Instance();
    engine::Node* point = GetTimeUpPoint();
    if (!manager || !point) return;
    BuffAnim* effect = NewBuffFigure("Skill8");
    if (!effect) return;
    effect->GetNode().SetParent(point, false);
    effect->GetNode().SetLocalPosition(engine::vec3{0, 0, 0});
    effect->ManagerEffectState(false);
    if (auto* own = effect->GetNode().Get<engine::Particles>()) own->Play();
    effect->PlayAnim("touch3", false);
    buffAnim = effect;
    manager->buffAnims.push_back(effect);
}

}  // namespace ladle
