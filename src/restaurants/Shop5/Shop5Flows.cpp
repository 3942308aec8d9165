/*
 * Sets up the stations of restaurant 5, finds the places their products go to, and shows a plate's
 * look, sound and knife as its state changes. Places are looked up by name from the kitchen root,
 * which can be reached from any node below it, so the functions need no driver. InitStation
 * prepares a station from its level and row; InitPlate then records a plate's parent, and
 * ShowPlateState uses that record to reach the bench around it. Sprites come from the upgrade
 * rows, so a new level changes the look without new code here.
 */
#include "restaurants/Shop5/Shop5Flows.h"

#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/KitchenLevel.h"

#include <algorithm>

namespace ladle::shop5 {

namespace {

/// The kitchen root: the nearest ancestor holding the work bench.
const engine::Node* KitchenRoot(const engine::Node& from) {
    return flows::KitchenRoot(from, "Duckworkbench");
}

// Null when there is no kitchen root above the node or no such place below it.
engine::Node* KitchenPlace(const engine::Node& from, const char* place) {
    const engine::Node* root = KitchenRoot(from);
    return root ? root->Find(place) : nullptr;
}

void ShowLook(engine::Image* image, const std::string& sprite) {
    // The text -1 in a row means no sprite: the image keeps what it shows.
    if (image && sprite != "-1") BaseFoodPlate::ShowSprite(*image, sprite);
}

/// Hides the places of `points` from index `shown` on; the shown ones get `sprite` (when it names one).
void ShowPlaces(const flows::Points& points, int shown, const std::string& sprite) {
    flows::ShowFirst(points, shown, [&](engine::Node& place) { ShowLook(place.Get<engine::Image>(), sprite); });
}

}  // namespace

namespace detail {

// Cucumber and plum sauce go on the duck plates, carrot and shallot on the noodle bowls, as
// InitStation's points show.
bool IsTopping(int group) {
    return group == Cucumber || group == PlumSauce || group == Carrot || group == Shallot;
}

BaseMachineTools* SlicingMachine(const engine::Node& from) {
    return Tools::Find<BaseMachineTools>(KitchenRoot(from), "RoastduckFinish");
}

}  // namespace detail

const shopflows::MachinePaths& Dressing::MachinePaths() {
    // The strings are matched against node names, so they must agree with the names InitStation
    // and ProductPoints look up, NoddlesCompose and RoastduckCompose included.
    static const shopflows::MachinePaths paths{
        "Sugarhawthorn/Hawthorn_raw",
        "Noodles/Noodles_raw",
        {"Drinks/Table", "Noodles_Finish", "Noodles_Finish/Point3", "Noodles_Finish/Point2", "Noodles_Finish/Point1",
         "NoddlesCompose", "RoastduckCompose", "RoastduckFinish", "Duckworkbench/Point1"}};
    return paths;
}

// Level 2 gives Shop5/ArtFood/chadian_2. The level is not checked here; InitStation asks for
// levels 1 to 3.
std::string TeaTableLook(int level) {
    return "Shop5/ArtFood/chadian_" + std::to_string(level);
}

flows::Points KitchenPoints(const engine::Node& from, const char* place) {
    return flows::NamedPoints(KitchenPlace(from, place), 3);
}

// A duck goes to the work bench to be cut and sliced duck to its finishing place. An item outside
// these four gets an empty list.
flows::Points ProductPoints(const engine::Node& from, int produceId) {
    const char* place = produceId == Duck         ? "Duckworkbench"
                        : produceId == SlicedDuck ? "RoastduckFinish"
                        : produceId == Hawthorn   ? "SugarhawthornCompose"
                        : produceId == Noodles    ? "Noodles_Finish"
                                                  : nullptr;
    return place ? KitchenPoints(from, place) : flows::Points{};
}

// The row's group wins over the station's own, which is the fallback while no row is bound.
int StationGroup(const BaseMachineTools& station) {
    return station.gradeData ? station.gradeData->group_id : station.groupId;
}

// Binds a station's points and shows its level's pictures. A locked station returns at once and is
// left untouched. The switch goes by the station's own groupId, not by StationGroup, and the types
// argument matters for the duck station alone, where it picks which picture to update.
void InitStation(BaseMachineTools& station, int types) {
    if (station.level < 1) return;
    engine::Node& node = station.GetNode();
    engine::Node* parent = node.Parent();
    const ShopUpgradeData* row = station.gradeData;
    const int number = row ? row->number : 0;
    const int level = station.level;
    switch (station.groupId) {
        case TeaTable: {
            station.preName = TeaPlate;
            // Cleared first, so a table with a level outside 1 to 3 ends up with no points instead
            // of old ones.
            station.points.clear();
            if (engine::Node* image = node.Find("Image")) {
                // The child count is just an upper bound for the pot numbers, and numbers without
                // a pot are skipped. Names start at 1 while the index starts at 0: at level 2,
                // Teapot_1 and Teapot_2 are shown and Teapot_3 is hidden.
                for (int i = 0; i < image->ChildCount(); ++i) {
                    engine::Node* pot = image->Find("Teapot_" + std::to_string(i + 1));
                    if (!pot) continue;
                    pot->SetActive(i < level);
                    if (row) ShowLook(pot->Get<engine::Image>(), row->img_idle);
                }
                if (level >= 1 && level <= 3) ShowLook(image->Get<engine::Image>(), TeaTableLook(level));
            }
            if (level >= 1 && level <= 3 && parent)
                station.points = flows::NamedPoints(parent->Find("EventClick"), level);
            // Comes after the plate name and the points are set, so the first drinks start with
            // both known.
            station.StartFirstDrinks();
            break;
        }
        case DuckPot:
            if (parent && row) ShowLook(parent->Get<engine::Image>(), row->img_idle);
            break;
        case Duck:
            station.points = KitchenPoints(node, "RoastduckCompose");
            // The same group is used in two ways: one shows the row's idle picture on the parent,
            // the other shows as many places as the row's number, with the food picture.
            if (types == StationShowsParent) {
                if (parent && row) ShowLook(Tools::Find<engine::Image>(parent, "Image"), row->img_idle);
            } else if (types == StationShowsPoints && row) {
                ShowPlaces(flows::NamedPoints(&node, 3), number, row->img_food);
            }
            break;
        case Cucumber:
        case PlumSauce:
            station.points = KitchenPoints(node, "RoastduckCompose");
            if (row) ShowLook(Tools::Find<engine::Image>(&node, "Image"), row->img_idle);
            break;
        case DuckPlates:
        case NoodleBowls:
            station.points = flows::NamedPoints(&node, 3);
            // With a number of 2 the third place is hidden but its entry stays in points, so code
            // that walks points has to look at whether a place is active.
            if (row) ShowPlaces(station.points, number, row->img_idle);
            break;
        case SugarPot:
            if (row) {
                ShowLook(station.Get<engine::Image>(), row->img_idle);
                if (engine::Node* stand = KitchenPlace(node, "SugarhawthornCompose")) {
                    if (auto* image = stand->Get<engine::Image>()) {
                        // The image is resized only when the sprite was really shown; otherwise it
                        // keeps its size.
                        if (BaseFoodPlate::ShowSprite(*image, row->img_FoodProcessing_2)) image->SetNativeSize();
                        image->SetRaycastTarget(true);
                    }
                    // The hawthorn stand opens places by the station's level, whereas the noodle
                    // board below opens them by the row's number.
                    flows::ShowFirst(flows::NamedPoints(stand, 3), level);
                }
            }
            // The pot cooks at a single point beside it, under the parent.
            station.points = flows::NamedPoints(parent, 1);
            break;
        case Hawthorn:
            station.points = flows::NamedPoints(&node, 3);
            break;
        case NoodlePot:
            if (row) {
                ShowLook(station.Get<engine::Image>(), row->img_idle);
                if (engine::Node* board = KitchenPlace(node, "Noodles_Finish")) {
                    ShowLook(board->Get<engine::Image>(), row->img_food);
                    flows::ShowFirst(flows::NamedPoints(board, 3), number);
                }
            }
            station.points = flows::NamedPoints(parent, 1);
            break;
        case Noodles:
            station.points = KitchenPoints(node, "NoddlesCompose");
            break;
        case Carrot:
        case Shallot:
            station.points = KitchenPoints(node, "NoddlesCompose");
            if (row) ShowLook(Tools::Find<engine::Image>(&node, "Image"), row->img_idle);
            break;
        default:
            break;
    }
    // Reached by every unlocked station, including groups the switch does not name.
    station.FollowPause();
}

// Returns the dishes that were already known before this call and are still active; new ones are
// remembered and come out on the next call. With A known and A and B on the stand, this call
// returns A and the next returns both. The first call therefore returns nothing.
std::vector<engine::Ref<BaseFoodPlate>> StandDishes::Take(BaseMachineTools& stand) {
    const auto gone = [](const engine::Ref<BaseFoodPlate>& dish) { return !dish || !dish->IsActive(); };
    // Dishes that are gone or switched off are forgotten, so one that is shown again after that
    // counts as new. A known dish that leaves the stand but stays active is kept.
    std::erase_if(seen_, gone);
    // The copy has to be taken before the scan below, or new dishes would be returned at once.
    std::vector<engine::Ref<BaseFoodPlate>> forward = seen_;
    for (BaseFoodPlate* dish : stand.GetNode().GetAllInChildren<BaseFoodPlate>()) {
        if (!dish->IsActive()) continue;
        const bool known = std::any_of(seen_.begin(), seen_.end(),
                                       [dish](const engine::Ref<BaseFoodPlate>& d) { return d.Get() == dish; });
        if (!known) seen_.emplace_back(dish);
    }
    return forward;
}

engine::Node* PlaceFromPool(const char* key, engine::Node& point) {
    engine::Node* object = PoolManager::Instance().GetObject(key);
    if (!object) return nullptr;
    // The parent is set before the scale, position and rotation, because those are relative to it;
    // resetting them removes what the pooled object kept from its last use. The caller must expect
    // null when the pool gives no object.
    object->SetParent(&point);
    object->SetActive(true);
    object->SetLocalScale(1);
    object->SetLocalPosition(engine::vec3{0, 0, 0});
    object->SetLocalRotation(0);
    return object;
}

void ShowCookingParts(engine::Node& object) {
    for (const char* part : {"TimerBack", "cookingEffect", "pastyEffect"})
        if (engine::Node* node = object.Find(part)) node->SetActive(true);
}

// Turns a cooked plate into a plain piece: no state, no effects or timer, and the source row's
// second processing picture. A plate without an imgFood child keeps its picture.
void ShowAsPiece(BaseFoodPlate& plate, const ShopUpgradeData& source) {
    plate.matureType = MatureType::None;
    for (const char* hidden : {"cookingEffect", "pastyEffect", "TimerBack"})
        if (engine::Node* part = plate.GetNode().Find(hidden)) part->SetActive(false);
    if (auto* image = plate.Find<engine::Image>("imgFood")) {
        plate.imgFood = image;
        if (BaseFoodPlate::ShowSprite(*image, source.img_FoodProcessing_2)) image->SetNativeSize();
    }
}

void InitPlate(BaseFoodPlate& plate, engine::Ref<engine::Node>& parent) {
    // ShowPlateState takes the bench from this record, not from the plate's current parent, so the
    // bench is still found after the plate has moved.
    parent = plate.GetNode().Parent();
    plate.burnUpSeconds = 0;
    plate.InitLook();
}

// Applies a state's picture, effects, sounds and knife. The result is true in one case: sliced
// duck has become ready on a plate whose station's row is the duck group. A plate without a row
// changes nothing and returns false.
bool ShowPlateState(BaseFoodPlate& plate, const engine::Ref<engine::Node>& parent, MatureType state) {
    const ShopUpgradeData* row = plate.upgradeData;
    if (!row) return false;
    engine::Node* bench = parent ? parent->Parent() : nullptr;
    const int item = row->group_id;
    KitchenLevel* kitchen = KitchenLevel::Current();
    SoundManager& sound = SoundManager::Instance();
    auto* knifeImage = bench ? bench->Find("Knife_img") : nullptr;
    auto* knife = Tools::FindOptional<engine::Rig>(bench, "Knife_anm");  // only the cutting benches have one
    engine::Image* food = plate.imgFood.Get();
    switch (state) {
        case MatureType::Production:
            plate.SetEffects(true, false);
            if (food && BaseFoodPlate::ShowSprite(*food, row->img_raw)) food->SetNativeSize();
            if (item == Tea) sound.PlayEffectSound("Shop1-3-DrinksMake");
            if (item == Noodles) sound.PlayEffectSound("Shop5_mian");
            if (item == Hawthorn || item == Duck) sound.PlayEffectSound("Shop3-Barbecuesausage");
            if (item == SlicedDuck) {
                // The still knife gives way to the moving one while the duck is cut; the Mature
                // case swaps them back.
                if (knifeImage) knifeImage->SetActive(false);
                if (knife) {
                    knife->GetNode().SetActive(true);
                    knife->Initialize(true);
                    knife->SetAnimation(0, "animation", true);
                }
            }
            return false;
        case MatureType::Mature:
            plate.SetEffects(false, false);
            if (food && BaseFoodPlate::ShowSprite(*food, row->img_cooked)) food->SetNativeSize();
            // Tea is left out, so a ready glass does not report to a running tutorial.
            if ((item == Hawthorn || item == Duck || item == SlicedDuck || item == Noodles) && kitchen &&
                kitchen->TutorialRunning())
                kitchen->FoodReadyInTutorial();
            // What follows clears up after cutting and concerns sliced duck alone.
            if (item != SlicedDuck) return false;
            if (knifeImage) knifeImage->SetActive(true);
            if (knife) {
                // The rig is reset and its track emptied before the node is hidden, so the looping
                // cut does not carry over to the next time it is shown.
                knife->Initialize(true);
                knife->SetEmptyAnimation(0, 0);
                knife->GetNode().SetActive(false);
            }
            if (plate.imgTimeBack) plate.imgTimeBack->GetNode().SetActive(false);
            return plate.machineTools && plate.machineTools->gradeData &&
                   plate.machineTools->gradeData->group_id == Duck;
        case MatureType::Pasty:
            if (food && BaseFoodPlate::ShowSprite(*food, row->img_burned)) food->SetNativeSize();
            plate.SetEffects(false, true);
            return false;
        default:
            return false;
    }
}

}  // namespace ladle::shop5
