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

constexpr int GuestWait = 2;  // GuestState::Wait

/// A booster mark: the "PropPrefab" rig under `parent` with `skin`, playing "idle" once.
engine::Node* NewPropMark(engine::Node& parent, const std::string& skin) {
    engine::Node* mark = ResourcesManager::Instance().GetObject("PropPrefab");
    if (!mark) return nullptr;
    mark->SetParent(&parent);
    mark->SetLocalRotation(0);
    mark->SetLocalScale(1);
    if (engine::Rig* rig = mark->Get<engine::Rig>()) {
        rig->SetSkin(skin);
        rig->Initialize(true);
        rig->SetAnimation(0, "idle", false);
    }
    return mark;
}

void PlayOpen(engine::Node& mark) {
    if (engine::Rig* rig = mark.Get<engine::Rig>()) rig->SetAnimation(0, "open", false);
}

}  // namespace

void ShopManager::PropFastCooker(bool on) {
    quickCooker = on;
    if (chapter)
        NimSDK::Instance().FireBaseEventByParam("PropsLevel_{0}_{1}_{2}",
                                                {GameManager::Instance().ShopLevel(), chapter->Level, chapter->Orde});
}

void ShopManager::PropAutomaticService(bool on, bool isUsePro) {
    automaticService = on;
    if (isUsePro) {
        if (on) automaticServiceProp = true;
        if (chapter)
            NimSDK::Instance().FireBaseEventByParam(
                "PropsLevel_{0}_{1}_{2}", {GameManager::Instance().ShopLevel(), chapter->Level, chapter->Orde});
    }
    if (!on) return;
    GetAutomaticPoints();
    for (const engine::Ref<engine::Node>& point : automaticPoints)
        if (engine::Node* p = point.Get()) AutomaticServiceAnim(*p);

    GuestManager* guests = engine::app().Scenes().Current().FindOfType<GuestManager>(true);
    if (!guests) return;
    std::vector<GuestCtrl*> waiting;
    for (const engine::Ref<GuestCtrl>& guest : guests->mOnlineGuest)
        if (GuestCtrl* g = guest.Get()) waiting.push_back(g);
    std::stable_sort(waiting.begin(), waiting.end(), [](GuestCtrl* a, GuestCtrl* b) {
        return static_cast<int>(a->mWaitTime) < static_cast<int>(b->mWaitTime);
    });
    for (GuestCtrl* guest : waiting)
        if (guest->mState == GuestWait)
            MatchingFood(std::vector<int>(guest->mFoodList.begin(), guest->mFoodList.end()));
}

void ShopManager::MatchingFood(const std::vector<int>& wantFoods) {
    GetAllFoodDatas();
    const std::vector<engine::Ref<BaseFoodPlate>> plates = allFoodDatas;
    for (int wanted : wantFoods)
        for (const engine::Ref<BaseFoodPlate>& ref : plates) {
            BaseFoodPlate* plate = ref.Get();
            if (!plate) continue;
            plate->foodData = Tools::IsFoodProducts(plate->groupList);
            if (plate->foodData && plate->foodData->id == wanted) plate->MatchingCustomers();
        }
}

engine::Node* ShopManager::DoubleIntegralAnim(engine::Node& point, engine::vec3 targetPos, BaseFoodPlate* foodPlate) {
    engine::Node* mark = NewPropMark(point, "01");
    if (!mark) return nullptr;
    mark->SetLocalPosition(engine::vec3{targetPos.x, targetPos.y + 100, 0});
    // The mark drops onto its place whether or not it carries a trail.
    engine::Particles* particles = mark->GetInChildren<engine::Particles>(true);
    if (particles) particles->Play();
    engine::Ref<engine::Node> markRef = *mark;
    engine::Ref<engine::Particles> particlesRef;
    if (particles) particlesRef = *particles;
    engine::Ref<BaseFoodPlate> plateRef;
    if (foodPlate) plateRef = *foodPlate;
    engine::Tw::LocalMoveY(*mark, targetPos.y, 0.3f).OnComplete([markRef, particlesRef, plateRef] {
        if (engine::Particles* p = particlesRef.Get()) p->Stop();
        if (BaseFoodPlate* plate = plateRef.Get())
            if (engine::Node* prop = plate->GetNode().Find("Prop")) prop->SetActive(true);
        if (engine::Node* m = markRef.Get()) PlayOpen(*m);
    });
    return mark;
}

engine::Node* ShopManager::ThermostatAnim(engine::Node& point, const std::string& skinName) {
    if (point.ChildCount() > 0) return nullptr;
    engine::Node* mark = NewPropMark(point, skinName);
    if (!mark) return nullptr;
    mark->SetLocalPosition(engine::vec3{0, 100, 0});
    engine::Ref<engine::Node> markRef = *mark;
    engine::Tw::LocalMoveY(*mark, 0, 0.3f).OnComplete([markRef] {
        engine::Node* m = markRef.Get();
        if (!m) return;
        if (engine::Particles* p = m->GetInChildren<engine::Particles>(true)) p->Stop();
        PlayOpen(*m);
    });
    return mark;
}

void ShopManager::AutomaticServiceAnim(engine::Node& point) {
    engine::Node* parent = point.Parent();
    if (!parent) return;
    engine::Node* mark = NewPropMark(*parent, "03");
    if (!mark) return;
    mark->SetLocalPosition(point.LocalPosition());
    mark->SetLocalRotation(point.LocalRotation());
    mark->SetLocalScale(0);
    engine::Ref<engine::Node> markRef = *mark;
    engine::Sequence& s = engine::Tw::NewSequence(*mark);
    s.Append(engine::Tw::Scale(*mark, 1, 0.3f).SetEase(engine::Ease::InOutBack));
    s.AppendCallback([markRef] {
        if (engine::Node* m = markRef.Get()) PlayOpen(*m);
    });
    s.Append(engine::Tw::Scale(*mark, 0, 0.3f).SetEase(engine::Ease::InOutBack));
    s.AppendCallback([markRef] {
        if (engine::Node* m = markRef.Get()) m->Destroy();
    });
}

void ShopManager::AddGameRestTime(float timer) {
    IsRestTime = true;
    gameRestTime += timer;
    ChangeGameStatus(false);
    GamePauseRestart(false);
}

void ShopManager::RetryBurnUp() {
    GetFoodMatureDatas();
    for (const engine::Ref<BaseFoodPlate>& ref : std::vector(allFoodDatas)) {
        BaseFoodPlate* plate = ref.Get();
        if (!plate) continue;
        if (plate->matureType == MatureType::Mature && plate->burnUpSeconds > 0)
            plate->BurnReminderAnimStop();
        else if (plate->matureType == MatureType::Pasty)
            plate->ResetFoodPlate();
    }
    for (const engine::Ref<BaseMachineTools>& ref : std::vector(allMachineTools)) {
        BaseMachineTools* machine = ref.Get();
        if (!machine) continue;
        if (machine->matureType == MatureType::Mature && machine->burnUpSeconds > 0) machine->BurnReminderAnimStop();
        if (machine->matureType == MatureType::Pasty) machine->ResetFoodPlate();
    }
}

void ShopManager::CheckNext() {
    if (!chapter || targetNum >= chapter->Target_1_Num) return;
    bool over = false;
    if (chapter->ColdDown == -1) {
        GuestManager* guests = engine::app().Scenes().Current().FindOfType<GuestManager>(true);
        over = !guests || guests->leaveIndex <= 0;
    } else if (chapter->ColdDown > 0) {
        over = gameRestTime <= 0;
    }
    if (over) CheckGameWin();
}

bool ShopManager::CheckChapter_Target(int id) const {
    return std::find(ChepterTargetIdList.begin(), ChepterTargetIdList.end(), id) != ChepterTargetIdList.end();
}

void ShopManager::ChapterTargetHint(int failureId, engine::vec3 point1, engine::vec3 point2) {
    StartRoutine(ChapterTarget(failureId, point1, point2));
}

engine::Routine ShopManager::ChapterTarget(int failureId, engine::vec3 point1, engine::vec3 point2) {
    while (GuideManager::Instance().CheckGuideNode())
        co_await engine::EndOfFrame{};
    UnloadHandTips();
    startDownTime = true;
    if (GameHintPanel* hint = GameHintPanel::Instance()) hint->ShowGameHintPanel(failureId, point1, point2);
}

}  // namespace ladle
