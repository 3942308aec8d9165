// The chef's buffs that act on every waiting customer: the patience hold and stay-green.
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "foundation/services/SoundManager.h"
#include "foundation/widgets/BezierUtils.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"

#include <algorithm>
#include <vector>

namespace ladle {

// A new hold replaces the running one: the time is set, not added. OnFixedStep counts it down and
// ends the effects gathered in buffAnims.
void GuestManager::PatienceBuff(const std::string& icon, int seconds) {
    isAllPatienceBuff = true;
    skillIcon = icon;
    totalTime = static_cast<float>(seconds);
    buffAnims.clear();
    for (auto& g : std::vector<engine::Ref<GuestCtrl>>(mOnlineGuest))
        if (g && g->State() == GuestState::Wait && !g->isEated && g->IsShowNeed && g->isFoodTweenPlay)
            BuffFlyTarget(g.Get());
}

void GuestManager::BuffFlyTarget(GuestCtrl* guest) {
    BuffAnim* effect = NewBuffFigure(skillIcon);
    engine::Node* point = guest ? guest->GetTimeUpPoint() : nullptr;
    if (!effect) return;
    if (!point) {
        // The figure already exists at this point, so it is destroyed when there is nowhere to
        // fly.
        effect->GetNode().Destroy();
        return;
    }
    engine::Ref<BuffAnim> ref = effect;
    engine::Ref<engine::Node> at = point;
    effect->PlayAnim("touch2", true);
    effect->ManagerEffectState(true);
    const std::vector<engine::vec3> path =
        BezierUtils::GetBeizerList(effect->GetNode().Position(), engine::vec3{0, 0, 0}, point->Position(), 10);
    engine::Tw::Path(effect->GetNode(), path, 1.0f).SetEase(engine::Ease::Linear).OnComplete([this, ref, at] {
        if (!ref) return;
        ref->ManagerEffectState(false);
        // A child at the point means an effect is already in place; the late figure is removed, so
        // none pile up. Only figures that settle enter buffAnims.
        if (!at || at->ChildCount() > 0) {
            ref->GetNode().Destroy();
            return;
        }
        SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
        ref->PlayAnim("touch3", false);
        ref->GetNode().SetParent(at.Get(), true);
        ref->GetNode().SetLocalScale(1.0f);
        buffAnims.push_back(ref);
    });
}

void GuestManager::StayGreenPatience(const std::string& icon, int seconds, int maxCount) {
    // This reorders mOnlineGuest itself, most patient first and empty references last; equal whole
    // seconds keep their order.
    std::stable_sort(mOnlineGuest.begin(), mOnlineGuest.end(), [](const auto& a, const auto& b) {
        if (!a || !b) return static_cast<bool>(a);
        return CompareStayGreen(*a, *b) < 0;
    });
    int given = 0;
    for (auto& g : std::vector<engine::Ref<GuestCtrl>>(mOnlineGuest)) {
        if (given >= maxCount) break;
        // Customers skipped here do not use up maxCount: with a limit of 2 and the first already
        // green, the second and third get the buff.
        if (!g || !g->IsShowNeed || g->isStayGreenPatience) continue;
        g->StayGreenPatience(NewBuffFigure(icon), seconds);
        ++given;
    }
}

}  // namespace ladle
