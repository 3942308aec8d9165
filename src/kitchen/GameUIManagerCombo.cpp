// The combo (its hold time, lights and award) and the chef's energy gauge of the HUD.
#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/BezierUtils.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/ShopManager.h"

#include <fmt/format.h>
#include <charconv>
#include <cmath>

namespace ladle {

namespace {

// Accepts text that is a whole number from its first to its last character: "12" gives 12, while
// "12a", " 12", "+12", an empty text and a number too large for int give the fallback.
int WholeOr(const std::string& text, int fallback) {
    int value = fallback;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty() ? value : fallback;
}

std::string ShortNumber(float value) {
    return fmt::format("{}", value);
}

}  // namespace

// Without a combo row the hold time is 2 and the largest combo 5. The energies are indexed from
// combo 3, so a combo of 4 uses comobo_Energy[1]; a value that isn't a whole number brings 0.
void GameUIManager::InitCombo() {
    if (const Combo* row = GameData::Instance().GetComboBy(1)) {
        comboHoldMaxTimer = static_cast<float>(row->time);
        comboMax = row->combo_num;
    } else {
        comboHoldMaxTimer = 2;
        comboMax = 5;
    }
    GameData& data = GameData::Instance();
    comobo_Energy = {WholeOr(data.GetGlableDateValue("combo3_energy"), 0),
                     WholeOr(data.GetGlableDateValue("combo4_energy"), 0),
                     WholeOr(data.GetGlableDateValue("combo5_energy"), 0)};
}

// Relies on Init having set obj_SkillReleaseEffect. Outside normal and holiday levels there is no
// skill or chef row, so the figures keep their data, the required energy shows as 0 and the gauge
// starts empty.
void GameUIManager::InitEnergy() {
    skillSlider = Find<engine::Image>("Title/Chef/Skill/SkillSlider");
    energyPoint = GetNode().Find("Title/GameShop/Skill/EnergyPoint");
    energyTxt = Find<engine::Text>("Title/GameShop/Skill/Energy");
    allEnergyTxt = Find<engine::Text>("Title/GameShop/Skill/AllEnergy");
    skillIcon = Find<engine::Rig>("Title/GameShop/Skill/Skill/Icon");
    chefSkillGraphic = Find<engine::Rig>("Title/Chef/Portrait/ChefSpine");
    particleSystems.clear();
    if (engine::Node* effect = obj_SkillReleaseEffect.Get())
        for (engine::Particles* p : effect->GetAllInChildren<engine::Particles>(true))
            particleSystems.emplace_back(*p);

    ShopManager* shop = ShopManager::Instance();
    init_Energy = shop && shop->chapter ? static_cast<float>(WholeOr(shop->chapter->EnergyInitial, 0)) : 0;
    if (engine::Text* text = energyTxt.Get()) text->SetText(ShortNumber(init_Energy));

    ChefManager& chefs = ChefManager::Instance();
    const GameType type = GameManager::Instance().GameType;
    IChefSkill* skill = nullptr;
    const ChefData* chef = nullptr;
    if (type == GameType::NormalGame) {
        skill = chefs.curChefSkill();
        chef = chefs.curChefData();
    } else if (type == GameType::Holiday) {
        skill = chefs.HolidayChefSkill();
        chef = HolidayManager::Instance().Cur_ChefData;
    }
    const SkillData* skillRow = skill ? skill->skillData : nullptr;
    ResourcesManager& res = ResourcesManager::Instance();
    // Without a figure of its own the skill and the chef keep the HUD's.
    auto named = [](const std::string& name) { return !name.empty() && name != "-1"; };
    // Chosen while the skeleton data is at hand but applied after Initialize below. It stays empty
    // when the skeleton has no skin of that name, and then no skin is set.
    std::string iconSkin;
    if (engine::Rig* icon = skillIcon.Get(); icon && skillRow && named(skillRow->skillSpine))
        if (auto data = res.GetSkeletonData(skillRow->skillSpine)) {
            icon->SetData(data);
            // A skill's figure drawn in one rig for all skills names its look by the skill.
            if (data->FindSkin(skillRow->skillSpine) >= 0) iconSkin = skillRow->skillSpine;
        }
    if (engine::Rig* figure = chefSkillGraphic.Get(); figure && chef && named(chef->spine_Pre))
        if (auto data = res.GetSkeletonData(chef->spine_Pre)) figure->SetData(data);
    const int trigger = skillRow ? skillRow->triggerSkillEnergy : 0;
    // A required energy of 0 can't be divided by, so the gauge is set empty instead. With 30 to
    // start and 120 required the value is 0.25, which SetEnergySlider turns into a fill of 0.6675.
    SetEnergySlider(trigger > 0 ? init_Energy / static_cast<float>(trigger) : 0);
    if (engine::Text* text = allEnergyTxt.Get()) text->SetText(std::to_string(trigger));

    if (engine::Rig* icon = skillIcon.Get()) {
        icon->Initialize(true);
        if (!iconSkin.empty()) icon->SetSkin(iconSkin);
        icon->SetAnimation(0, "idle1", true);
    }
    if (engine::Rig* figure = chefSkillGraphic.Get()) {
        figure->Initialize(true);
        figure->SetAnimation(0, "idle3", true);
        // Removed first so that running the set-up again leaves one handler on the figure, not
        // two.
        figure->Complete.Remove(*this);
        figure->Complete.Add(*this, [this](const std::string& clip) { AnimationState_Complete(clip); });
    }
}

// Brings back the looping idle after the skill clip, which PlayChefSkillAnim plays once. Other
// clips are ignored, so the idle isn't restarted each time it comes round.
void GameUIManager::AnimationState_Complete(const std::string& clip) {
    if (clip != "jineng") return;
    if (engine::Rig* figure = chefSkillGraphic.Get()) figure->SetAnimation(0, "idle3", true);
}

void GameUIManager::OnFixedStep(float dt) {
    if (isInit) StepCombo(dt, comoboFreezing);
}

// Earnings and achievement progress are booked before the coin label is looked at, so they don't
// depend on it; the orb and the coin flight do.
void GameUIManager::PayCombo(int c, int n) {
    ShopManager* shop = ShopManager::Instance();
    engine::Node* label = GetNode().Find("Title/GameShop/CoinImg");
    if (shop) {
        shop->allComboEarn += n;
        shop->AchievingSchedule(1, n);
    }
    TaskManager::Instance().CheckAchievement(2, c, 1);
    if (!label || !label->Parent()) return;

    // Only combos of 3 to 5 bring energy.
    const int energy = c >= 3 && c <= 5 ? comobo_Energy[c - 3] : 0;
    ResourcesManager& res = ResourcesManager::Instance();
    // Energy goes to the ShopManager when the orb lands, not when the combo is paid. A combo of 2
    // or 6 still sends an orb, but its energy is 0 and isn't passed on.
    if (engine::Image* gauge = skillSlider.Get(); gauge && energyPoint.Get()) {
        if (engine::Node* orb = res.GetObject("RefreshEnergy1")) {
            orb->SetParent(&gauge->GetNode());
            orb->SetLocalScale(1);
            orb->SetPosition(label->Position());
            engine::Ref<engine::Node> orbRef = *orb;
            CurveFlight(*orb, {-1.76f, 2, 0}, energyPoint.Get()->Position(), 1.2f, false)
                .OnComplete([this, orbRef, energy] {
                    if (engine::Node* o = orbRef.Get()) o->Destroy();
                    if (ShopManager* s = ShopManager::Instance(); s && energy > 0) s->RefreshEnergy(energy);
                    EnergyAnim();
                });
        }
    }

    FlyComboCoins(n);
}

// Freezes the combo once the effect has reached the combo's bar. The flag is raised on arrival,
// lowered by the effect's own timer, and handed to StepCombo by OnFixedStep. If the effect is gone
// on arrival, the callback returns before raising the flag, since that timer could not lower it
// again.
void GameUIManager::ComoboFreezing(BuffAnim* buffAnim, float totalTimer) {
    if (!buffAnim) return;
    engine::Image* bar = comboTimer.Get();
    const engine::vec3 end = bar ? bar->GetNode().Position() : engine::vec3{0, 0, 0};
    engine::Ref<BuffAnim> ref = *buffAnim;
    buffAnim->FlyTo(end, [this, ref, totalTimer] {
        SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
        BuffAnim* anim = ref.Get();
        if (!anim) return;
        anim->ManagerEffectState(false);
        anim->PlayAnim("touch3", false);
        comoboFreezing = true;
        anim->TimerTwinkleComplete(totalTimer, [this] { comoboFreezing = false; });
    });
}

// Inverse of SetEnergySlider, which maps 0 to 1 onto fills of 0.605 to 0.855. The 4 is 1 /
// EnergyFillSpan, so a fill of 0.73 reads as 0.5; a new span needs a new factor, or RefreshEnergy
// starts its tween from a wrong value.
float GameUIManager::EnergySlider() const {
    const engine::Image* gauge = skillSlider.Get();
    return gauge ? (gauge->FillAmount() - EnergyFillEmpty) * 4 : 0;
}

void GameUIManager::SetEnergySlider(float value) {
    if (engine::Image* gauge = skillSlider.Get()) gauge->SetFillAmount(EnergyFillEmpty + EnergyFillSpan * value);
}

// Moves gauge and number together, starting from what the gauge shows now, so a refresh that
// interrupts another carries on from there. With 45 of 60 the goal is 0.75, and as the tween
// passes 0.5 the text reads 30.
void GameUIManager::RefreshEnergy(int num, int targetEnergy) {
    if (engine::Tween* running = energyTween_.Get()) running->Kill();
    const float to = targetEnergy > 0 ? static_cast<float>(num) / static_cast<float>(targetEnergy) : 0;
    energyTween_ = engine::Tw::Float(*this, EnergySlider(), to, 0.3f, [this, targetEnergy](float v) {
                       SetEnergySlider(v);
                       if (engine::Text* text = energyTxt.Get())
                           text->SetText(std::to_string(static_cast<long long>(std::nearbyint(v * targetEnergy))));
                   }).OnComplete([this] {
        // The value is read back from the fill, where float rounding can leave a full gauge just
        // below 1; the small tolerance still counts it as full.
        if (engine::Rig* icon = skillIcon.Get())
            icon->SetAnimation(0, EnergySlider() >= 1 - 1e-4f ? "touch1" : "idle1", false);
    });
}

void GameUIManager::RefreshEnergyState() {
    // A fill still under way would show the gauge full after the release.
    if (engine::Tween* running = energyTween_.Get()) running->Kill();
    SetEnergySlider(0);
    init_Energy = 0;
    if (engine::Text* text = energyTxt.Get()) text->SetText("0");
    if (engine::Rig* icon = skillIcon.Get()) icon->SetAnimation(0, "idle1", true);
}

// Brightens the gauge to 0.5 and back in two runs of 0.15 s, then removes the effect node. Gauge
// and node are looked up through references because either may be gone before the tween ends.
void GameUIManager::EnergyAnim() {
    engine::Image* gauge = skillSlider.Get();
    if (!gauge || !gauge->GetNode().Parent()) return;
    if (engine::Node* shine = ResourcesManager::Instance().GetObject("RefreshEnergy2")) {
        shine->SetParent(gauge->GetNode().Parent());
        shine->SetLocalScale(1);
        shine->SetLocalPosition(engine::vec3{18, 40, 0});
        engine::Ref<engine::Node> shineRef = *shine;
        engine::Ref<engine::Image> gaugeRef = *gauge;
        engine::Tw::Float(*shine, 0, 0.5f, 0.15f,
                          [gaugeRef](float b) {
                              if (engine::Image* g = gaugeRef.Get()) g->SetShine(b);
                          })
            .SetLoops(2, engine::LoopType::Yoyo)
            .OnComplete([shineRef] {
                if (engine::Node* s = shineRef.Get()) s->Destroy();
            });
    }
}

void GameUIManager::PlayChefSkillAnim() {
    if (engine::Rig* figure = chefSkillGraphic.Get()) figure->SetAnimation(0, "jineng", false);
    for (const engine::Ref<engine::Particles>& p : particleSystems)
        if (engine::Particles* system = p.Get()) system->Play();
}

// Falls back on the HUD's own position when the skill icon is missing.
engine::vec3 GameUIManager::GetSkillPosition() const {
    const engine::Rig* icon = skillIcon.Get();
    return icon ? icon->GetNode().Position() : GetNode().Position();
}

}  // namespace ladle
