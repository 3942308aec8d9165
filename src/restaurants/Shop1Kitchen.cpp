/*
 * Holds the café's rules as free functions over the base station, roaster and plate types; the
 * class templates call them from their overrides. The set-up functions run after the base set-up
 * and turn a level and its upgrade row into points, rigs and pictures. From then on a plate's
 * state leads: ShowPlateState turns it into picture, sound and animation, and TapStation reads it
 * to move a done bread or throw out a burnt one. Plates animate their machine through the
 * station's currentSkeleton, which InitStation sets.
 */
#include "restaurants/Shop1Kitchen.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

namespace ladle {

namespace {

/// The kitchen root: the nearest ancestor holding the bread box.
const engine::Node* KitchenRoot(const engine::Node& from) {
    return flows::KitchenRoot(from, "BreadBox");
}

using flows::PlayLoop;

}  // namespace

// The list closes up over a missing point, so an index is not a point number: without "Point2",
// index 1 holds "Point3". It is empty when no kitchen root is found.
std::vector<engine::Ref<engine::Node>> Shop1BreadBoxPoints(const engine::Node& from) {
    std::vector<engine::Ref<engine::Node>> out;
    const engine::Node* root = KitchenRoot(from);
    if (!root) return out;
    for (int i = 1; i <= 4; ++i)
        if (engine::Node* point = root->Find("BreadBox/Point" + std::to_string(i))) out.emplace_back(point);
    return out;
}

// --- stations

namespace shop1 {

// Built on the first call and kept for the whole run, so the returned reference stays valid. The
// order matters: the drink machine is first and the bread box sixth, matching machineTools1 and
// machineTools6 in ListServable.
const shopflows::MachinePaths& Dressing::MachinePaths() {
    static const shopflows::MachinePaths paths{"Roaster/BigEggBread",
                                               nullptr,
                                               {"BubbleMachine/DrinksObj", "Strawberry", "StrawberryJam", "Cream",
                                                "Chocolates", "BreadBox", nullptr, nullptr, nullptr}};
    return paths;
}

void InitStation(BaseMachineTools& station) {
    const int level = station.level;
    // A station at level 0 or below is left untouched, which also keeps a topping tub hidden.
    if (level <= 0) return;
    const ShopUpgradeData* gradeData = station.gradeData;
    // The upgrade row's group takes precedence; the station's own groupId serves only when there
    // is no row.
    const int group = gradeData ? gradeData->group_id : station.groupId;
    engine::Node& node = station.GetNode();
    if (group == DrinkMachine) {
        // Plate name, points and rig must all be in place before StartFirstDrinks below, because
        // the first cups are made with them.
        station.preName = DrinkPlate;
        station.points = flows::DrinkPoints(node.Parent(), level);
        if (auto* rig = node.Get<engine::Rig>()) {
            station.currentSkeleton = rig;
            flows::UseRig(*rig, "BubbleMachine" + std::to_string(level));
        }
        station.StartFirstDrinks();
    } else if (group == RoasterPot) {
        if (auto* rig = Tools::Find<engine::Rig>(&node, "RoasterAnim")) {
            station.currentSkeleton = rig;
            // The level picks the rig by name, so a pot at level 2 uses "RoasterAnim2".
            flows::UseRig(*rig, "RoasterAnim" + std::to_string(level));
            PlayLoop(station.currentSkeleton, "idle");
        }
    } else if (group == BreadBox) {
        // Cleared because the loop appends; a second set-up would otherwise leave eight entries.
        station.points.clear();
        const int shown = gradeData ? gradeData->number : 0;
        for (int i = 1; i <= 4; ++i) {
            engine::Node* point = node.Find("Point" + std::to_string(i));
            // A missing point is stored as null, so here index i - 1 always belongs to "Point" i,
            // unlike in Shop1BreadBoxPoints. With a number of 2, points 1 and 2 are shown and 3
            // and 4 hidden; without a row all are hidden.
            station.points.emplace_back(point);
            if (!point) continue;
            point->SetActive(i <= shown);
            // An img_idle of "-1" means no picture, and the point keeps the one it has.
            if (auto* image = point->Get<engine::Image>(); image && gradeData && gradeData->img_idle != "-1") {
                BaseFoodPlate::ShowSprite(*image, gradeData->img_idle);
                image->SetNativeSize();
            }
        }
    } else if (group >= FirstTopping && group <= LastTopping) {
        // The tubs wait hidden in the layout until their level opens them.
        node.SetActive(true);
        // A tub works on the breads, so its points are those of the bread box; TapStation offers
        // the topping there.
        station.points = Shop1BreadBoxPoints(node);
        if (auto* image = Tools::Find<engine::Image>(&node, "Image");
            image && gradeData && gradeData->img_idle != "-1") {
            BaseFoodPlate::ShowSprite(*image, gradeData->img_idle);
            image->SetNativeSize();
        }
    }
    station.FollowPause();
}

void TapStation(BaseMachineTools& station, const MoveBread& moveBread) {
    KitchenLevel* kitchen = KitchenLevel::Current();
    // Taps do nothing without a running kitchen or once the level is settled.
    if (!kitchen || kitchen->IsSettled()) return;
    const int group = station.gradeData ? station.gradeData->group_id : station.groupId;
    if (group >= FirstTopping && group <= LastTopping) {
        SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
        // A free box point has one child, its "Prop", so a count of 2 stands for a point with a
        // bread on it.
        flows::OfferTopping(station.points, FreeBoxPoint + 1, station.groupId, station.level);
    }
    BaseFoodPlate* plate = flows::ChildPlate(station, RoasterPlate);
    if (!plate) {
        SoundManager::Instance().PlayInterfaceSound("Shop1_ClickIngredients");
        return;
    }
    // A plate without an upgrade row does not count as bread, so it makes no cooker sound and is
    // not moved.
    const bool bread = plate->upgradeData && plate->upgradeData->group_id == Bread;
    if (bread) SoundManager::Instance().PlayInterfaceSound("Shop1_ClickCooker");
    // The result is not needed: when the box is full the bread stays in its pot, and a later tap
    // tries again.
    if (bread && plate->matureType == MatureType::Mature) moveBread(*plate);
    // Every tap on a pot holding a plate counts towards a double tap, a moved bread's too.
    if (!flows::IsDoubleTap(station)) return;
    // Reached only on a double tap, so a single tap never throws a bread away.
    if (plate->matureType == MatureType::Pasty) {
        PlayLoop(station.currentSkeleton, "idle");
        plate->DropLitter();
    }
}

// --- the roaster

void InitRoaster(BaseMachineController& roaster, int level, int foodLevel) {
    roaster.preName = RoasterPlate;
    // The roaster's body shows a lit tray for each pot the level opens and a cover over each place still shut.
    if (level > 0)
        if (engine::Node* body = roaster.GetNode().Parent())
            if (auto* image = body->Get<engine::Image>()) BaseFoodPlate::ShowSprite(*image, RoasterBody(level));
    flows::InitPotRow(roaster, level, foodLevel);
    // A pot with just its rig and "Prop" has 2 children and counts as free; a plate on it makes 3.
    roaster.checkFreeNum = FreePot;
}

// --- plates

void PlateProduced(BaseFoodPlate& plate, int produceId) {
    // A bread needs the box points as the places it can move to; for other products the points
    // from the base set-up stay.
    if (produceId == Bread) plate.points = Shop1BreadBoxPoints(plate.GetNode());
}

void ShowPlateState(BaseFoodPlate& plate, MatureType state) {
    const ShopUpgradeData* row = plate.upgradeData;
    if (!row) return;
    const int group = row->group_id;
    if (group != Drink && group != Bread) return;
    // A plate can be without a station, and then the rig is null while the picture still changes.
    const engine::Ref<engine::Rig> rig = plate.machineTools ? plate.machineTools->currentSkeleton : nullptr;
    KitchenLevel* kitchen = KitchenLevel::Current();
    auto* image = plate.Find<engine::Image>("imgFood");
    switch (state) {
        case MatureType::Production:
            if (image) BaseFoodPlate::ShowSprite(*image, row->img_raw);
            if (group == Drink) {
                PlayLoop(rig, "idle2");
                SoundManager::Instance().PlayEffectSound("Shop1-3-DrinksMake");
            } else {
                SoundManager::Instance().PlayEffectSound("Shop1-2-MakeFood");
                PlayLoop(rig, "kao1");
            }
            break;
        case MatureType::Mature:
            if (image) BaseFoodPlate::ShowSprite(*image, row->img_cooked);
            if (group == Drink) {
                PlayLoop(rig, "idle");
            } else {
                engine::Node& node = plate.GetNode();
                // Starts at 1, so a done bread keeps its first child and hides the others.
                for (int i = 1; i < node.ChildCount(); ++i)
                    node.Child(i).SetActive(false);
                PlayLoop(rig, "kao2");
            }
            // Done drinks and done breads both report here, but only while a tutorial is running.
            if (kitchen && kitchen->TutorialRunning()) kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            // Only bread has a burnt look; a drink in this state keeps its picture and animation.
            if (group == Bread) {
                if (image) BaseFoodPlate::ShowSprite(*image, row->img_burned);
                PlayLoop(rig, "kao3");
            }
            break;
        default:
            break;
    }
}

void ResetPlate(BaseFoodPlate& plate) {
    // The pot is reached through the plate, so it goes back to idle before RemoveBurnt takes the
    // plate's bread away.
    if (plate.machineTools) PlayLoop(plate.machineTools->currentSkeleton, "idle");
    plate.RemoveBurnt();
}

}  // namespace shop1

}  // namespace ladle
