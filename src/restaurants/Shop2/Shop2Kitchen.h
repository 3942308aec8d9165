#pragma once
// Restaurant 2, the burger diner: two plate stations put empty buns and plates on their points, a grill and a
// stove cook bacon and chicken chops in their pans, a tap on a done pan puts its item on the first waiting plate
// of its row, three topping inserts add salad, tomato and broccoli, a popcorn cart pops batches on its own clock
// and a soda fountain keeps its cups filled. The shared flows (restaurants/common/KitchenFlows.h) do the work;
// these classes say which groups, points and sounds are the diner's.

#include "engine/animation/Tween.h"
#include "foundation/services/SoundManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenBases.h"
#include "restaurants/common/KitchenFlows.h"
#include "restaurants/common/ShopRoutines.h"

#include <functional>
#include <string>

namespace ladle {

/// The upgrade groups of restaurant 2.
namespace shop2 {
constexpr int Drink = 1, Bun = 2, Chop = 3, ComboPlate = 4, Bacon = 5, Salad = 6, Tomato = 7, Broccoli = 8, Popcorn = 9,
              DrinkMachine = 10, Griddle = 11, Skillet = 12, PopcornMachine = 13, BunBox = 14, PlateRack = 15;
constexpr const char* PotPlate = "FoodPlateMake2";
constexpr const char* DrinkPlate = "DrinkDone2";
constexpr const char* PopcornPlate = "Popcorn";
constexpr const char* BasePlate = "FoodPlate2";
/// Children of a free burger or combination point (its "Prop"); a plate on it makes one more.
constexpr int FreeComposePoint = 1;
/// Children of a free pan (its "Prop").
constexpr int FreePot = 1;
/// What a level driver of the diner (the restaurant's or the event restaurant's) dresses and lists.
struct Dressing {
    /// The diner's trash lid, open and closed, and its music.
    static constexpr const char* TrashOpen = "lajitonggaikai2";
    static constexpr const char* TrashClosed = "lajitonggaiguan2";
    static constexpr const char* Music = "Shop2_Bg";
    /// Where the diner's grill, stove and stations sit under the kitchen, in the driver's group and station order.
    static const shopflows::MachinePaths& MachinePaths();
    /// Where the waiters of automatic service appear, under the level root.
    static constexpr std::initializer_list<const char*> AutomaticPoints{"Automatic/point1", "Automatic/point2",
                                                                        "Automatic/point3"};
    /// Appends the plates a customer can be served from a driver's stations (a restaurant's or an event
    /// restaurant's): the cups, the burgers, the combination plates, then the popcorn.
    template <class Driver>
    static void ListServable(Driver& shop) {
        shopflows::CollectServable(shop.allFoodDatas, {{shop.machineTools1.Get(), 1},
                                                       {shop.machineTools2.Get(), FreeComposePoint + 1},
                                                       {shop.machineTools3.Get(), FreeComposePoint + 1},
                                                       {shop.machineTools7.Get(), 1}});
    }
};
}  // namespace shop2

namespace shop2 {

/// What a station of restaurant 2 keeps beside the base station: the popcorn cart's clips and timer tween, and
/// whether its handlers are bound.
struct StationState {
    /// Played once when the cart finishes a batch, and looped while it pops.
    std::string animOk = "ok";
    std::string animOperation = "operation";
    /// The cart's timer frame shrinking away.
    engine::Ref<engine::Tween> timeBackCloseTween;
    bool animBound = false;
    bool pointsBound = false;
};

/// Puts one new base plate holding a plate station's item on its first free point that takes it.
using PlaceBase = std::function<void()>;

/// A station's set-up by its group, after the base set-up.
void InitStation(BaseMachineTools& station, StationState& state);
/// The popcorn cart's own clock, one fixed step; it fills its points with `fill` when a batch is done.
void StepStation(BaseMachineTools& station, StationState& state, float dt, const std::function<void()>& fill);
/// A tap: the popcorn cart starts a batch, a plate station places a base, a topping insert adds its item, a
/// done pan puts its item on a waiting plate, and a second tap throws burnt food away.
void TapStation(BaseMachineTools& station, StationState& state, const PlaceBase& placeBase);
/// Second chance: the machine goes back to idle.
void ResetStation(BaseMachineTools& station);
/// The pans of the grill or stove: their free count, shown by level and started.
void InitPans(BaseMachineController& group, int level, int foodLevel);
/// A plate's points once it is made: bacon goes to the burger row, chops to the combination row.
void PlateProduced(BaseFoodPlate& plate, int produceId);
/// The plate's picture, effects and sounds for its state.
void ShowPlateState(BaseFoodPlate& plate, MatureType state);

}  // namespace shop2

/// A station of restaurant 2 over the kitchen's station base: the soda fountain, a pan of the grill or the stove,
/// a topping insert, the popcorn cart or a plate station; its plates are of class Plate.
template <class Base, class Plate>
class Shop2StationOf : public Base, public shop2::StationState {
public:
    void Init(int level, int foodLevel) override {
        Base::Init(level, foodLevel);
        shop2::InitStation(*this, *this);
    }
    /// The popcorn cart's own clock.
    void FixedStep() override {
        shop2::StepStation(*this, *this, this->stepTime, [this] { CreateFoodPlate(); });
    }
    void OnClick() override {
        shop2::TapStation(*this, *this, [this] {
            SoundManager& sound = SoundManager::Instance();
            flows::PlaceBasePlate<Plate>(*this, shop2::FreeComposePoint, shop2::BasePlate,
                                         [&sound] { sound.PlayInterfaceSound("Shop2_BoxAppear"); });
        });
    }
    /// A pan starts cooking its item.
    void CreateFood() override { flows::StartPot<Plate>(*this, shop2::PotPlate); }
    /// The soda fountain fills its empty cups; the popcorn cart puts a finished batch on its free points.
    void CreateFoodPlate() override {
        const int group = this->gradeData ? this->gradeData->group_id : this->groupId;
        if (group == shop2::PopcornMachine) {
            this->PauseEffectSound();
            flows::FillWithItem<Plate>(*this);
        } else if (group == shop2::DrinkMachine) {
            flows::FillWithProduction<Plate>(*this);
        }
    }
    /// Second chance: the machine goes back to idle.
    void ResetFoodPlate() override {
        Base::ResetFoodPlate();
        shop2::ResetStation(*this);
    }
};

/// The grill (bacon for burgers) or the stove (chicken chops for combination plates) over the kitchen's group
/// base: a tap starts the first free unlocked pan.
template <class Base>
class Shop2PansOf : public PotRowGroupOf<Base> {
public:
    void Init(int level, int foodLevel) override {
        PotRowGroupOf<Base>::Init(level, foodLevel);
        shop2::InitPans(*this, level, foodLevel);
    }
};

/// A cup of soda, an item in a pan, popcorn, or a burger or combination plate being put together, over the
/// kitchen's plate base.
template <class Base>
class Shop2PlateOf : public RestaurantPlateOf<Base> {
public:
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override {
        RestaurantPlateOf<Base>::Production(machineTools, produceId, foodLevel);
        shop2::PlateProduced(*this, produceId);
    }
    void SetFoodPlateState(MatureType state) override {
        RestaurantPlateOf<Base>::SetFoodPlateState(state);
        shop2::ShowPlateState(*this, state);
    }
};

class Shop2FoodPlate final : public Shop2PlateOf<BaseFoodPlate> {};
class Shop2MachineTools final : public Shop2StationOf<BaseMachineTools, Shop2FoodPlate> {};
class Shop2MachineController final : public Shop2PansOf<BaseMachineController> {};

/// The three points of the kitchen's "Hamburger" or "Combination" row, "Point1" first.
std::vector<engine::Ref<engine::Node>> Shop2RowPoints(const engine::Node& from, const char* row);

}  // namespace ladle
