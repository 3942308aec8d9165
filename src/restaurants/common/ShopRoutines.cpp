/*
 * Answers the level drivers' questions about their stations and carries out their buffs, writing
 * results into the caller's lists and fields or onto the machines. The collecting functions append
 * without clearing, so several calls can build one list, and they skip null stations and groups so
 * that a driver may pass fields it never bound. For the anti-burn buff, AppendFreePots gathers
 * candidates, SpreadThermostat chooses among them and ThermostatSingle sends a figure to each. The
 * pot's isBuffThermostat links the steps: it is raised on landing, lowered when the timer ends,
 * and read when candidates are next gathered.
 */
#include "restaurants/common/ShopRoutines.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/BuffManager.h"
#include "kitchen/ShopManager.h"

#include <algorithm>
#include <cstdlib>

namespace ladle::shopflows {

// Every slot pointer is written through without a test, so all eleven must be set, as BindMachines
// does. A null path overwrites its field with null, clearing any earlier binding.
void BindMachineSlots(const MachineSlots& slots, const engine::Node* content, const MachinePaths& paths) {
    auto group = [content](const char* path) {
        return path ? Tools::Find<BaseMachineController>(content, path) : nullptr;
    };
    *slots.groups[0] = group(paths.controller1);
    *slots.groups[1] = group(paths.controller2);
    for (size_t i = 0; i < paths.tools.size(); ++i)
        *slots.tools[i] = paths.tools[i] ? Tools::Find<BaseMachineTools>(content, paths.tools[i]) : nullptr;
}

// The order is fixed: index 0 holds the open lid and index 1 the closed one.
void LoadTrashAndMusic(std::array<engine::Ref<engine::Sprite>, 2>& trashSprites, const char* trashOpen,
                       const char* trashClosed, const char* music) {
    ResourcesManager& resources = ResourcesManager::Instance();
    trashSprites[0] = resources.GetSprite(trashOpen);
    trashSprites[1] = resources.GetSprite(trashClosed);
    if (music) SoundManager::Instance().PlayBackSound(music);
}

namespace {
/// The anti-burn cover grows on its pot after the figure's hit.
constexpr float CoverDelay = 0.5f;
// The delay and the growth add up: the cover reaches full size 0.8 seconds after the figure lands
// (0.5 + 0.3), though the pot is already protected from the landing on.
constexpr float CoverGrowTime = 0.3f;
}  // namespace

BaseFoodPlate* PlateOn(engine::Node* point) {
    return point ? point->GetInChildren<BaseFoodPlate>() : nullptr;
}

void CollectServable(std::vector<engine::Ref<BaseFoodPlate>>& out, std::initializer_list<StationCount> stations) {
    for (const auto& [station, occupied] : stations) {
        if (!station) continue;
        for (const engine::Ref<engine::Node>& point : station->points)
            if (BaseFoodPlate* plate = PlateOn(Tools::GetTargetPoint(point.Get(), occupied))) out.emplace_back(plate);
    }
}

void CollectPotPlates(std::vector<engine::Ref<BaseFoodPlate>>& out,
                      std::initializer_list<BaseMachineController*> groups) {
    for (BaseMachineController* group : groups) {
        if (!group) continue;
        // This walks MachineToolses itself, not GetUnlockingPot as the buff functions do, which is
        // why locked pots are included.
        for (const engine::Ref<BaseMachineTools>& pot : group->MachineToolses)
            if (BaseFoodPlate* plate = pot ? pot->GetNode().GetInChildren<BaseFoodPlate>() : nullptr)
                out.emplace_back(plate);
    }
}

bool AnyTimerShowing(std::initializer_list<BaseMachineTools*> stations) {
    return std::any_of(stations.begin(), stations.end(),
                       [](BaseMachineTools* station) { return station && station->HasTimeBackShow(); });
}

std::optional<int> DishKey(const FoodData* dish) {
    if (!dish) return std::nullopt;
    const std::vector<std::string> entries = Tools::StringSplit(dish->ingredients_group1, ",");
    if (entries.empty()) return std::nullopt;
    char* end = nullptr;
    const long key = std::strtol(entries.front().c_str(), &end, 10);
    // The whole entry must be read as a number: "12,7" gives 12, while "12a,7" stops at the "a"
    // and gives no key, as does an entry that does not start with a number.
    if (end == entries.front().c_str() || *end != '\0') return std::nullopt;
    return static_cast<int>(key);
}

bool FindContainer(engine::Ref<engine::Node>& container, BaseMachineTools* station, int freeCount) {
    if (!station || station->points.empty()) return false;
    for (const engine::Ref<engine::Node>& point : station->points) {
        // The caller's reference is overwritten on each pass, so after a search without success it
        // holds null and not a container from an earlier query.
        container = Tools::GetTargetPoint(point.Get(), freeCount);
        if (container) return true;
    }
    return false;
}

// Results keep the order of the paths, with an entry even for a failed search, so index i always
// belongs to path i.
std::vector<engine::Ref<engine::Node>> NodesAt(engine::Node& root, std::initializer_list<const char*> paths) {
    std::vector<engine::Ref<engine::Node>> out;
    for (const char* path : paths)
        out.emplace_back(root.Find(path));
    return out;
}

void MarkServingPoints(ShopManager& shop, std::initializer_list<BaseMachineTools*> stations, engine::vec3 target,
                       bool withDish) {
    for (BaseMachineTools* station : stations) {
        if (!station) continue;
        // The station itself chooses which points get a mark; a point without a "Prop" is passed
        // over.
        for (const engine::Ref<engine::Node>& point : station->GetDoubleIntegralPoint())
            if (engine::Node* prop = point ? point->Find("Prop") : nullptr)
                shop.DoubleIntegralAnim(*prop, target, withDish ? PlateOn(point.Get()) : nullptr);
    }
}

void CoverPots(ShopManager& shop, BaseMachineController* group, const std::string& skin) {
    if (!group) return;
    for (const engine::Ref<BaseMachineTools>& pot : group->GetUnlockingPot())
        if (engine::Node* prop = pot ? pot->Find("Prop") : nullptr) shop.ThermostatAnim(*prop, skin);
}

void AppendFreePots(std::vector<BaseMachineTools*>& out, BaseMachineController* group) {
    if (!group) return;
    for (const engine::Ref<BaseMachineTools>& pot : group->GetUnlockingPot())
        if (pot && !pot->isBuffThermostat) out.push_back(pot.Get());
}

bool HasUnlockedPot(BaseMachineController* group, const BaseMachineTools* machine) {
    // Refusing a null machine first keeps an empty entry in the pot list from matching it.
    if (!group || !machine) return false;
    for (const engine::Ref<BaseMachineTools>& pot : group->GetUnlockingPot())
        if (pot.Get() == machine) return true;
    return false;
}

int RandomBelow(int n) {
    // The game's own seeded source, so that one seed plays a level the same way every time.
    return engine::app().Rand().Range(0, n);
}

// Without a "Prop" or a figure nothing starts. Otherwise the call returns while the figure is
// still flying, and all the effects on the pot happen in the landing callback.
void ThermostatSingle(BaseMachineTools* pot, const std::string& skin, const std::string& skillIcon, float totalTime) {
    engine::Node* propPoint = pot ? pot->Find("Prop") : nullptr;
    BuffAnim* figure = propPoint ? NewBuffFigure(skillIcon) : nullptr;
    if (!figure) return;
    // The callback runs after this function has returned, so it holds references it can test: if
    // the pot, its "Prop" or the figure is gone by the landing, it stops after the sound.
    engine::Ref<BaseMachineTools> potRef(pot);
    engine::Ref<engine::Node> prop(propPoint);
    engine::Ref<BuffAnim> flyer(figure);
    figure->FlyTo(propPoint->Position(), [potRef, prop, flyer, totalTime, skin] {
        SoundManager::Instance().PlayEffectSound("ApplyChefSkill");
        BuffAnim* anim = flyer.Get();
        if (!anim || !prop || !potRef) return;
        anim->PlayAnim("touch3", false);
        anim->ManagerEffectState(false);
        engine::Node& node = anim->GetNode();
        // The flight aimed at the position "Prop" had at the start. Taking it as parent first and
        // then zeroing the local position puts the figure exactly on it and makes it follow from
        // there.
        node.SetParent(prop.Get());
        node.SetLocalPosition(engine::vec3{0, 0, 0});
        node.SetLocalRotation(0);
        if (engine::Node* cover = ResourcesManager::Instance().GetObject("PropPrefab")) {
            cover->SetParent(&node);
            cover->SetLocalPosition(engine::vec3{0, 0, 0});
            cover->SetLocalRotation(0);
            // The cover starts at nothing so that the delayed tween can grow it. Being a child of
            // the figure, it is also scaled by the figure's own tween below.
            cover->SetLocalScale(0);
            engine::Tw::Scale(*cover, 1.0f, CoverGrowTime).SetDelay(CoverDelay);
            if (auto* rig = cover->Get<engine::Rig>()) {
                // The skin is chosen before Initialize, and the animation is set after it so that
                // the restart does not drop it.
                rig->SetSkin(skin);
                rig->Initialize(true);
                rig->SetAnimation(0, "idle", false);
            }
        }
        engine::Tw::Scale(node, 1.0f, CoverGrowTime).SetDelay(CoverDelay);
        // From here until the timer's callback clears it, this flag makes AppendFreePots leave the
        // pot out, so a later buff gathered through it goes to other pots.
        potRef->isBuffThermostat = true;
        // The figure holds the pot for totalTime of unpaused play, then plays its end and goes with the cover.
        anim->TimerTwinkleComplete(totalTime, [potRef] {
            if (potRef) potRef->isBuffThermostat = false;
        });
    });
}

void SpreadThermostat(const std::vector<BaseMachineTools*>& candidates, int targetCount,
                      const std::function<std::string(BaseMachineTools*)>& skinOf, const std::string& skillIcon,
                      float totalTime) {
    // Leaving early also keeps RandomBelow from being asked to draw from an empty range.
    if (candidates.empty()) return;
    if (targetCount == 1) {
        BaseMachineTools* pick = candidates[static_cast<size_t>(RandomBelow(static_cast<int>(candidates.size())))];
        ThermostatSingle(pick, skinOf(pick), skillIcon, totalTime);
        return;
    }
    // The list's order decides who is covered: a targetCount of 2 over three candidates takes the
    // first two. A targetCount of 5 covers all three once, and 0 covers none.
    for (int i = 0; i < targetCount && i < static_cast<int>(candidates.size()); ++i)
        ThermostatSingle(candidates[i], skinOf(candidates[i]), skillIcon, totalTime);
}

}  // namespace ladle::shopflows
