#pragma once
// Restaurant 1, the bubble-tea and egg-bread café: a drink machine that keeps its cups filled, a roaster whose
// pots bake egg bread, a bread box the breads move to, and four topping tubs.
//
// The café's stations, roaster and plates are written once as class templates over their kitchen's bases and
// plate class, so that the restaurant (Shop1*) and its event twin (Activity1*) are the same café.

#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/common/KitchenFlows.h"
#include "restaurants/common/ShopRoutines.h"

#include <functional>

namespace ladle {

/// The upgrade groups of restaurant 1.
namespace shop1 {
constexpr int Drink = 21, Bread = 22, FirstTopping = 23, LastTopping = 26, DrinkMachine = 27, RoasterPot = 28,
              BreadBox = 29;
constexpr const char* RoasterPlate = "FoodPlateMake1";
constexpr const char* DrinkPlate = "DrinkDone1";
constexpr const char* BoxPlate = "BreadObj";
/// Children of a free pot (its rig and its "Prop") and of a free bread-box point (its "Prop").
constexpr int FreePot = 2, FreeBoxPoint = 1;
/// What a level driver of the café (the restaurant's or the event restaurant's) dresses and lists.
struct Dressing {
    /// The café's trash lid, open and closed, and its music.
    static constexpr const char* TrashOpen = "lajitonggaikai1";
    static constexpr const char* TrashClosed = "lajitonggaiguan1";
    static constexpr const char* Music = "Shop1_Bg";
    /// Where the café's roaster and stations sit under the kitchen: the drink machine, the four topping tubs and
    /// the bread box, in the driver's station order.
    static const shopflows::MachinePaths& MachinePaths();
    /// Where the waiters of automatic service appear, under the level root.
    static constexpr std::initializer_list<const char*> AutomaticPoints{"Automatic/point1", "Automatic/point2"};
    /// Appends the plates a customer can be served from a driver's stations (a restaurant's or an event
    /// restaurant's): the cups on the drink machine, then the breads on the bread box.
    template <class Driver>
    static void ListServable(Driver& shop) {
        shopflows::CollectServable(shop.allFoodDatas,
                                   {{shop.machineTools1.Get(), 1}, {shop.machineTools6.Get(), FreeBoxPoint + 1}});
    }
};

/// A done bread leaves its pot for a new plate on the first free bread-box point; false when every point is
/// taken.
using MoveBread = std::function<bool(BaseFoodPlate& roasterPlate)>;

/// A station's set-up by its group, after the base set-up: the drink machine's cup places, rig and first cups,
/// a pot's rig, the bread box's points and looks, a topping tub's points and look.
void InitStation(BaseMachineTools& station);
/// A tap on a station: a topping goes on the first bread that takes it, a done bread moves on, and a second
/// tap throws a burnt bread away.
void TapStation(BaseMachineTools& station, const MoveBread& moveBread);
/// A roaster's set-up after the base set-up: its pots shown by its level and started, and their free count.
/// The roaster's body at a level of its pots: as many lit trays as the level opens pots.
inline std::string RoasterBody(int level) {
    return "shop1/Roaster_" + std::to_string(level);
}
void InitRoaster(BaseMachineController& roaster, int level, int foodLevel);
/// A plate's points once it is made: a bread's are the bread-box points.
void PlateProduced(BaseFoodPlate& plate, int produceId);
/// A drink's or bread's picture, its machine's animation and sounds for the plate's state.
void ShowPlateState(BaseFoodPlate& plate, MatureType state);
/// Second chance: a burnt bread leaves its pot, which goes back to idle.
void ResetPlate(BaseFoodPlate& plate);
}  // namespace shop1

/// A station of restaurant 1 over the kitchen's station base: the drink machine, a roaster pot, the bread box or
/// a topping tub; its plates are of class Plate.
template <class Base, class Plate>
class Shop1StationOf : public Base {
public:
    void Init(int level, int foodLevel) override {
        Base::Init(level, foodLevel);
        shop1::InitStation(*this);
    }
    void OnClick() override {
        shop1::TapStation(*this, [this](BaseFoodPlate& roasterPlate) {
            const int bread = this->gradeData ? this->gradeData->produceId : shop1::Bread;
            if (!flows::MoveToNewPlate<Plate>(roasterPlate, shop1::FreeBoxPoint, shop1::BoxPlate, bread,
                                              this->foodLevel))
                return false;
            flows::PlayLoop(this->currentSkeleton, "idle");
            return true;
        });
    }
    /// A pot starts roasting a bread.
    void CreateFood() override { flows::StartPot<Plate>(*this, shop1::RoasterPlate); }
    /// The drink machine fills its empty drink points.
    void CreateFoodPlate() override { flows::FillWithProduction<Plate>(*this); }
};

/// The roaster over the kitchen's group base: a tap starts a bread on the first free unlocked pot.
template <class Base>
class Shop1RoasterOf : public Base {
public:
    void Init(int level, int foodLevel) override {
        Base::Init(level, foodLevel);
        shop1::InitRoaster(*this, level, foodLevel);
    }
    void OnClick() override { this->ClickWithSound(true); }

protected:
    void OnCreate() override { flows::CollectPots(*this); }
};

/// A drink, a roasting bread or a bread being topped on the box, over the kitchen's plate base.
template <class Base>
class Shop1PlateOf : public Base {
public:
    void Production(BaseMachineTools* machineTools, int produceId, int foodLevel) override {
        Base::Production(machineTools, produceId, foodLevel);
        shop1::PlateProduced(*this, produceId);
    }
    void SetFoodPlateState(MatureType state) override { shop1::ShowPlateState(*this, state); }
    void ResetFoodPlate() override { shop1::ResetPlate(*this); }
};

class Shop1FoodPlate final : public Shop1PlateOf<BaseFoodPlate> {};
class Shop1MachineTools final : public Shop1StationOf<BaseMachineTools, Shop1FoodPlate> {};
class Shop1MachineController final : public Shop1RoasterOf<BaseMachineController> {};

/// The four bread-box points of the kitchen `from` belongs to, "Point1" first (missing ones skipped).
std::vector<engine::Ref<engine::Node>> Shop1BreadBoxPoints(const engine::Node& from);

}  // namespace ladle
