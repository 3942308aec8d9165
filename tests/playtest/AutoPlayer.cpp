#include "tests/playtest/AutoPlayer.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideItem.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/KitchenLevel.h"
#include "level_screens/BuyPropPanel.h"

#include <algorithm>
#include <set>
#include <vector>

namespace playtest {

namespace {

using Groups = std::set<int>;

constexpr int GuestWaiting = 2;  // GuestState::Wait

Groups ListGroups(const std::string& cell) {
    Groups out;
    if (auto list = ladle::ParseIntList(cell))
        for (int g : *list)
            if (g > 0) out.insert(g);
    return out;
}

/// Every group a finished dish holds: its container, its ingredients and its toppings.
Groups DishGroups(const ladle::FoodData& food) {
    Groups all = ListGroups(food.group_container);
    all.merge(ListGroups(food.ingredients_group1));
    all.merge(ListGroups(food.ingredients_group2));
    return all;
}

Groups PlateGroups(const ladle::BaseFoodPlate& plate) {
    Groups out;
    for (const ladle::ShopUpgradeData* row : plate.groupList)
        if (row) out.insert(row->group_id);
    return out;
}

bool Takeable(const ladle::BaseFoodPlate& plate) {
    return plate.matureType == ladle::MatureType::None || plate.matureType == ladle::MatureType::Mature;
}

struct Kitchen {
    ladle::KitchenLevel* shop = nullptr;         // a restaurant level or an event level
    std::vector<const ladle::FoodData*> wanted;  // one entry per unserved dish of every waiting customer
    std::vector<ladle::BaseFoodPlate*> plates;   // every live plate of the level
    std::vector<ladle::BaseMachineTools*> stations;
    std::vector<ladle::BaseMachineController*> groups;
};

Kitchen Look(engine::App& app) {
    Kitchen k;
    engine::SceneManager& scenes = app.Scenes();
    k.shop = scenes.FindOfType<ladle::KitchenLevel>();
    if (!k.shop) return k;
    if (auto* guests = scenes.FindOfType<ladle::GuestManager>()) {
        for (const auto& ref : guests->mOnlineGuest) {
            const ladle::GuestCtrl* guest = ref.Get();
            if (!guest || guest->mState != GuestWaiting || !guest->IsShowNeed) continue;
            for (int id : guest->mFoodList) {
                if (id < 0) continue;
                for (const ladle::FoodData* food : k.shop->Foods())
                    if (food->id == id) k.wanted.push_back(food);
            }
        }
    }
    for (ladle::BaseFoodPlate* plate : scenes.Current().FindAllOfType<ladle::BaseFoodPlate>())
        if (plate->IsActive()) k.plates.push_back(plate);
    for (ladle::BaseMachineTools* tools : scenes.Current().FindAllOfType<ladle::BaseMachineTools>())
        if (tools->IsActive() && tools->gradeData) k.stations.push_back(tools);
    for (ladle::BaseMachineController* group : scenes.Current().FindAllOfType<ladle::BaseMachineController>())
        if (group->IsActive() && group->Level > 0) k.groups.push_back(group);
    return k;
}

/// A plate that sits on a pot of a machine group (it must be moved before it can be finished).
ladle::BaseMachineTools* PotOf(const Kitchen& k, const ladle::BaseFoodPlate& plate) {
    for (ladle::BaseMachineController* group : k.groups)
        for (const auto& pot : group->MachineToolses)
            if (pot.Get() && plate.GetNode().Parent() == &pot->GetNode()) return pot.Get();
    return nullptr;
}

/// Where a plate is tapped: the plate itself, or the point it sits on when the point takes its taps.
engine::Node* TapTarget(ladle::BaseFoodPlate& plate) {
    engine::Node* parent = plate.GetNode().Parent();
    if (!plate.Get<engine::Button>() && parent && parent->Get<engine::Button>()) return parent;
    return &plate.GetNode();
}

std::optional<AutoTap> Serve(const Kitchen& k) {
    for (const ladle::FoodData* dish : k.wanted) {
        const Groups want = DishGroups(*dish);
        for (ladle::BaseFoodPlate* plate : k.plates)
            if (Takeable(*plate) && !PotOf(k, *plate) && PlateGroups(*plate) == want)
                return AutoTap{TapTarget(*plate), 1, "serve " + dish->foodname};
    }
    return std::nullopt;
}

/// A station that lays an item some timed machine makes (slices off a slicer) has one ready to lay: a takeable
/// plate holding only that item. Items no machine makes are always at hand.
bool ItemAtHand(const Kitchen& k, int group) {
    const bool machineMade = std::any_of(k.stations.begin(), k.stations.end(), [group](auto* s) {
        return s->imgTimeBack && s->gradeData->produceId == group;
    });
    return !machineMade || std::any_of(k.plates.begin(), k.plates.end(),
                                       [group](auto* p) { return Takeable(*p) && PlateGroups(*p) == Groups{group}; });
}

std::optional<AutoTap> Finish(const Kitchen& k) {
    // Add what a started dish still lacks from a station that gives it.
    for (const ladle::FoodData* dish : k.wanted) {
        const Groups want = DishGroups(*dish);
        for (ladle::BaseFoodPlate* plate : k.plates) {
            if (plate->matureType != ladle::MatureType::None || PotOf(k, *plate)) continue;
            const Groups have = PlateGroups(*plate);
            if (have.empty() || !std::includes(want.begin(), want.end(), have.begin(), have.end())) continue;
            // Toppings go on only once the dish's main ingredients are there.
            Groups main = ListGroups(dish->group_container);
            main.merge(ListGroups(dish->ingredients_group1));
            const bool mainDone = std::includes(have.begin(), have.end(), main.begin(), main.end());
            const Groups toppings = ListGroups(dish->ingredients_group2);
            for (ladle::BaseMachineTools* station : k.stations) {
                const int group = station->gradeData->group_id;
                if (!want.contains(group) || have.contains(group) || (toppings.contains(group) && !mainDone)) continue;
                if (!ItemAtHand(k, group)) continue;
                return AutoTap{&station->GetNode(), 1, "add to " + dish->foodname};
            }
        }
    }
    return std::nullopt;
}

/// The first ingredient of a dish: it starts a new plate of its own (bread onto the bread box).
bool StartsDish(const ladle::FoodData& dish, int group) {
    const Groups none;
    const auto list = ladle::ParseIntList(dish.ingredients_group1);
    return list && !list->empty() && list->front() == group && ListGroups(dish.group_container) == none;
}

/// What a cooked item turns into on the way to a dish (a duck sliced on a bench), or -1 when it goes as it is.
int BecomesItem(const Kitchen& k, int item) {
    for (const ladle::ShopUpgradeData* row : k.shop->UpgradeRows())
        if (row->group_id == item) return row->produceId > 0 && row->produceId != item ? row->produceId : -1;
    return -1;
}

/// A done pot item has somewhere to go: a free point when it starts its dish, else a waiting plate that lacks it.
bool CanTake(const Kitchen& k, const ladle::BaseFoodPlate& potPlate) {
    if (!potPlate.upgradeData) return true;
    const int item = potPlate.upgradeData->group_id;
    const int becomes = BecomesItem(k, item);
    for (const ladle::FoodData* dish : k.wanted) {
        const Groups want = DishGroups(*dish);
        if (!want.contains(item) && !want.contains(becomes)) continue;
        for (const auto& point : potPlate.points) {
            if (!point || !point->ActiveInHierarchy()) continue;
            ladle::BaseFoodPlate* plate = point->GetInChildren<ladle::BaseFoodPlate>();
            if (!plate) {
                if (StartsDish(*dish, item) || want.contains(becomes)) return true;
                continue;
            }
            const Groups have = PlateGroups(*plate);
            if (!have.contains(item) && std::includes(want.begin(), want.end(), have.begin(), have.end())) return true;
        }
    }
    return false;
}

/// A done pot item has a free place to go to, wanted or not.
bool HasRoom(const ladle::BaseFoodPlate& potPlate) {
    return std::any_of(potPlate.points.begin(), potPlate.points.end(), [](const auto& point) {
        return point && point->ActiveInHierarchy() && !point->template GetInChildren<ladle::BaseFoodPlate>();
    });
}

/// How many plates off the pots hold `group`, and how many wanted dishes need it.
std::pair<int, int> HeldAndWanted(const Kitchen& k, int group) {
    int held = 0;
    for (ladle::BaseFoodPlate* plate : k.plates)
        if (!PotOf(k, *plate) && PlateGroups(*plate).contains(group)) ++held;
    const int want = static_cast<int>(
        std::count_if(k.wanted.begin(), k.wanted.end(), [&](auto* dish) { return DishGroups(*dish).contains(group); }));
    return {held, want};
}

/// A plate station puts out the base a wanted dish is built on (a bun, a plate).
std::optional<AutoTap> StartBase(const Kitchen& k) {
    for (ladle::BaseMachineTools* station : k.stations) {
        const int base = station->gradeData->produceId;
        if (station->gradeData->type != 5 || base <= 0) continue;
        const auto [held, want] = HeldAndWanted(k, base);
        if (held >= want) continue;
        // An empty point that takes taps passes them to its station.
        for (const auto& point : station->points)
            if (point && point->ActiveInHierarchy() && !point->GetInChildren<ladle::BaseFoodPlate>())
                return AutoTap{point->Get<engine::Button>() ? point.Get() : &station->GetNode(), 1, "put out a base"};
    }
    return std::nullopt;
}

/// A machine that cooks by itself (it has its own timer) starts a batch of a wanted item it has room for.
std::optional<AutoTap> StartMachine(const Kitchen& k) {
    for (ladle::BaseMachineTools* station : k.stations) {
        const int item = station->gradeData->produceId;
        if (!station->imgTimeBack || item <= 0) continue;
        // A machine whose own batch burnt is emptied first.
        if (station->matureType == ladle::MatureType::Pasty)
            return AutoTap{&station->GetNode(), 2, "throw away a burnt batch"};
        if (station->matureType != ladle::MatureType::None && station->matureType != ladle::MatureType::Mature)
            continue;
        if (station->mBtn && !station->mBtn->Interactable()) continue;
        const auto [held, want] = HeldAndWanted(k, item);
        if (held >= want) continue;
        for (const auto& point : station->points)
            if (point && point->ActiveInHierarchy() && !point->GetInChildren<ladle::BaseFoodPlate>())
                return AutoTap{&station->GetNode(), 1, "start the machine"};
    }
    return std::nullopt;
}

/// A machine whose own batch burns (an oven): a burnt batch is thrown away, a done one is emptied onto its free
/// places before it burns.
std::optional<AutoTap> TendMachines(const Kitchen& k) {
    for (ladle::BaseMachineTools* station : k.stations) {
        if (!station->imgTimeBack) continue;
        if (station->matureType == ladle::MatureType::Pasty)
            return AutoTap{&station->GetNode(), 2, "throw away a burnt batch"};
        if (station->matureType != ladle::MatureType::Mature || station->burnUpSeconds <= 0) continue;
        for (const auto& point : station->points)
            if (point && point->ActiveInHierarchy() && !point->GetInChildren<ladle::BaseFoodPlate>())
                return AutoTap{&station->GetNode(), 1, "empty a done machine"};
    }
    return std::nullopt;
}

/// A cooked piece on its way to a dish off the pots (a roast duck being sliced on the bench, or its slices waiting
/// on the board), which a wanted dish will get without cooking another.
bool WaitingPiece(const ladle::BaseFoodPlate& plate, int group, int item) {
    if (plate.matureType == ladle::MatureType::Pasty || !plate.groupList.empty()) return false;
    if (plate.upgradeData && (plate.upgradeData->group_id == group || plate.upgradeData->group_id == item)) return true;
    engine::Node* place = plate.GetNode().Parent();
    auto* board = place ? place->Get<ladle::BaseMachineTools>() : nullptr;
    return board && board->gradeData && (board->gradeData->group_id == item || board->gradeData->produceId == item);
}

std::optional<AutoTap> Cook(const Kitchen& k) {
    Groups needed;
    for (const ladle::FoodData* dish : k.wanted)
        needed.merge(DishGroups(*dish));
    int cooking = 0;
    for (ladle::BaseFoodPlate* plate : k.plates) {
        ladle::BaseMachineTools* pot = PotOf(k, *plate);
        if (!pot) continue;
        if (plate->matureType == ladle::MatureType::Pasty) return AutoTap{&pot->GetNode(), 2, "throw away burnt food"};
        // Done food nobody waits for any more still comes off before it burns, where it has room.
        if (plate->matureType == ladle::MatureType::Mature && (CanTake(k, *plate) || HasRoom(*plate)))
            return AutoTap{&pot->GetNode(), 1, "take cooked food"};
        ++cooking;
    }
    for (ladle::BaseMachineController* group : k.groups) {
        // The group's item, or what it turns into on the way to its dishes.
        const int item = needed.contains(group->groupId) ? group->groupId : BecomesItem(k, group->groupId);
        if (!needed.contains(item)) continue;
        int onBoard = 0;
        for (ladle::BaseFoodPlate* plate : k.plates)
            if (!PotOf(k, *plate) && (PlateGroups(*plate).contains(item) || WaitingPiece(*plate, group->groupId, item)))
                ++onBoard;
        const int want = static_cast<int>(std::count_if(k.wanted.begin(), k.wanted.end(),
                                                        [&](auto* dish) { return DishGroups(*dish).contains(item); }));
        if (cooking + onBoard < want && group->GetUseMachineTools(group->checkFreeNum))
            return AutoTap{&group->GetNode(), 1, "start cooking"};
    }
    return std::nullopt;
}

/// A piece waiting on a board (a plate holding nothing yet, on a station's place) goes on when its station has a
/// place without a dish.
std::optional<AutoTap> CarryPiece(const Kitchen& k) {
    for (ladle::BaseFoodPlate* plate : k.plates) {
        if (plate->matureType != ladle::MatureType::None || !plate->groupList.empty() || PotOf(k, *plate)) continue;
        engine::Node* place = plate->GetNode().Parent();
        auto* station = place ? place->Get<ladle::BaseMachineTools>() : nullptr;
        if (!station || !station->gradeData || !place->Get<engine::Button>()) continue;
        for (const auto& point : station->points)
            if (point && point->ActiveInHierarchy() && !point->GetInChildren<ladle::BaseFoodPlate>())
                return AutoTap{place, 1, "carry a piece on"};
    }
    return std::nullopt;
}

/// The station whose place a plate sits on, or none.
ladle::BaseMachineTools* StationOf(const Kitchen& k, const ladle::BaseFoodPlate& plate) {
    for (ladle::BaseMachineTools* station : k.stations)
        for (const auto& point : station->points)
            if (point && plate.GetNode().Parent() == point.Get()) return station;
    return nullptr;
}

/// A dish nobody waiting can take (a wrong topping went on) that holds the last place of its station.
std::optional<AutoTap> ThrowAwaySpoilt(const Kitchen& k) {
    for (ladle::BaseFoodPlate* plate : k.plates) {
        if (!Takeable(*plate) || PotOf(k, *plate)) continue;
        const Groups have = PlateGroups(*plate);
        if (have.empty() || !std::all_of(have.begin(), have.end(), [&](int g) { return k.shop->CanDiscard(g); }))
            continue;
        const bool wanted = std::any_of(k.wanted.begin(), k.wanted.end(), [&](auto* dish) {
            const Groups want = DishGroups(*dish);
            return std::includes(want.begin(), want.end(), have.begin(), have.end());
        });
        ladle::BaseMachineTools* station = StationOf(k, *plate);
        if (wanted || !station) continue;
        const bool full = std::none_of(station->points.begin(), station->points.end(), [](const auto& point) {
            return point && point->ActiveInHierarchy() && !point->template GetInChildren<ladle::BaseFoodPlate>();
        });
        if (full) return AutoTap{TapTarget(*plate), 2, "throw away a dish nobody wants"};
    }
    return std::nullopt;
}

/// What the tutorial's step wants, once it is armed: a tap (or two) on its target when the hand points at it, or
/// a tap anywhere on its dim for a step that only talks.
std::optional<AutoTap> FollowTutorial(engine::App& app) {
    ladle::GuideItem* overlay = app.Scenes().FindOfType<ladle::GuideItem>();
    if (!overlay || !overlay->curGuide || !overlay->IsDone()) return std::nullopt;
    if (overlay->TapAnywhere()) {
        if (engine::Node* dim = overlay->GetNode().Find("MaskPanel")) return AutoTap{dim, 1, "read the tutorial"};
        return std::nullopt;
    }
    engine::Node* target = overlay->Target();
    engine::Node* hand = overlay->GetNode().Find("GuideHand");
    if (!target || !hand || !hand->ActiveInHierarchy()) return std::nullopt;
    return AutoTap{target, overlay->curGuide->is_finger == 2 ? 2 : 1, "follow the tutorial's hand"};
}

}  // namespace

std::optional<AutoTap> NextAutoTap(engine::App& app, bool tidies) {
    if (ladle::GuideManager::Instance().CheckGuideNode()) return FollowTutorial(app);
    const Kitchen k = Look(app);
    if (!k.shop || k.shop->IsPaused() || k.shop->IsSettled()) return std::nullopt;
    if (auto tap = Serve(k)) return tap;
    if (tidies)
        if (auto tap = ThrowAwaySpoilt(k)) return tap;
    if (auto tap = Finish(k)) return tap;
    if (auto tap = StartBase(k)) return tap;
    if (auto tap = CarryPiece(k)) return tap;
    if (auto tap = TendMachines(k)) return tap;
    if (auto tap = Cook(k)) return tap;
    return StartMachine(k);
}

std::optional<AutoTap> StrayTap(engine::App& app, const engine::Node* meant, std::uint64_t draw) {
    const Kitchen k = Look(app);
    if (!k.shop) return std::nullopt;
    std::vector<engine::Node*> places;
    for (ladle::BaseMachineTools* station : k.stations)
        places.push_back(&station->GetNode());
    for (ladle::BaseMachineController* group : k.groups)
        places.push_back(&group->GetNode());
    for (ladle::BaseFoodPlate* plate : k.plates)
        places.push_back(TapTarget(*plate));
    std::erase(places, meant);
    if (places.empty()) return std::nullopt;
    return AutoTap{places[draw % places.size()], 1, "tap the wrong place"};
}

bool AutoPlayFinished(engine::App& app) {
    auto* level = app.Scenes().FindOfType<ladle::KitchenLevel>();
    if (!level || (level->IsSettled() && level->IsPaused())) return true;
    // A broken special target stops play without settling: its hint gives way to the continue offer.
    const auto* offer = app.Scenes().FindOfType<ladle::BuyPropPanel>();
    const auto* eventOffer = app.Scenes().FindOfType<ladle::ActivityBuyPropPanel>();
    return (offer && offer->referenceType == ladle::ReferenceType::GameLose) ||
           (eventOffer && eventOffer->referenceType == ladle::ReferenceType::GameLose);
}

}  // namespace playtest
