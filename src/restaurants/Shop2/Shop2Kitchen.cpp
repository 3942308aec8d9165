/*
 * Gives the burger diner's stations, pans and plates their behaviour, chosen by upgrade group or
 * item number. InitStation binds points, clips and tap handlers; TapStation then acts on taps, and
 * StepStation advances the popcorn cart alone. A popcorn batch runs from TapPopcorn through
 * StepStation to FinishPopcorn, and the rig's completion handler from InitStation brings the cart
 * back to its idle clip. StationState carries what must survive between these calls: the bound
 * flags and the closing timer tween. Pan food gets its target row in PlateProduced, and a later
 * tap moves it there.
 */
#include "restaurants/Shop2/Shop2Kitchen.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/KitchenLevel.h"
#include "kitchen/ShopManager.h"
#include "restaurants/common/KitchenFlows.h"

namespace ladle {

namespace {

/// The kitchen root: the nearest ancestor holding the burger row.
const engine::Node* KitchenRoot(const engine::Node& from) {
    return flows::KitchenRoot(from, "Hamburger");
}

using flows::ShowIdleLook;

}  // namespace

// Climbs from the given node to the kitchen root before looking down for the row, so the node must
// already hang in the kitchen; with no such ancestor the list is empty.
std::vector<engine::Ref<engine::Node>> Shop2RowPoints(const engine::Node& from, const char* row) {
    const engine::Node* root = KitchenRoot(from);
    return root ? flows::NamedPoints(root->Find(row), 3) : std::vector<engine::Ref<engine::Node>>{};
}

// --- stations

namespace shop2 {

const shopflows::MachinePaths& Dressing::MachinePaths() {
    static const shopflows::MachinePaths paths{
        "Bacon/BaconObj",
        "ChickenChop/ChickenChopObj",
        {"Drinks/DrinksObj", "Hamburger/HamburgerObj", "Combination/PlateObj", "Salad", "Tomato", "Broccoli",
         "Popcorn/PopcornMachine", nullptr, nullptr}};
    return paths;
}

namespace {

// The grade row's group wins; groupId serves as the fallback for a station that has no grade data.
int Group(const BaseMachineTools& station) {
    return station.gradeData ? station.gradeData->group_id : station.groupId;
}

/// A tap on an empty serving point of a plate station reaches the station.
void ForwardEmptyPointTaps(BaseMachineTools& station, StationState& state) {
    // Without this flag a second InitStation would add another handler to the same buttons, and
    // one tap would reach the station twice.
    if (state.pointsBound) return;
    state.pointsBound = true;
    for (const engine::Ref<engine::Node>& point : station.points) {
        auto* button = point ? point->Get<engine::Button>() : nullptr;
        if (!button) continue;
        engine::Ref<engine::Node> where = point;
        button->onClick.Add(station, [&station, where] {
            // Whether the point is empty is checked at the tap, not when binding, because plates
            // come and go; a point that holds a plate does not pass its tap on.
            if (where && !where->GetInChildren<BaseFoodPlate>()) station.OnClick();
        });
    }
}

// Ends a batch. Setting Mature lets TapPopcorn accept the next tap, and fill is the station's
// CreateFoodPlate, which pauses the cart's effect sound before it puts popcorn on the points.
void FinishPopcorn(BaseMachineTools& station, StationState& state, const std::function<void()>& fill) {
    station.matureType = MatureType::Mature;
    SoundManager::Instance().PlayEffectSound("Shop2_CookingOver");
    if (station.imgTimeBack) {
        engine::Ref<engine::Node> back(&station.imgTimeBack->GetNode());
        // Kept in the state so that TapPopcorn can kill it: if a new batch starts while the frame
        // is still shrinking, this completion would hide the frame in the middle of that batch.
        state.timeBackCloseTween = &AnimTween::TimerBackDisappear(*back).OnComplete([back] {
            if (back) back->SetActive(false);
        });
    }
    // Played once, not looped, so that its completion reaches the handler bound in InitStation,
    // which returns the rig to idle.
    if (station.currentSkeleton && station.currentSkeleton->HasClip(state.animOk))
        station.currentSkeleton->SetAnimation(0, state.animOk, false);
    fill();
    station.makeTime = station.makeTimeMax;
}

void TapPopcorn(BaseMachineTools& station, StationState& state) {
    // A batch can start only from None, the state ResetStation leaves, or from Mature, the state
    // FinishPopcorn leaves. In any other state the tap does nothing here, so a batch under way is
    // not restarted.
    if (station.matureType != MatureType::None && station.matureType != MatureType::Mature) return;
    engine::Ref<engine::Button> button = station.mBtn;
    // The button stays off while the timer frame opens. Each way out of this function has to
    // switch it on again or the cart would stop taking taps: the early return does so at once, the
    // display tween when it completes.
    if (button) button->SetInteractable(false);
    SoundManager::Instance().PlayInterfaceSound("Shop2_ClickOtherAll");
    KitchenLevel* kitchen = KitchenLevel::Current();
    // With a quick cooker active the popping sound is skipped; with no current kitchen it is
    // played.
    if (!kitchen || !kitchen->QuickCooker()) station.PlayEffectSound("Shop2-Popcorn");
    flows::StartTimedMachine(station);
    flows::PlayLoop(station.currentSkeleton, state.animOperation);
    if (state.timeBackCloseTween) state.timeBackCloseTween->Kill();
    if (!station.imgTimeBack) {
        if (button) button->SetInteractable(true);
        return;
    }
    AnimTween::TimerBackDisplay(station.imgTimeBack->GetNode()).OnComplete([button] {
        if (button) button->SetInteractable(true);
    });
}

}  // namespace

void InitStation(BaseMachineTools& station, StationState& state) {
    KitchenLevel* kitchen = KitchenLevel::Current();
    engine::Node& node = station.GetNode();
    engine::Node* parent = node.Parent();
    const int level = station.level;
    switch (station.groupId) {
        case Salad:
            station.points = parent ? Shop2RowPoints(*parent, "Hamburger") : flows::Points{};
            break;
        case Tomato:
        case Broccoli:
            station.points = parent ? Shop2RowPoints(*parent, "Combination") : flows::Points{};
            break;
        case DrinkMachine:
            // At level 0 the fountain gets no points and no first drinks; the level check after
            // the switch then ends the set-up.
            if (level <= 0) break;
            station.preName = DrinkPlate;
            station.points = flows::DrinkPoints(parent, level);
            station.StartFirstDrinks();
            break;
        case PopcornMachine:
            station.preName = PopcornPlate;
            station.points = flows::NamedPoints(parent, 3);
            // The points and plate name above are set even for a cart at level 0; the timer, rig
            // and clips are only for one that has a level.
            if (level <= 0) return;
            station.imgTimeBack = Tools::Find<engine::Image>(&node, "TimerBack");
            station.imgTime = Tools::Find<engine::Image>(&node, "TimerBack/Timer");
            if (auto* rig = Tools::Find<engine::Rig>(&node, "PopcornAnim")) {
                station.currentSkeleton = rig;
                flows::UseRig(*rig, "PopcornAnim" + std::to_string(level));
                flows::PlayLoop(station.currentSkeleton, station.animIdle);
                // Binds once per station, as a repeated set-up would stack handlers. The lambda
                // holds station and state by reference; in Shop2StationOf both are parts of the
                // same object, so neither outlives the other.
                if (!state.animBound) {
                    state.animBound = true;
                    rig->Complete.Add(station, [&station, &state](const std::string& clip) {
                        // Reacts to the finishing clip alone, so the end of an idle or operation
                        // clip does not change the animation.
                        if (clip == state.animOk && station.currentSkeleton)
                            station.currentSkeleton->SetAnimation(0, station.animIdle, false);
                    });
                }
            }
            if (station.imgTimeBack) station.imgTimeBack->GetNode().SetActive(false);
            break;
        case BunBox:
        case PlateRack: {
            station.points = flows::NamedPoints(parent, 3);
            // Shows as many points as the station's number allows, from the first on: with 2,
            // points 0 and 1 are active and point 2 is hidden. At level 0 the count is 0 and all
            // of them are hidden.
            const int shown = level > 0 ? station.GetMachineToolsNumber() : 0;
            for (size_t i = 0; i < station.points.size(); ++i)
                if (station.points[i]) station.points[i]->SetActive(static_cast<int>(i) < shown);
            ForwardEmptyPointTaps(station, state);
            break;
        }
        default:
            break;
    }
    // From here on only stations with a level are handled: one at level 0 gets neither an idle
    // look nor FollowPause.
    if (level <= 0) return;
    const ShopUpgradeData* gradeData = station.gradeData;
    if (station.groupId == BunBox || station.groupId == PlateRack) {
        // The station shows the look of its item's level.
        const ShopUpgradeData* row =
            kitchen && gradeData ? kitchen->UpgradeRow(station.groupId, kitchen->GroupLevel(gradeData->produceId))
                                 : nullptr;
        ShowIdleLook(node.Get<engine::Image>(), row);
    } else {
        ShowIdleLook(node.Get<engine::Image>(), gradeData);
    }
    station.FollowPause();
}

// The other groups leave at once. The cart is finished in the very step for which StepTimedMachine
// returns true.
void StepStation(BaseMachineTools& station, StationState& state, float dt, const std::function<void()>& fill) {
    if (Group(station) != PopcornMachine) return;
    if (flows::StepTimedMachine(station, dt)) FinishPopcorn(station, state, fill);
}

// Works in two parts. The first acts by group; the second looks for pan food and runs for every
// group, so a topping or popcorn tap also passes through it and, with no pan plate found, ends in
// the general click sound.
void TapStation(BaseMachineTools& station, StationState& state, const PlaceBase& placeBase) {
    SoundManager& sound = SoundManager::Instance();
    const int group = Group(station);
    if (group == PopcornMachine) {
        TapPopcorn(station, state);
    } else if (group == BunBox || group == PlateRack) {
        placeBase();
    } else if (group == Salad || group == Tomato || group == Broccoli) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        // A free point has 1 child and a plate on it makes 2, so FreeComposePoint + 1 = 2 asks for
        // points where a plate is waiting.
        flows::OfferTopping(station.points, FreeComposePoint + 1, station.groupId, station.level);
    }
    BaseFoodPlate* plate = flows::ChildPlate(station, PotPlate);
    // Without grade data the item is -1, which equals neither Chop (3) nor Bacon (5), so nothing
    // is moved.
    const int item = station.gradeData ? station.gradeData->produceId : -1;
    KitchenLevel* kitchen = KitchenLevel::Current();
    if (plate && plate->matureType == MatureType::Mature && (item == Chop || item == Bacon)) {
        sound.PlayInterfaceSound("Shop2_ClickOtherAll");
        // One item moves a tap; with no plate taking it, it stays in the pan and can still burn.
        flows::MoveToPlate(*plate, FreeComposePoint + 1, item, station.foodLevel);
    } else if (!plate && (group == Griddle || group == Skillet) && kitchen && kitchen->TutorialRunning()) {
        // The tutorial points at the grill or the stove, and a tap on its empty pan ends that step too: the pan
        // passes the tap on, so that the food the next step waits for is cooking.
        engine::Node* parent = station.GetNode().Parent();
        if (auto* stove = parent ? parent->Get<BaseMachineController>() : nullptr) stove->OnClick();
    } else {
        sound.PlayInterfaceSound("Shop1_ClickIngredients");
    }
    // Only burnt food is dropped; a double tap on raw or done food throws nothing away here.
    if (plate && flows::IsDoubleTap(station) && plate->matureType == MatureType::Pasty) plate->DropLitter();
}

void ResetStation(BaseMachineTools& station) {
    flows::PlayLoop(station.currentSkeleton, station.animIdle);
    // None is one of the two states from which TapPopcorn accepts a tap, so a reset cart can start
    // a new batch.
    station.matureType = MatureType::None;
}

// --- the grill and the stove

void InitPans(BaseMachineController& group, int level, int foodLevel) {
    group.preName = PotPlate;
    group.checkFreeNum = FreePot;
    flows::InitPotRow(group, level, foodLevel);
    // The flat-top ("Bacon") and the stove take their level's trim, as their pans do.
    if (engine::Node* body = group.GetNode().Parent())
        flows::ShowLevelBody(body, body->Name() == "Bacon" ? "shop2/FlatTop" : "shop2/Stove", group.Level);
}

// --- plates

void PlateProduced(BaseFoodPlate& plate, int produceId) {
    // The search climbs from the plate itself, so the plate must be in the kitchen tree by now.
    // Items other than bacon and chops keep the points they had.
    if (produceId == Bacon) plate.points = Shop2RowPoints(plate.GetNode(), "Hamburger");
    if (produceId == Chop) plate.points = Shop2RowPoints(plate.GetNode(), "Combination");
}

void ShowPlateState(BaseFoodPlate& plate, MatureType state) {
    const ShopUpgradeData* row = plate.upgradeData;
    // Without an upgrade row there are no pictures to choose from, so the plate's look, effects
    // and sounds stay as they are.
    if (!row) return;
    const int item = row->group_id;
    KitchenLevel* kitchen = KitchenLevel::Current();
    engine::Image* imgFood = plate.imgFood.Get();
    switch (state) {
        case MatureType::Production:
            // The first flag is on only during production and the second only when burnt; Mature
            // switches both off, which ends the production effect.
            plate.SetEffects(true, false);
            if (imgFood) BaseFoodPlate::ShowSprite(*imgFood, row->img_raw);
            if (item == Chop || item == Bacon) SoundManager::Instance().PlayEffectSound("Shop1-2-MakeFood");
            if (item == Drink) SoundManager::Instance().PlayEffectSound("Shop2-DrinksMake");
            break;
        case MatureType::Mature:
            plate.SetEffects(false, false);
            if (imgFood) BaseFoodPlate::ShowSprite(*imgFood, row->img_cooked);
            // Only pan food reports to the tutorial; a filled cup or a popcorn batch reaching
            // Mature does not.
            if ((item == Chop || item == Bacon) && kitchen && kitchen->TutorialRunning())
                kitchen->FoodReadyInTutorial();
            break;
        case MatureType::Pasty:
            if (imgFood) BaseFoodPlate::ShowSprite(*imgFood, row->img_burned);
            plate.SetEffects(false, true);
            break;
        default:
            break;
    }
}

}  // namespace shop2

}  // namespace ladle
