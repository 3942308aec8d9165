/*
 * Shows what customers give as objects that fly to the "End" child, and keeps the running total
 * behind the choice of coin burst. A payment takes a pooled burst, plays a clip at the seat and
 * hands it to a routine that flies it off and returns it to the pool. Dish icons and thumbs are
 * destroyed on arrival instead. Flight time is distance divided by a fixed speed, and since nodes
 * may vanish during a wait or tween, the callbacks hold refs and test them first.
 */
#include "kitchen/SatiateCtrl.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/startup/GameManager.h"

#include <glm/geometric.hpp>

namespace ladle {

namespace {

constexpr const char* BurstPool = "GuestSatisfaction";
/// A burst rises above this world height into the HUD's layer.
constexpr float HudLine = 3.0f;

}  // namespace

SatiateCtrl* SatiateCtrl::Instance() {
    // The cache outlives a single call, and the scene is searched again whenever the ref has
    // become empty.
    static engine::Ref<SatiateCtrl> cached;
    if (!cached) cached = engine::app().Scenes().Current().FindOfType<SatiateCtrl>(true);
    if (!cached) engine::Log::Error("Get Satiate Ctrl Is Null");
    return cached.Get();
}

engine::Node* SatiateCtrl::AnimTarget() {
    if (!_animTarget) _animTarget = Find("End");
    if (!_animTarget) engine::Log::Debug("Get End Is NULL");
    return _animTarget.Get();
}

// The middle band is not symmetric: with an average of 10, a payment of 8 or less gives
// "animation", 9 to 12 gives "animation2" and 13 or more gives "animation3".
std::string SatiateCtrl::BurstClip(int earn, int average) {
    if (average - 2 >= earn) return "animation";
    if (average + 2 < earn) return "animation3";
    return "animation2";
}

void SatiateCtrl::ShowEarn(int mInPointIdx, int earn, engine::Node* uiPoint) {
    // The payment joins the average before it is judged, which also keeps the divisor above 0. A
    // first payment equals its average and gets the middle clip; 10 followed by 20 averages 15,
    // and 20 is above 17, so it gets "animation3". The totals count even if the pool has no burst
    // to give.
    earnMax += earn;
    count += 1;
    const int average = earnMax / count;
    engine::Node* burst = PoolManager::Instance().GetObject(BurstPool);
    engine::Node* seat = Find("Point" + std::to_string(mInPointIdx));
    if (!burst) return;
    // A seat without its "Point" child falls back to this layer's own node.
    burst->SetParent(seat ? seat : &GetNode(), false);
    burst->SetLocalPosition(engine::vec3{0, 0, 0});
    burst->SetLocalRotation(0);
    // Bursts are reused and their flight shrinks them to 0.8, so the scale has to be put back.
    burst->SetLocalScale(1.0f);
    if (auto* rig = burst->GetInChildren<engine::Rig>(true)) {
        rig->Initialize(true);
        rig->SetAnimation(0, BurstClip(earn, average), false);
    }
    SoundManager::Instance().PlayOtherSound("Shop2_Getcoin");
    StartRoutine(WaitMovingDestroy(burst, uiPoint));
}

engine::Routine SatiateCtrl::WaitMovingDestroy(engine::Ref<engine::Node> target, engine::Ref<engine::Node> uiPoint) {
    // The burst stays at the seat for a second before flying. The parameters are refs held by
    // value because the node may be destroyed while the routine is suspended.
    co_await engine::Seconds{1.0f};
    engine::Node* end = AnimTarget();
    if (!target) co_return;
    if (!end) {
        PoolManager::Instance().PoolObject(*target);
        co_return;
    }
    // At 20 units a second, a distance of 10 takes 0.5 s and the shrinking is over after 0.25 s.
    const float d = glm::distance(target->Position(), end->Position()) / 20.0f;
    engine::Tw::Scale(*target, 0.8f, d / 2);
    engine::Tw::Move(*target, end->Position(), d)
        .OnUpdate([target, uiPoint] {
            // The parent test limits the move into the HUD's layer to one time per flight.
            if (target && uiPoint && target->Position().y > HudLine && target->Parent() != uiPoint.Get())
                target->SetParent(uiPoint.Get(), true);
        })
        .OnComplete([target] {
            // Destroying is the fallback for a burst the pool doesn't take back.
            if (target && !PoolManager::Instance().PoolObject(*target)) target->Destroy();
        });
}

void SatiateCtrl::ShowEarn(engine::vec3 point, engine::Node* platParent) {
    engine::Node* end = AnimTarget();
    engine::Node& icon = (platParent ? *platParent : GetNode()).AddChild("PlateObj");
    auto& image = icon.Add<engine::Image>();
    image.SetSprite(ResourcesManager::Instance().GetSprite("daytask_icon2"));
    image.SetNativeSize();
    image.SetRaycastTarget(false);
    icon.SetPosition(point);
    icon.SetLocalRotation(0);
    icon.SetLocalScale(1.0f);
    if (!end) {
        icon.Destroy();
        return;
    }
    // Twice the speed of the coin burst: 10 units take 0.25 s.
    const float d = glm::distance(point, end->Position()) / 40.0f;
    engine::Ref<engine::Node> ref = icon;
    engine::Tw::Move(icon, end->Position(), d).OnComplete([ref] {
        if (ref) ref->Destroy();
    });
}

void SatiateCtrl::ShowEarn(engine::Node& zanObj, engine::Node* zanParent) {
    // The achievement counts thumbs in the normal game only.
    if (GameManager::Instance().GameType == GameType::NormalGame) TaskManager::Instance().CheckAchievement(4, -1, 1);
    if (zanParent) zanObj.SetParent(zanParent, true);
    if (auto* image = zanObj.Get<engine::Image>()) engine::Tw::Fade(*image, 0.5f, 0.3f).SetEase(engine::Ease::Flash);
    engine::Ref<engine::Node> zan = zanObj;
    engine::Ref<engine::Node> end = AnimTarget();
    engine::Sequence& s = engine::Tw::NewSequence(zanObj);
    s.Append(engine::Tw::Scale(zanObj, 5.0f, 0.3f).SetEase(engine::Ease::Flash))
        .Append(engine::Tw::Scale(zanObj, 1.0f, 0.3f).SetEase(engine::Ease::Flash))
        .AppendCallback([zan, end] {
            if (!zan) return;
            if (!end) {
                zan->Destroy();
                return;
            }
            // Measured when the two scale steps are over, 0.6 s after the start, so the flight
            // time fits where the thumb is by then.
            const float d = glm::distance(zan->Position(), end->Position()) / 20.0f;
            engine::Tw::Move(*zan, end->Position(), d).OnComplete([zan] {
                if (zan) zan->Destroy();
            });
        });
}

}  // namespace ladle
