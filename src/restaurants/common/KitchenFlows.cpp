/*
 * Works directly on the scene tree and on the machines' own fields, and keeps no state between
 * calls beyond one constant table of paths. Whether a place is taken is read from the children of
 * its point, so a plate put on a point or taken off it changes what later searches find. A done
 * pot item passes from MoveToPlate through PlateAt to the first plate that accepts it, after which
 * ReleasePotPlate and RetirePlate remove the pot's plate. A timed machine keeps its progress in
 * matureType and makeTime: StartTimedMachine must set them before StepTimedMachine counts down.
 */
#include "restaurants/common/KitchenFlows.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/KitchenLevel.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle::flows {

void PlayLoop(const engine::Ref<engine::Rig>& rig, const std::string& clip) {
    if (rig && rig->HasClip(clip)) rig->SetAnimation(0, clip, true);
}

// When no data has that name the rig keeps what it shows. Initialize comes after SetData, so that
// the restart builds from the new data.
void UseRig(engine::Rig& rig, const std::string& rigName) {
    if (engine::Ref<engine::RigData> data = ResourcesManager::Instance().GetSkeletonData(rigName)) {
        rig.SetData(data);
        rig.Initialize(true);
    }
}

// A gap closes up, so an index does not always match a point's number: with count 3 and no
// "Point2", the result is "Point1" and "Point3" at indexes 0 and 1.
Points NamedPoints(const engine::Node* parent, int count) {
    Points out;
    if (!parent) return out;
    for (int i = 1; i <= count; ++i)
        if (engine::Node* point = parent->Find("Point" + std::to_string(i))) out.emplace_back(point);
    return out;
}

void ShowFirst(const Points& points, int shown, const std::function<void(engine::Node&)>& look) {
    for (size_t i = 0; i < points.size(); ++i) {
        engine::Node* point = points[i].Get();
        // An empty entry still uses up its index: with `shown` 2 and an empty second entry, only
        // the first place opens.
        if (!point) continue;
        const bool open = static_cast<int>(i) < shown;
        point->SetActive(open);
        if (open && look) look(*point);
    }
}

const engine::Node* KitchenRoot(const engine::Node& from, std::string_view landmark) {
    for (const engine::Node* n = &from; n; n = n->Parent())
        if (n->Find(landmark)) return n;
    return nullptr;
}

Points KitchenPoints(const engine::Node& from, std::string_view row, int count) {
    const engine::Node* root = KitchenRoot(from, row);
    return root ? NamedPoints(root->Find(row), count) : Points{};
}

void ShowIdleLook(engine::Image* image, const ShopUpgradeData* row) {
    if (image && row && row->img_idle != "-1") BaseFoodPlate::ShowSprite(*image, row->img_idle);
}

void ShowLevelBody(engine::Node* body, std::string_view cell, int level) {
    // The level is clamped at both ends: level 5 gives the cell ending in "_3", and level 0 the
    // one ending in "_1".
    if (auto* image = body ? body->Get<engine::Image>() : nullptr)
        BaseFoodPlate::ShowSprite(*image, fmt::format("{}_{}", cell, std::clamp(level, 1, 3)));
}

void RetirePlate(BaseFoodPlate& plate) {
    // The node is fetched before the component is destroyed, since the plate must not be asked for
    // it afterwards.
    engine::Node& node = plate.GetNode();
    plate.Destroy();
    if (!PoolManager::Instance().PoolObject(node)) node.Destroy();
}

void ReleasePotPlate(BaseFoodPlate& plate) {
    if (plate.burnReminderAnim) plate.burnReminderAnim->Kill();
    if (plate.imgTimeBack) plate.imgTimeBack->GetNode().SetLocalScale(1);
    RetirePlate(plate);
}

void CollectPots(BaseMachineController& group) {
    // Pots already listed keep their order, which decides what InitPotRow unlocks; the check also
    // stops a second call from adding the same pots twice.
    if (!group.MachineToolses.empty()) return;
    for (const auto& child : group.GetNode().Children())
        if (auto* pot = child->Get<BaseMachineTools>()) group.MachineToolses.emplace_back(pot);
}

void InitPotRow(BaseMachineController& group, int level, int foodLevel) {
    // The unlocked count follows the group's own Level, while `level` and `foodLevel` are only
    // handed on to the pots. If the row's number is 2 and the group has four pots, indexes 0 and 1
    // are shown and 2 and 3 hidden.
    const ShopUpgradeData* pots = group.Level > 0 ? group.GetMachineTools(group.groupId, group.Level) : nullptr;
    const int unlocked = pots ? pots->number : 0;
    for (size_t i = 0; i < group.MachineToolses.size(); ++i) {
        BaseMachineTools* pot = group.MachineToolses[i].Get();
        if (!pot) continue;
        pot->SetActive(static_cast<int>(i) < unlocked);
        pot->Init(level, foodLevel);
    }
}

BaseFoodPlate* ChildPlate(BaseMachineTools& station, const std::string& name) {
    engine::Node* child = station.Find(name);
    return child ? child->Get<BaseFoodPlate>() : nullptr;
}

bool IsDoubleTap(BaseMachineTools& station) {
    return engine::app().Events().Selected() == &station.GetNode() &&
           GameManager::Instance().DoubleTouchClick(&station.GetNode());
}

BaseFoodPlate* PlateAt(const engine::Ref<engine::Node>& point, int occupied) {
    engine::Node* holding = Tools::GetTargetPoint(point.Get(), occupied);
    return holding ? holding->GetInChildren<BaseFoodPlate>() : nullptr;
}

bool MoveToPlate(BaseFoodPlate& potPlate, int occupied, int produceId, int foodLevel) {
    for (const engine::Ref<engine::Node>& point : potPlate.points) {
        BaseFoodPlate* plate = PlateAt(point, occupied);
        if (!plate || !plate->AddingAccessories(produceId, foodLevel, false)) continue;
        // The loop runs over the pot plate's own points, so it has to end here: neither the list
        // nor `potPlate` may be touched once the plate is released.
        ReleasePotPlate(potPlate);
        return true;
    }
    return false;
}

bool OfferTopping(const Points& points, int occupied, int groupId, int level) {
    for (const engine::Ref<engine::Node>& point : points)
        if (BaseFoodPlate* plate = PlateAt(point, occupied); plate && plate->AddingAccessories(groupId, level, false))
            return true;
    return false;
}

Points DrinkPoints(const engine::Node* parent, int level) {
    static const std::vector<std::vector<const char*>> byLevel = {
        {"EventClick/Point2"},
        {"EventClick/Point1", "EventClick/Point2"},
        {"EventClick/Point1", "EventClick/Point2", "EventClick/Point3"}};
    Points out;
    if (!parent || level < 1 || level > 3) return out;
    for (const char* path : byLevel[level - 1])
        out.emplace_back(parent->Find(path));
    return out;
}

void StartTimedMachine(BaseMachineTools& machine) {
    machine.matureType = MatureType::Production;
    machine.makeTime = machine.makeTimeMax;
    if (machine.imgTimeBack) machine.imgTimeBack->GetNode().SetActive(true);
    if (machine.imgTime) machine.imgTime->SetFillAmount(0);
}

bool StepTimedMachine(BaseMachineTools& machine, float dt) {
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (machine.matureType != MatureType::Production || !kitchen || kitchen->IsPaused()) return false;
    // With the time set to 0, the subtraction below cannot leave anything above 0, so the batch
    // ends on this same step.
    if (kitchen->QuickCooker()) machine.makeTime = 0;
    machine.makeTime -= dt;
    if (machine.imgTime && machine.makeTimeMax > 0)
        machine.imgTime->SetFillAmount(std::clamp(1 - machine.makeTime / machine.makeTimeMax, 0.0f, 1.0f));
    if (machine.makeTime > 0) return false;
    // Only the time is reset. The dial stays full and matureType stays Production, so the next
    // step starts counting again unless the caller changes the state.
    machine.makeTime = machine.makeTimeMax;
    return true;
}

}  // namespace ladle::flows
