#pragma once
// The level driver that the seven restaurants derive from: what their drivers do alike. The food queries that read
// the same in most kitchens are answered here (the timers of stations 2 to 9, the first pot group's fullness, the
// plates in both pot groups), and so is the immediate-completion skill, over the machines each restaurant names;
// the anti-burn buff's candidates are drawn here from a restaurant's lists. Each restaurant's driver overrides
// the rest of the kitchen driver's restaurant hooks itself (boosters, covers, the other food queries), since what
// they do differs from restaurant to restaurant.

#include "kitchen/ShopManager.h"
#include "restaurants/common/DressedDriver.h"
#include "restaurants/common/ShopRoutines.h"

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

namespace ladle {

class RestaurantDriver : public ShopManager {
public:
    /// One anti-burn buff on one pot or timed machine, under the cover `skinName`.
    void ThermostatSingle(BaseMachineTools* machineTools, const std::string& skinName, const std::string& skillIcon,
                          float totalTime) {
        shopflows::ThermostatSingle(machineTools, skinName, skillIcon, totalTime);
    }

    /// What the immediate-completion skill finishes here, in the order it takes them: the pot groups, then the
    /// restaurant's timed machines. The drink machine comes last in every kitchen.
    struct Finishable {
        std::vector<BaseMachineController*> groups;
        std::vector<BaseMachineTools*> timed;
    };
    /// Both pot groups by default; a restaurant with more names them.
    virtual Finishable FinishableMachines() const { return {{machineController1.Get(), machineController2.Get()}, {}}; }
    /// Whether the immediate-completion skill finds anything cooking.
    void CheckImmediateCompletion() override;
    /// Finishes up to `targetCount` cooking dishes at once, in the order of FinishableMachines.
    void BuffImmediateCompletion(const std::string& skillIcon, int targetCount) override;

    /// Some station from 2 to 9 shows a cooking timer.
    void GetHasTimeBackShow() override { ShowTimeBackOf({}); }
    /// The idle hint waits while the first pot group has no free pot.
    void GetMachineToolsPointIsFull() override;
    /// The plates in the pots of both pot groups.
    void GetFoodMatureDatas() override;

protected:
    /// The idle hint's timer flag from stations 2 to 9 and then the restaurant's own timed machines.
    void ShowTimeBackOf(std::initializer_list<BaseMachineTools*> ownStations);

    /// A driver whose anti-burn buff draws on three lists of candidates (collected by its own methods).
    template <class Driver>
    using CandidateList = void (Driver::*)(std::vector<BaseMachineTools*>&) const;

    /// Whether the three lists hold any candidate of the anti-burn buff.
    template <class Driver>
    bool AnyOfThree(CandidateList<Driver> one, CandidateList<Driver> two, CandidateList<Driver> three) const {
        const Driver& self = static_cast<const Driver&>(*this);
        std::vector<BaseMachineTools*> candidates;
        (self.*one)(candidates);
        (self.*two)(candidates);
        (self.*three)(candidates);
        return !candidates.empty();
    }

    /// Three orders of the three lists, by their places (0 to 2); one of them is drawn at each buff.
    using DrawnOrders = std::array<std::array<int, 3>, 3>;
    static constexpr DrawnOrders OneTwoThree{{{0, 1, 2}, {1, 0, 2}, {2, 1, 0}}};

    /// The anti-burn buff over the three lists, taken in one of the three drawn orders (by default 1-2-3, 2-1-3
    /// or 3-2-1), each machine under the cover the driver's GetSkinNameByMachineTools names.
    template <class Driver>
    void SpreadOverThree(CandidateList<Driver> one, CandidateList<Driver> two, CandidateList<Driver> three,
                         const std::string& skillIcon, int targetCount, float totalTime,
                         const DrawnOrders& orders = OneTwoThree) {
        Driver& self = static_cast<Driver&>(*this);
        const std::array<CandidateList<Driver>, 3> lists{one, two, three};
        std::vector<BaseMachineTools*> candidates;
        for (int place : orders[shopflows::RandomBelow(static_cast<int>(orders.size()))])
            (self.*lists[place])(candidates);
        shopflows::SpreadThermostat(
            candidates, targetCount,
            [&self](BaseMachineTools* machine) { return self.GetSkinNameByMachineTools(machine); }, skillIcon,
            totalTime);
    }
};

/// A restaurant's driver over its kitchen's dressing, which puts the trash lid and the music on when the driver is
/// created.
template <class Dressing>
class DressedRestaurant : public DressedDriver<RestaurantDriver, Dressing> {
protected:
    void OnCreate() override {
        RestaurantDriver::OnCreate();
        this->Dress();
    }
};

}  // namespace ladle
