/*
 * Drives a single machine in two ways of cooking: plates that cook on its points, and a machine
 * that cooks by itself with its own timer and matureType. Init loads the row and the cooking times
 * that the rest relies on. The instant-finish calls send a figure flying and complete the work
 * only when it lands, checking the state again at that moment. The Station methods run the
 * machine's own timer through its normal, done and blinking looks, sharing burnUpRemind and
 * burnReminderAnim.
 */
#include "kitchen/BaseMachineTools.h"

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundData.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/KitchenFlight.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"

#include <algorithm>

namespace ladle {

namespace {

/// The plate named `name` on a point that holds exactly one child, when it is cooking.
BaseFoodPlate* CookingPlateOn(engine::Node* point, const std::string& name) {
    // A point with a second child is passed over, even if one of the two is a cooking plate.
    if (!Tools::GetTargetPoint(point, 1)) return nullptr;
    engine::Node* child = point->Find(name);
    auto* plate = child ? child->Get<BaseFoodPlate>() : nullptr;
    return plate && plate->matureType == MatureType::Production ? plate : nullptr;
}

}  // namespace

void BaseMachineTools::Init(int newLevel, int newFoodLevel) {
    level = newLevel;
    foodLevel = newFoodLevel;
    // A locked machine is switched off before its button, row or times are set, so those keep
    // whatever they held.
    if (level <= 0) {
        SetActive(false);
        return;
    }
    if (auto* button = Get<engine::Button>()) {
        mBtn = button;
        button->onClick.Clear();
        button->onClick.Add(*this, [this] { OnClick(); });
    }
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (kitchen) {
        // The row is replaced only when one is found; a missing row leaves the previous gradeData
        // in place.
        if (const ShopUpgradeData* row = kitchen->UpgradeRow(groupId, level)) gradeData = row;
    }
    // Without a row the cooking times keep their defaults.
    if (kitchen && gradeData) makeTimeMax = makeTime = kitchen->MachineTime(*gradeData);
    if (IsActive()) CheckNewGoods();
}

void BaseMachineTools::StartFirstDrinks() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    // During the tutorial no first plate is made, but the shop's down time is still started below.
    if (!kitchen || !kitchen->TutorialRunning()) CreateFoodPlate();
    if (auto* shop = dynamic_cast<ShopManager*>(kitchen)) shop->SetStartDownTime(true);
}

void BaseMachineTools::CheckNewGoods() {
    KitchenLevel* kitchen = KitchenLevel::Current();
    // A machine without its own row has no next level to announce.
    if (!kitchen || !gradeData || !kitchen->IsNewGoods(groupId)) return;
    engine::Node* sparkle = ResourcesManager::Instance().GetObject("effect_xinwupin");
    if (!sparkle) return;
    engine::Node* parent = GetNode().Parent();
    // Parented beside the machine rather than under it, so the sparkle does not change the child
    // count by which a pot is judged free.
    sparkle->SetParent(parent);
    sparkle->SetPosition(GetNode().Position());
    sparkle->SetLocalRotation(0);
    sparkle->SetLocalScale(1);
    sparkle->Destroy(1.0f);
}

bool BaseMachineTools::HasTimeBackShow() const {
    if (imgTimeBack && imgTimeBack->GetNode().ActiveInHierarchy()) return true;
    engine::Node* parent = GetNode().Parent();
    if (!parent) return false;
    // The search starts at the parent, so a visible timer on a neighbouring machine's plate under
    // the same parent also counts.
    for (BaseFoodPlate* plate : parent->GetAllInChildren<BaseFoodPlate>())
        if (plate->imgTimeBack && plate->imgTimeBack->GetNode().ActiveInHierarchy()) return true;
    return false;
}

int BaseMachineTools::GetMachineToolsNumber() const {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (!kitchen) return 0;
    // Matches on the row's own group_id and the exact level; no match gives 0.
    for (const ShopUpgradeData* row : kitchen->UpgradeRows())
        if (row && row->group_id == groupId && row->level == level) return row->number;
    return 0;
}

void BaseMachineTools::PlayEffectSound(const std::string& clipName) {
    if (clipName.empty()) return;
    engine::Ref<engine::Clip> clip = SoundData::GetGameClip(clipName);
    GameManager& game = GameManager::Instance();
    if (!clip || !game.GameEffectIsOn()) return;
    // The source is looked up or created on the first sound that really plays, then kept. Since
    // the machine has one source, a new clip takes the place of the one before it, and
    // PauseEffectSound has a single thing to pause.
    if (!audioSource) {
        audioSource = Get<engine::AudioSource>();
        if (!audioSource) {
            auto& source = GetNode().Add<engine::AudioSource>();
            source.SetPlayOnAwake(false);
            audioSource = &source;
        }
    }
    audioSource->SetLoop(false);
    audioSource->SetVolume(game.GameEffectVolume());
    audioSource->SetClip(clip);
    audioSource->Play();
}

void BaseMachineTools::PauseEffectSound() {
    if (audioSource) audioSource->Pause();
}

std::vector<engine::Ref<engine::Node>> BaseMachineTools::GetDoubleIntegralPoint() const {
    std::vector<engine::Ref<engine::Node>> out;
    if (!gradeData) return out;
    // The row's number opens points from the front of the list, capped by its size: number 4 with
    // 3 points gives all 3.
    const int count = std::min<int>(gradeData->number, static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i)
        out.push_back(points[i]);
    return out;
}

std::vector<BaseFoodPlate*> BaseMachineTools::CookingPlates() const {
    std::vector<BaseFoodPlate*> plates;
    // Without a row no point counts as open, so nothing is reported as cooking.
    if (!gradeData) return plates;
    const int count = std::min<int>(gradeData->number, static_cast<int>(points.size()));
    for (int i = 0; i < count; ++i)
        if (BaseFoodPlate* plate = CookingPlateOn(points[i].Get(), preName)) plates.push_back(plate);
    return plates;
}

bool BaseMachineTools::JudgeFoodProduction() {
    // The answer is also stored in isJudgeFoodProduction, which JudgeToolsProduction writes too,
    // so the field holds the result of whichever ran last.
    isJudgeFoodProduction = !CookingPlates().empty();
    return isJudgeFoodProduction;
}

bool BaseMachineTools::JudgeToolsProduction() {
    // Asks about the machine's own cooking, not about plates on its points.
    isJudgeFoodProduction = matureType == MatureType::Production;
    return isJudgeFoodProduction;
}

void BaseMachineTools::CompletePlates(std::vector<BaseFoodPlate*> plates, const std::string& skillIcon, int targetCount,
                                      bool parentFigure) {
    // The plates with the least progress go first, where a finish saves the most. With progress
    // 0.8, 0.2 and 0.5 and a targetCount of 2, the plates at 0.2 and 0.5 are chosen. The stable
    // sort keeps equal plates in point order.
    std::stable_sort(plates.begin(), plates.end(), [](const BaseFoodPlate* a, const BaseFoodPlate* b) {
        return a->GetProductionProgress() < b->GetProductionProgress();
    });
    KitchenLevel* kitchen = KitchenLevel::Current();
    for (BaseFoodPlate* plate : plates) {
        if (targetCount <= 0) break;
        // Each chosen plate uses up one target at launch, whether or not its figure later finds it
        // still cooking.
        --targetCount;
        engine::Node* figure = kitchen ? kitchen->CreateSkillFigure(skillIcon) : nullptr;
        if (!figure) {
            // With no figure to fly, the plate is completed at once, so the effect does not depend
            // on the art.
            plate->ProductionComplete();
            continue;
        }
        KitchenFlight::SetFlying(*figure, true);
        // The callback runs after this loop has ended, so it holds references that it can test
        // instead of raw pointers.
        engine::Ref<BaseFoodPlate> target(plate);
        engine::Ref<engine::Node> flyer(figure);
        KitchenFlight::Fly(*figure, plate->GetNode().Position(), true, [target, flyer, parentFigure] {
            if (!flyer) return;
            // The plate may have been served, thrown away or finished meanwhile: only a plate still
            // cooking is completed, and the figure goes with nothing else to land on.
            if (!target || target->matureType != MatureType::Production) {
                flyer->Destroy();
                return;
            }
            SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
            KitchenFlight::Land(*flyer);
            target->ProductionComplete();
            // As a child of the plate, the figure follows it from here on. The controller passes
            // false, which leaves the figure where it landed.
            if (parentFigure) {
                flyer->SetParent(&target->GetNode());
                flyer->SetLocalPosition(engine::vec3{0, 0, 0});
                flyer->SetLocalRotation(0);
            }
            engine::Tw::Scale(*flyer, 1.0f, 0.3f);
        });
    }
}

int BaseMachineTools::ImmediateCompletion(const std::string& skillIcon, int targetCount) {
    if (targetCount <= 0) return targetCount;
    std::vector<BaseFoodPlate*> plates = CookingPlates();
    // Taken before the move empties the list. The return value is what is left after launching: 5
    // targets with 2 cooking plates return 3.
    const int sent = std::min<int>(targetCount, static_cast<int>(plates.size()));
    CompletePlates(std::move(plates), skillIcon, targetCount, true);
    return targetCount - sent;
}

int BaseMachineTools::ImmediateTools(const std::string& skillIcon, int targetCount) {
    // A machine that is not cooking uses no targets.
    if (matureType != MatureType::Production) return targetCount;
    int freePoints = 0;
    // Only group 13 lowers the count, by one for each open point that is empty. With targetCount 3
    // and two empty points the result is 1; other groups get their count back. The points are
    // counted before FinishOwnCooking, which may create a plate.
    if (gradeData && gradeData->group_id == 13) {
        const int count = std::min<int>(gradeData->number, static_cast<int>(points.size()));
        for (int i = 0; i < count; ++i)
            if (Tools::GetTargetPoint(points[i].Get(), 0)) ++freePoints;
    }
    KitchenLevel* kitchen = KitchenLevel::Current();
    engine::Node* figure = kitchen ? kitchen->CreateSkillFigure(skillIcon) : nullptr;
    if (figure) {
        KitchenFlight::SetFlying(*figure, true);
        engine::Ref<BaseMachineTools> self(this);
        engine::Ref<engine::Node> flyer(figure);
        KitchenFlight::Fly(*figure, GetNode().Position(), false, [self, flyer] {
            if (!flyer) return;
            // The machine may have finished by itself during the flight; finishing it twice could
            // make a second plate, so the figure is dropped instead.
            if (!self || self->matureType != MatureType::Production) {
                flyer->Destroy();
                return;
            }
            KitchenFlight::Land(*flyer);
            self->FinishOwnCooking();
        });
    } else {
        FinishOwnCooking();
    }
    return std::max(0, targetCount - freePoints);
}

// The state and timer change first, so they hold even when the timer is hidden and the method
// returns early. After that come three outcomes: a burn time starts and the timer stays, the
// product's row has burning 1 or 2 and only the timer goes, or the machine returns to idle and
// creates the plate.
void BaseMachineTools::FinishOwnCooking() {
    matureType = MatureType::Mature;
    timer = 0;
    if (!imgTimeBack || !imgTimeBack->GetNode().ActiveInHierarchy()) return;
    engine::Node& back = imgTimeBack->GetNode();
    if (burnUpSeconds > 0) {
        SetTimerLook(gradeData && gradeData->burning == 2);
        SoundManager::Instance().PlayEffectSound("Shop2_CookingOver");
        return;
    }
    engine::Ref<engine::Node> backRef(&back);
    // The timer is switched off only after its vanishing animation, and the reference is tested
    // because the node may be gone by then.
    AnimTween::TimerBackDisappear(back).OnComplete([backRef] {
        if (backRef) backRef->SetActive(false);
    });
    KitchenLevel* kitchen = KitchenLevel::Current();
    // This is the row of what the machine produces, not the machine's own. If it is not found, the
    // plate is still created.
    const ShopUpgradeData* product = kitchen && gradeData ? kitchen->UpgradeRow(gradeData->produceId, level) : nullptr;
    if (product && (product->burning == 1 || product->burning == 2)) return;
    if (currentSkeleton) currentSkeleton->SetAnimation(0, animIdle, false);
    // Restores the full time for the next round before the plate is made.
    makeTime = makeTimeMax;
    if (oystersObj) oystersObj->Destroy();
    CreateFoodPlate();
}

// Changes back, bar and light together so that they match. The callers pass frozen when the row's
// burning is 2. Without the timer back, the bar is not changed either.
void BaseMachineTools::SetTimerLook(bool frozen) {
    if (!imgTimeBack) return;
    BaseFoodPlate::ShowSprite(*imgTimeBack, frozen ? "FrozenTimer" : "BurningTimer");
    if (imgTime) BaseFoodPlate::ShowSprite(*imgTime, frozen ? "FrozenScrollBar" : "BurningScrollBar");
    if (auto* light = Tools::Find<engine::Image>(&imgTimeBack->GetNode(), "TimerLight"))
        BaseFoodPlate::ShowSprite(*light, frozen ? "FrozenTimeScale" : "BurningTimeScale");
}

void BaseMachineTools::Fields(engine::FieldVisitor& v) {
    v("groupId", groupId);
    v("animIdle", animIdle);
}

}  // namespace ladle

namespace ladle {

void BaseMachineTools::ShopGamePause(bool isGamePaused) {
    // A time scale of 0 holds the skeleton at its current pose, and 1 lets it go on from there.
    // The cooking timers are not touched here.
    if (currentSkeleton) currentSkeleton->SetTimeScale(isGamePaused ? 0.0f : 1.0f);
}

void BaseMachineTools::FollowPause() {
    // Subscribes to the level that is current at the time of the call; with none, the machine does
    // not follow pauses.
    if (KitchenLevel* kitchen = KitchenLevel::Current())
        kitchen->PauseEvent().Add(*this, [this](bool paused) { ShopGamePause(paused); });
}

void BaseMachineTools::StationTimerSetState(int state) {
    if (!imgTimeBack) return;
    auto* light = Tools::Find<engine::Image>(&imgTimeBack->GetNode(), "TimerLight");
    if (state == 1) {
        BaseFoodPlate::ShowSprite(*imgTimeBack, "NormalTimer");
        if (imgTime) BaseFoodPlate::ShowSprite(*imgTime, "NormalScrollBar");
        if (light) BaseFoodPlate::ShowSprite(*light, "NormalTimeScale");
        return;
    }
    // States other than 1, 2 and 3 change nothing. States 2 and 3 share one look; 2 adds the sound
    // and 3 the blink.
    if (state != 2 && state != 3) return;
    SetTimerLook(gradeData && gradeData->burning == 2);
    if (state == 2) {
        SoundManager::Instance().PlayEffectSound("Shop2_CookingOver");
        return;
    }
    // The tween swings to 1.2 and back without end, 0.2 seconds each way, so its handle must be
    // kept for StationBurnReminderAnimStop to kill it.
    burnReminderAnim = &engine::Tw::Scale(imgTimeBack->GetNode(), engine::vec3{1.2f, 1.2f, 0}, 0.2f)
                            .SetLoops(-1, engine::LoopType::Yoyo);
}

void BaseMachineTools::StationVigorousReminder() {
    // The flag lets repeated calls start just one blink. Without it each call would overwrite the
    // handle and leave the earlier endless tween running.
    if (burnUpRemind) return;
    burnUpRemind = true;
    StationTimerSetState(3);
}

void BaseMachineTools::StationBurnReminderAnimStop() {
    // The timer reset and the done look, with its sound, happen even when no reminder was
    // blinking.
    timer = 0;
    StationTimerSetState(2);
    if (!burnUpRemind) return;
    if (burnReminderAnim && burnReminderAnim->IsActive()) burnReminderAnim->Kill();
    burnUpRemind = false;
    // Killing the tween leaves the scale wherever the blink had reached, so it is put back to 1 by
    // hand.
    if (imgTimeBack) imgTimeBack->GetNode().SetLocalScale(1);
}

// Covers the sound, the report of the cost at the machine's position and the idle animation. It
// leaves matureType and timer alone, so a caller that needs them reset does that itself.
void BaseMachineTools::StationDropLitter(int cost, bool loopIdle) {
    SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (kitchen) kitchen->FoodDiscarded(cost, GetNode().Position());
    if (currentSkeleton) currentSkeleton->SetAnimation(0, animIdle, loopIdle);
}

}  // namespace ladle
