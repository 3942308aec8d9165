/*
 * Stations are bound to the places they serve and dishes are moved from pot to board. A machine
 * group collects its pots and starts the unlocked ones; each started station then finds its points
 * in the node tree. A pot's plate carries its own list of board points, so a tap on a done rice or
 * shrimp pot reads the dish's points, while soup uses the points of the pot. Whether a place is
 * free is told by its number of child nodes, so adding or removing children in the scene changes
 * the tap logic. Rice is the one dish tied to a lid animation, which also delays its
 * end-of-cooking effects.
 */
#include "restaurants/Shop6/Shop6Kitchen.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

namespace ladle {

namespace {

using flows::ShowIdleLook;

/// The three places of the kitchen's board `board`, found from the kitchen root `content`.
flows::Points BoardPoints(const engine::Node* content, const char* board) {
    return content ? flows::NamedPoints(content->Find(board), 3) : flows::Points{};
}

// A node without a button is skipped silently, so this can be used on points that may not be
// tappable.
void SetButton(engine::Node& node, bool interactable) {
    if (auto* button = node.Get<engine::Button>()) button->SetInteractable(interactable);
}

// The same six groups form the topping case in Shop6MachineTools::Init. A new topping box has to
// be added to both, or it gets points without reacting to taps, or the reverse.
bool IsTopping(int group) {
    switch (group) {
        case shop6::Cucumber:
        case shop6::Lobster:
        case shop6::Caviar:
        case shop6::Shallot:
        case shop6::Chili:
        case shop6::Okra:
            return true;
        default:
            return false;
    }
}

// Takes the pot's node, not the dish's. A dish hangs beside the lid under the same pot, so plates
// pass their parent here.
engine::Rig* LidOf(const engine::Node* pot) {
    return pot ? Tools::Find<engine::Rig>(pot, "PotLid") : nullptr;
}

// Both clips go on track 0 and neither loops: the second is queued behind the first. OpenLid
// relies on this, as it waits for the queued clip to complete.
void PlayThen(engine::Rig* rig, const char* first, const char* then) {
    if (!rig) return;
    rig->SetAnimation(0, first, false);
    rig->AddAnimation(0, then, false, 0);
}

/// A new board plate holding `produceId` on `point`, with its badge hidden; null when the pool gives none.
Shop6FoodPlate* NewBoardPlate(engine::Node& point, int produceId, int foodLevel) {
    Shop6FoodPlate* plate = flows::NewPooledPlate<Shop6FoodPlate>(shop6::BoardPlate, point);
    if (!plate) return nullptr;
    engine::Node& node = plate->GetNode();
    // The plate comes from a pool, so scale, position and rotation are set outright and it sits
    // exactly on the point whatever transform it had before.
    node.SetLocalScale(1);
    node.SetLocalPosition(engine::vec3{0, 0, 0});
    node.SetLocalRotation(0);
    plate->AddingAccessories(produceId, foodLevel, false);
    if (engine::Node* prop = node.Find("Prop")) prop->SetActive(false);
    return plate;
}

}  // namespace

// --- stations

const shopflows::MachinePaths& shop6::Dressing::MachinePaths() {
    // The place in the list decides which station the driver binds. Counting from 1,
    // "Drinks/DrinksObj" is station 1, "Rice_Compose" station 8 and "Soup_Compose" station 9, the
    // numbers ListServable and the level driver use. Inserting a name in the middle would shift
    // the later stations.
    static const shopflows::MachinePaths paths{"Rice/RiceObj",
                                               "Shrimp/ShrimpObj",
                                               {"Drinks/DrinksObj", "ChiliSauce", "Cucumber", "Shallot", "Lobster",
                                                "Okra", "Caviar", "Rice_Compose", "Soup_Compose"}};
    return paths;
}

// The base call comes first because the rest reads the members level and gradeData, not the
// arguments. A station at level 0 or below stops right after it: it gets no points, no picture and
// no pause handler.
void Shop6MachineTools::Init(int newLevel, int newFoodLevel) {
    BaseMachineTools::Init(newLevel, newFoodLevel);
    if (level <= 0) return;
    KitchenLevel* kitchen = KitchenLevel::Current();
    engine::Node* parent = GetNode().Parent();
    engine::Image* image = Get<engine::Image>();
    switch (groupId) {
        case shop6::SakeBar:
            preName = shop6::DrinkPlate;
            // The list is emptied before it is refilled, so a second Init does not enter the same
            // places twice. At level 2 the bar looks for Point1 and Point2; a point missing from
            // the scene is skipped.
            points.clear();
            if (parent)
                for (int i = 1; i <= std::max(1, level); ++i)
                    if (engine::Node* point = parent->Find("EventClick/Point" + std::to_string(i)))
                        points.emplace_back(point);
            ShowIdleLook(image, gradeData);
            // During a tutorial the bar is not filled here.
            if (!kitchen || !kitchen->TutorialRunning()) CreateFoodPlate();
            if (auto* shop = dynamic_cast<ShopManager*>(kitchen)) shop->SetStartDownTime(true);
            break;
        // Each started rice pot goes over the whole row, not just itself. Repeating this for the
        // next pot ends in the same state, and every started pot holds the lids of all visible
        // pots.
        case shop6::RicePot: {
            points = flows::NamedPoints(parent, 3);
            ShowIdleLook(image, gradeData);
            skeletonGraphicList.clear();
            for (size_t i = 0; i < points.size(); ++i) {
                engine::Node* point = points[i].Get();
                if (!point) continue;
                // i counts from 0 and level from 1. At level 2, pots 0 and 1 stay and pot 2 (2 + 1
                // > 2) loses its taps and is hidden, so its lid is never listed.
                if (static_cast<int>(i) + 1 > level) {
                    SetButton(*point, false);
                    point->SetActive(false);
                    continue;
                }
                if (engine::Rig* lid = LidOf(point)) {
                    lid->SetSkin("lv" + std::to_string(level));
                    lid->Initialize(true);
                    skeletonGraphicList.emplace_back(lid);
                }
            }
            break;
        }
        case shop6::Cucumber:
        case shop6::Lobster:
        case shop6::Caviar:
        case shop6::Shallot:
        case shop6::Chili:
        case shop6::Okra: {
            // Shallot goes with the soup, chili and okra go with the shrimp, and the remaining
            // three (cucumber, lobster, caviar) go on the rice. The choice fixes which places a
            // tap on the box can reach.
            const char* board = groupId == shop6::Shallot                             ? "Soup_Compose"
                                : (groupId == shop6::Chili || groupId == shop6::Okra) ? "Shrimp_Compose"
                                                                                      : "Rice_Compose";
            points = BoardPoints(parent, board);
            ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), gradeData);
            break;
        }
        case shop6::RiceBoard:
        case shop6::ShrimpBoard: {
            // A board's places are its own children, unlike those of a topping box, which lie
            // under a sibling. Without an upgrade row the count handed on is 0.
            points = flows::NamedPoints(&GetNode(), 3);
            flows::ShowFirst(points, gradeData ? gradeData->number : 0, [this](engine::Node& point) {
                ShowIdleLook(Tools::Find<engine::Image>(&point, "img"), gradeData);
            });
            break;
        }
        case shop6::SoupPot: {
            // A soup pot sits one level deeper than a topping box, so the kitchen root is its
            // grandparent. These points are the bowls PourSoup fills.
            const engine::Node* grand = parent ? parent->Parent() : nullptr;
            points = BoardPoints(grand, "Soup_Compose");
            ShowIdleLook(image, gradeData);
            break;
        }
        case shop6::Soup:
            points = flows::NamedPoints(&GetNode(), 3);
            break;
        case shop6::ShrimpWell:
            points = flows::NamedPoints(parent, 3);
            ShowIdleLook(image, gradeData);
            for (size_t i = 0; i < points.size(); ++i) {
                engine::Node* point = points[i].Get();
                // The wells follow the rice pots' rule: at level 1 the first well stays, and the
                // second and third are locked and hidden.
                if (!point || static_cast<int>(i) + 1 <= level) continue;
                SetButton(*point, false);
                point->SetActive(false);
            }
            break;
        default:
            break;
    }
    FollowLidPause();
}

// The flag lets a station subscribe once only. Init may run again, and without the flag every run
// would add another handler to the pause event.
void Shop6MachineTools::FollowLidPause() {
    if (pauseBound_) return;
    pauseBound_ = true;
    if (KitchenLevel* kitchen = KitchenLevel::Current())
        kitchen->PauseEvent().Add(*this, [this](bool paused) {
            // The list is read when the event fires, so lids collected by a later Init are covered
            // too. For stations other than rice pots the list is empty and the handler does
            // nothing.
            for (const engine::Ref<engine::Rig>& lid : skeletonGraphicList)
                if (lid) lid->SetTimeScale(paused ? 0.0f : 1.0f);
        });
}

// The pool name depends on the product: rice has a plate of its own, soup and shrimp share the
// other. Without an upgrade row or a plate from the pool, nothing starts cooking.
void Shop6MachineTools::CreateFood() {
    if (!gradeData) return;
    const bool rice = gradeData->produceId == shop6::Rice;
    engine::Node* lid = rice ? GetNode().Find("PotLid") : nullptr;
    Shop6FoodPlate* plate = flows::NewPooledPlate<Shop6FoodPlate>(rice ? shop6::RicePlate : shop6::PotPlate, GetNode());
    if (!plate) return;
    // The rice is drawn below the lid.
    if (lid) plate->GetNode().SetSiblingIndex(lid->SiblingIndex());
    // This comes after the plate has been hung under the pot, because the cooking state of rice
    // looks for the lid through the plate's parent.
    plate->Production(this, gradeData->produceId, foodLevel);
}

void Shop6MachineTools::CreateFoodPlate() {
    // The group in the upgrade row wins over groupId, which serves only while there is no row. For
    // any other group the call does nothing.
    if ((gradeData ? gradeData->group_id : groupId) == shop6::SakeBar) flows::FillWithProduction<Shop6FoodPlate>(*this);
}

void Shop6MachineTools::PourSoup(BaseFoodPlate& dish) {
    // The smaller of the two counts limits the loop, so a row that allows more bowls than the
    // scene holds cannot run past the list. With number 2 and three points, only the first two
    // bowls are looked at. No row means no bowls.
    const int count = gradeData ? std::min<int>(gradeData->number, static_cast<int>(points.size())) : 0;
    bool freeBowl = false, poured = false;
    for (int i = 0; i < count; ++i)
        if (engine::Node* bowl = Tools::GetTargetPoint(points[i].Get(), shop6::FreeBowl)) {
            freeBowl = true;
            // The call stands before poured on purpose: the other way round, || would stop
            // evaluating after the first success and the remaining free bowls would stay empty.
            poured = NewBoardPlate(*bowl, gradeData->produceId, foodLevel) || poured;
        }
    // With every bowl taken the soup is lost; with bowls free but no bowl plate to be had it stays in its pot.
    if (freeBowl && !poured) return;
    flows::ReleasePotPlate(dish);
}

// Walks the places stored in the dish by Production, not the pot's own points, and takes the first
// one that still has just the children of a free place.
bool Shop6MachineTools::PlateDish(BaseFoodPlate& dish) {
    for (const engine::Ref<engine::Node>& point : dish.points) {
        engine::Node* free = Tools::GetTargetPoint(point.Get(), shop6::FreeBoardPoint);
        if (!free) continue;
        Shop6FoodPlate* plate = NewBoardPlate(*free, gradeData->produceId, foodLevel);
        // Without a board plate to be had the dish stays in its pot.
        if (!plate) return false;
        // The dish's own badge sits where the board's mark landed.
        engine::Node* mark = free->Find("Prop/PropPrefab");
        engine::Node* prop = plate->GetNode().Find("Prop");
        // Only the position is copied, and only when both nodes exist; the plate's badge itself
        // was hidden by NewBoardPlate.
        if (mark && prop) prop->SetPosition(mark->Position());
        // The pot is emptied only now that the new plate exists, so a failed attempt above never
        // costs the player the dish.
        flows::ReleasePotPlate(dish);
        return true;
    }
    return false;
}

// Toppings are offered first, then the pot's dish is looked at. A tap on a pot with a dish counts
// towards a double tap whether or not the dish is burnt, since the tap test is made before the
// burnt test.
void Shop6MachineTools::OnClick() {
    SoundManager& sound = SoundManager::Instance();
    const int group = gradeData ? gradeData->group_id : groupId;
    if (IsTopping(group)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        // An occupied place has one child more than a free one, the plate itself: 2 + 1 = 3 on the
        // rice and tempura boards, 1 + 1 = 2 in a soup bowl.
        const int occupied = (group == shop6::Shallot ? shop6::FreeBowl : shop6::FreeBoardPoint) + 1;
        flows::OfferTopping(points, occupied, group, level);
    }
    BaseFoodPlate* dish = flows::ChildPlate(
        *this, groupId == shop6::SoupPot || groupId == shop6::ShrimpWell ? shop6::PotPlate : shop6::RicePlate);
    // With no dish, or a dish without a row, item becomes -1, which matches no group and keeps
    // done false.
    const int item = dish && dish->upgradeData ? dish->upgradeData->group_id : -1;
    const bool done = dish && dish->matureType == MatureType::Mature &&
                      (item == shop6::Rice || item == shop6::Soup || item == shop6::Shrimp);
    // Both states are read before the dish can be moved, because a moved dish is released from its
    // pot.
    const bool pasty = dish && dish->matureType == MatureType::Pasty;
    const bool pot = groupId == shop6::RicePot || groupId == shop6::SoupPot || groupId == shop6::ShrimpWell;
    if (pot && !dish) {
        // The pots cover most of their stove: a tap on an empty one is a tap on the stove.
        if (engine::Node* parent = GetNode().Parent())
            for (const auto& child : parent->Children())
                if (auto* stove = child->Get<BaseMachineController>()) {
                    // The first sibling with a machine controller gets the tap, and the return
                    // keeps the pot from adding its own click sound. If no sibling has one, the
                    // tap goes on as a tap on a pot that is not done.
                    stove->OnClick();
                    return;
                }
    }
    if (!done) {
        sound.PlayInterfaceSound("Shop1_ClickIngredients");
    } else {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        if (item == shop6::Soup)
            PourSoup(*dish);
        else
            PlateDish(*dish);  // with every place taken the dish stays in its pot
    }
    // A second tap in time on a pot holding a burnt dish throws the dish away.
    if (dish && flows::IsDoubleTap(*this) && pasty) dish->DropLitter();
}

void Shop6MachineTools::ResetFoodPlate() {
    BaseMachineTools::ResetFoodPlate();
    matureType = MatureType::None;
}

// --- the rice stove, the soup stove and the tempura fryer

void Shop6MachineController::OnCreate() {
    // The list is built once. Its order is that of the parent's children, and Init unlocks pots
    // from the front of it, so reordering them in the scene changes which pot is bought first.
    if (!MachineToolses.empty()) return;
    if (engine::Node* parent = GetNode().Parent())
        for (const auto& child : parent->Children())
            if (auto* pot = child->Get<BaseMachineTools>()) MachineToolses.emplace_back(pot);
}

// At level 0 or below the whole stove is hidden through its parent, yet the loop still runs and
// settles the state of each pot's button.
void Shop6MachineController::Init(int level, int foodLevel) {
    BaseMachineController::Init(level, foodLevel);
    if (level <= 0)
        if (engine::Node* parent = GetNode().Parent()) parent->SetActive(false);
    // The group's own area is the strip along the machine's front, clear of its pots; the machine's picture is
    // its child "Image".
    ShowIdleLook(Tools::Find<engine::Image>(&GetNode(), "Image"), Upgrade);
    preName = groupId == shop6::Rice ? shop6::RicePlate : shop6::PotPlate;
    const ShopUpgradeData* pots = GetMachineTools(groupId, level);
    // The number of usable pots comes from the pots' own upgrade row; without one it is 0 and
    // every pot is locked. With number 2, pots 0 and 1 are started and pot 2 is disabled.
    const int unlocked = pots ? pots->number : 0;
    for (size_t i = 0; i < MachineToolses.size(); ++i) {
        BaseMachineTools* pot = MachineToolses[i].Get();
        if (!pot) continue;
        auto* button = pot->Get<engine::Button>();
        // While the food itself is not owned, no pot is started and none takes taps, however many
        // the row would unlock.
        if (foodLevel == 0) {
            if (button) button->SetInteractable(false);
            continue;
        }
        if (static_cast<int>(i) < unlocked) {
            if (button) button->SetInteractable(true);
            pot->Init(level, foodLevel);
            continue;
        }
        if (button)
            button->SetInteractable(false);
        else
            engine::Log::Error("A pot of {} has no button", GetNode().Parent() ? GetNode().Parent()->Name() : "?");
        pot->SetEnabled(false);
    }
    checkFreeNum = groupId == shop6::Rice ? shop6::FreeRicePot : shop6::FreePot;
    // This runs after the loop because starting a rice pot re-initialises the lids of its row. The
    // empty pots then stand open until a dish closes its lid.
    if (groupId == shop6::Rice && foodLevel != 0)
        for (const engine::Ref<BaseMachineTools>& pot : GetUnlockingPot())
            if (engine::Rig* lid = pot ? LidOf(&pot->GetNode()) : nullptr) lid->SetAnimation(0, "open_idle", false);
}

// --- dishes

void Shop6FoodPlate::Production(BaseMachineTools* maker, int produceId, int level) {
    BaseFoodPlate::Production(maker, produceId, level);
    const char* board = produceId == shop6::Rice     ? "Content/Rice_Compose"
                        : produceId == shop6::Soup   ? "Content/Soup_Compose"
                        : produceId == shop6::Shrimp ? "Content/Shrimp_Compose"
                                                     : nullptr;
    // Sake has no board, so its plate keeps the points the base left it with. The rice, soup and
    // shrimp paths start at the level's own node, hence the "Content/" in front.
    if (!board) return;
    auto* shop = dynamic_cast<ShopManager*>(KitchenLevel::Current());
    if (shop) points = flows::NamedPoints(shop->GetNode().Find(board), 3);
}

// With a lid, the cooking effect ends and the tutorial is told only once the lid stands open.
// Without a lid the effects stop at once.
void Shop6FoodPlate::OpenLid() {
    engine::Rig* lid = LidOf(GetNode().Parent());
    if (!lid) {
        SetEffects(false, false);
        return;
    }
    PlayThen(lid, "open", "open_idle");
    engine::Ref<Shop6FoodPlate> self(this);
    // The steam goes on until the lid stands open.
    lid->Complete.Add(*this, [self](const std::string& clip) {
        // The event fires for the lid's other clips too, and the lid outlives the dish. The
        // handler therefore acts only for "open_idle", and only while this plate still exists and
        // is still done.
        if (clip != "open_idle" || !self || self->matureType != MatureType::Mature) return;
        self->SetEffects(false, false);
        KitchenLevel* kitchen = KitchenLevel::Current();
        if (kitchen && kitchen->TutorialRunning()) kitchen->FoodReadyInTutorial();
    });
}

void Shop6FoodPlate::SetFoodPlateState(MatureType state) {
    BaseFoodPlate::SetFoodPlateState(state);
    if (!upgradeData) return;
    const int item = upgradeData->group_id;
    KitchenLevel* kitchen = KitchenLevel::Current();
    SoundManager& sound = SoundManager::Instance();
    switch (state) {
        case MatureType::Production:
            // The first flag is the cooking effect, the second the burnt one: cooking sets (true,
            // false), burnt sets (false, true), and a done dish clears both.
            SetEffects(true, false);
            if (imgFood) ShowSprite(*imgFood, upgradeData->img_raw);
            if (item == shop6::Rice) PlayThen(LidOf(GetNode().Parent()), "close", "close_idle");
            if (item == shop6::Sake) sound.PlayEffectSound("Shop1-3-DrinksMake");
            if (item == shop6::Rice || item == shop6::Soup) sound.PlayEffectSound("Shop5_mian");
            if (item == shop6::Shrimp) sound.PlayEffectSound("Shop3-Barbecuesausage");
            break;
        case MatureType::Mature:
            if (imgFood) ShowSprite(*imgFood, upgradeData->img_cooked);
            // Leaves before the effects are cleared below, because OpenLid does that itself when
            // the lid is open. It also reports rice to the tutorial, which is why the check
            // further down names only soup and shrimp.
            if (item == shop6::Rice && machineTools) {
                OpenLid();
                break;
            }
            SetEffects(false, false);
            if ((item == shop6::Soup || item == shop6::Shrimp) && kitchen && kitchen->TutorialRunning())
                kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            if (imgFood) ShowSprite(*imgFood, upgradeData->img_burned);
            SetEffects(false, true);
            break;
        default:
            break;
    }
}

}  // namespace ladle
