// Boosters, their marks, automatic service, continues and special targets.
#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"
#include "level_screens/GameHintPanel.h"
#include "platform_bridge/NimSDK.h"

#include <algorithm>

namespace ladle {

namespace {

/// A booster mark: the "PropPrefab" rig under `parent` with `skin`, playing "idle" once.
engine::Node* NewPropMark(engine::Node& parent, const std::string& skin) {
    // Null when the prefab cannot be had; both callers pass that null on.
    engine::Node* mark = ResourcesManager::Instance().GetObject("PropPrefab");
    if (!mark) return nullptr;
    mark->SetParent(&parent);
    mark->SetLocalRotation(0);
    mark->SetLocalScale(1);
    if (engine::Rig* rig = mark->Get<engine::Rig>()) {
        // The skin is set before Initialize and the animation after it, so that "idle" starts on
        // the rig as it was just set up.
        rig->SetSkin(skin);
        rig->Initialize(true);
        rig->SetAnimation(0, "idle", false);
    }
    return mark;
}

// Uses track 0, as "idle" does, so it takes the place of that animation.
void PlayOpen(engine::Node& mark) {
    if (engine::Rig* rig = mark.Get<engine::Rig>()) rig->SetAnimation(0, "open", false);
}

}  // namespace

// The flag is set even without a chapter; only the report needs one, for its level and order.
void ShopManager::PropFastCooker(bool on) {
    quickCooker = on;
    if (chapter)
        NimSDK::Instance().FireBaseEventByParam("PropsLevel_{0}_{1}_{2}",
                                                {GameManager::Instance().ShopLevel(), chapter->Level, chapter->Orde});
}

// isUsePro tells a booster from other sources of the service. Only a booster switched on sets
// automaticServiceProp, and switching the service off here does not clear it. The callbacks hold
// this object by pointer, so it must outlive the running service.
void ShopManager::PropAutomaticService(bool on, bool isUsePro) {
    automaticService = on;
    if (isUsePro) {
        if (on) automaticServiceProp = true;
        if (chapter)
            NimSDK::Instance().FireBaseEventByParam(
                "PropsLevel_{0}_{1}_{2}", {GameManager::Instance().ShopLevel(), chapter->Level, chapter->Orde});
    }
    if (!on) return;
    // Has to come before the start below, which is given automaticPoints.
    GetAutomaticPoints();
    level_routines::StartAutomaticService(
        automaticPoints, [this](engine::Node& point) { AutomaticServiceAnim(point); },
        [this](const std::vector<int>& order) { MatchingFood(order); });
}

// Reads the plates anew for each order, as food may have been added or served since the last one.
// The predicate tells the matcher which plates hold a finished product.
void ShopManager::MatchingFood(const std::vector<int>& wantFoods) {
    GetAllFoodDatas();
    level_routines::MatchPlates(allFoodDatas, wantFoods,
                                [](BaseFoodPlate& plate) { return Tools::IsFoodProducts(plate.groupList); });
}

// Drops a mark onto targetPos from 100 units above: for a target height of 20 it starts at 120 and
// lands after 0.3 seconds. The mark is returned while it is still falling, and null means that
// none was made.
engine::Node* ShopManager::DoubleIntegralAnim(engine::Node& point, engine::vec3 targetPos, BaseFoodPlate* foodPlate) {
    engine::Node* mark = NewPropMark(point, "01");
    if (!mark) return nullptr;
    mark->SetLocalPosition(engine::vec3{targetPos.x, targetPos.y + 100, 0});
    // The mark drops onto its place whether or not it carries a trail.
    engine::Particles* particles = mark->GetInChildren<engine::Particles>(true);
    if (particles) particles->Play();
    // The mark, its trail or the plate may be destroyed during the fall, so the callback holds
    // references and tests each one instead of keeping bare pointers.
    engine::Ref<engine::Node> markRef = *mark;
    engine::Ref<engine::Particles> particlesRef;
    if (particles) particlesRef = *particles;
    engine::Ref<BaseFoodPlate> plateRef;
    if (foodPlate) plateRef = *foodPlate;
    engine::Tw::LocalMoveY(*mark, targetPos.y, 0.3f).OnComplete([markRef, particlesRef, plateRef] {
        if (engine::Particles* p = particlesRef.Get()) p->Stop();
        // The plate's own "Prop" node appears only on landing. Without a plate the reference stays
        // empty and this step is skipped.
        if (BaseFoodPlate* plate = plateRef.Get())
            if (engine::Node* prop = plate->GetNode().Find("Prop")) prop->SetActive(true);
        if (engine::Node* m = markRef.Get()) PlayOpen(*m);
    });
    return mark;
}

// A point that already has a child counts as taken, so a repeated call does not stack marks. Null
// therefore means either a taken point or a missing prefab.
engine::Node* ShopManager::ThermostatAnim(engine::Node& point, const std::string& skinName) {
    if (point.ChildCount() > 0) return nullptr;
    engine::Node* mark = NewPropMark(point, skinName);
    if (!mark) return nullptr;
    mark->SetLocalPosition(engine::vec3{0, 100, 0});
    engine::Ref<engine::Node> markRef = *mark;
    engine::Tw::LocalMoveY(*mark, 0, 0.3f).OnComplete([markRef] {
        engine::Node* m = markRef.Get();
        if (!m) return;
        // The trail is looked up on landing, from a mark known to be alive, so it needs no
        // reference of its own.
        if (engine::Particles* p = m->GetInChildren<engine::Particles>(true)) p->Stop();
        PlayOpen(*m);
    });
    return mark;
}

// Time is added before the pause is lifted, so the next frame finds a running clock. The clock may
// stand slightly below zero: -0.01 and 30 more give 29.99.
void ShopManager::AddGameRestTime(float timer) {
    IsRestTime = true;
    gameRestTime += timer;
    ChangeGameStatus(false);
    GamePauseRestart(false);
}

void ShopManager::RetryBurnUp() {
    GetFoodMatureDatas();
    level_routines::ResetBurnt(allFoodDatas, allMachineTools);
}

bool ShopManager::CheckChapter_Target(int id) const {
    return std::find(ChepterTargetIdList.begin(), ChepterTargetIdList.end(), id) != ChepterTargetIdList.end();
}

// Returns at once; during a tutorial the hint itself comes later.
void ShopManager::ChapterTargetHint(int failureId, engine::vec3 point1, engine::vec3 point2) {
    StartRoutine(ChapterTarget(failureId, point1, point2));
}

// Waits frame by frame until no tutorial step runs. The points are taken by value because the
// routine outlives the call that started it. Each call waits by itself, so two failures during one
// step both show their hints afterwards.
engine::Routine ShopManager::ChapterTarget(int failureId, engine::vec3 point1, engine::vec3 point2) {
    while (GuideManager::Instance().CheckGuideNode())
        co_await engine::EndOfFrame{};
    // The idle hand goes before the hint opens, so that the two do not point at different things.
    UnloadHandTips();
    startDownTime = true;
    if (GameHintPanel* hint = GameHintPanel::Instance()) hint->ShowGameHintPanel(failureId, point1, point2);
}

}  // namespace ladle
