/*
 * Moves a skill figure from the HUD icon to its target and steers its clips until the node is
 * destroyed. Init must run first, since it stores the rig and particles the other methods use and
 * hooks the rig's Complete event. FlyTo runs a coroutine and then the caller's callback; once
 * "touch3" is played, OnAnimComplete chooses each next clip by skillIcon. Apart from that chain,
 * OnFrame runs the countdown that TimerTwinkleComplete arms.
 */
#include "kitchen/BuffAnim.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/widgets/BezierUtils.h"
#include "kitchen/BuffManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"

namespace ladle {

void BuffAnim::Init(const std::string& icon) {
    skillIcon = icon;
    if (BuffManager* buffs = BuffManager::Instance()) GetNode().SetParent(&buffs->GetNode());
    if (GameUIManager* hud = GameUIManager::Instance()) GetNode().SetPosition(hud->GetSkillPosition());
    GetNode().SetLocalRotation(0);
    GetNode().SetLocalScale(1);
    if (engine::Node* fly = GetNode().Find("effFly")) effFly = fly->Get<engine::Particles>();
    if (engine::Node* play = GetNode().Find("effPlay")) playEff = play->Get<engine::Particles>();
    buffGraphic = Get<engine::Rig>();
    if (engine::Rig* rig = buffGraphic.Get()) {
        rig->Initialize(true);
        rig->Complete.Add(*this, [this](const std::string& clip) { OnAnimComplete(clip); });
    }
}

void BuffAnim::PlayAnim(const std::string& anim, bool isLoop) {
    if (engine::Rig* rig = buffGraphic.Get()) rig->SetAnimation(0, anim, isLoop);
}

void BuffAnim::ManagerEffectState(bool isPlay) {
    engine::Particles* particles = effFly.Get();
    if (!particles) return;
    if (isPlay)
        particles->Play();
    else
        particles->Stop();
}

// A second call replaces the running countdown, and the earlier callback is then never run. With
// zero or negative seconds the callback does not run either, because OnFrame returns before it
// looks at it.
void BuffAnim::TimerTwinkleComplete(float seconds, std::function<void()> complete) {
    totalTimer = seconds;
    Complete = std::move(complete);
}

void BuffAnim::OnCompleteAnim() {
    if (engine::Rig* rig = buffGraphic.Get()) rig->SetEnabled(true);
    PlayAnim("touch5", false);
}

void BuffAnim::FlyTo(engine::vec3 end, std::function<void()> arrived) {
    PlayAnim("touch2", true);
    ManagerEffectState(true);
    StartRoutine(Flight(end, std::move(arrived)));
}

engine::Routine BuffAnim::Flight(engine::vec3 end, std::function<void()> arrived) {
    engine::Node& node = GetNode();
    const engine::vec3 start = node.Position();
    std::vector<engine::vec3> path = BezierUtils::GetBeizerList(start, {0, 0, 0}, end, 10);
    // The start is put in front so that the first leg begins where the figure stands: 10 curve
    // points give 11 path points and 10 legs.
    path.insert(path.begin(), start);
    const int legs = static_cast<int>(path.size()) - 1;
    float elapsed = 0;
    float size = 1;
    while (elapsed < FlightTime) {
        co_await engine::NextFrame{};
        elapsed = std::min(FlightTime, elapsed + engine::app().GetTime().delta);
        size += elapsed <= PulseTurn ? PulseStep : -PulseStep;
        node.SetLocalScale(size);
        // Linear from point to point, each leg an equal share of the second.
        const float along = elapsed / FlightTime * static_cast<float>(legs);
        // With 10 legs, 0.25 s gives along = 2.5, so leg 2 at t = 0.5. At the full second along is
        // 10; the cap keeps leg at 9 with t = 1, so path[leg + 1] stays inside the list.
        const int leg = std::min(legs - 1, static_cast<int>(along));
        const float t = along - static_cast<float>(leg);
        node.SetPosition(path[leg] + (path[leg + 1] - path[leg]) * t);
    }
    node.SetPosition(end);
    if (arrived) arrived();
}

void BuffAnim::OnAnimComplete(const std::string& clip) {
    const std::string& s = skillIcon;
    if (clip == "touch3") {
        if (s == "Skill2" || s == "Skill3" || s == "Skill8" || s == "Skill9") PlayAnim("touch4", true);
        if (s == "Skill4" || s == "Skill7" || s == "Skill6") PlayAnim("touch4", false);
        if (s == "Skill5") {
            PlayAnim("touch4", true);
            if (engine::Particles* particles = playEff.Get()) particles->Play();
        }
    } else if (clip == "touch4") {
        if (s == "Skill4" || s == "Skill7") PlayAnim("touch5", false);
        if (s == "Skill6") {
            if (ShopManager* shop = ShopManager::Instance()) shop->PropAutomaticService(true, false);
        }
    } else if (clip == "touch5") {
        // Matches "Skill1" to "Skill9" except "Skill2", whose figure stays after its end clip; a
        // longer name such as "Skill10" fails the size test.
        if (s != "Skill2" && s.rfind("Skill", 0) == 0 && s.size() == 6 && s[5] >= '1' && s[5] <= '9')
            GetNode().Destroy();
    }
}

void BuffAnim::OnFrame(float dt) {
    // Tested before the pause, so the figure also goes when a result panel shows over a paused
    // level.
    if (GameUIManager::PanelShown("GameWinPanel") || GameUIManager::PanelShown("GameLosePanel")) {
        GetNode().Destroy();
        return;
    }
    ShopManager* shop = ShopManager::Instance();
    if (shop && shop->GamePause) return;
    if (totalTimer <= 0) return;
    totalTimer -= dt;
    if (totalTimer <= 0 && Complete) {
        // The callback is moved out and the member cleared before the call, so a callback that
        // arms a new countdown does not have it wiped afterwards.
        std::function<void()> complete = std::move(Complete);
        Complete = nullptr;
        complete();
        OnCompleteAnim();
    }
}

}  // namespace ladle
