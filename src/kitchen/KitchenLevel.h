#pragma once
// What customers, machines and plates ask of the level they are in. The restaurant driver (ShopManager) and the
// event-restaurant driver both answer it, so that one set of kitchen classes serves both sets of rules: where
// the two kitchens differ (which upgrade row a station reads, an ingredient's level, cooking and burning times,
// pause and settlement, what is reported), the kitchen classes ask here instead of branching.

#include "engine/core/Event.h"
#include "engine/core/Math.h"

#include "foundation/tables/GameData.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

struct Chapter;
struct ShopBgData;
class BaseFoodPlate;
class BaseMachineController;
class BaseMachineTools;

class KitchenLevel {
public:
    virtual ~KitchenLevel() = default;

    /// The level of the scene being played (a restaurant or an event restaurant), or null outside a level.
    static KitchenLevel* Current();

    virtual bool IsPaused() const = 0;
    virtual bool IsSettled() const = 0;
    /// Raised with true when play stops and false when it goes on; kitchen objects freeze their timers.
    virtual engine::Event<bool>& PauseEvent() = 0;

    /// The dishes of the restaurant being played.
    virtual const GameData::List<FoodData>& Foods() const = 0;
    /// Every upgrade row of the restaurant being played, in table order.
    virtual const GameData::List<ShopUpgradeData>& UpgradeRows() const = 0;

    // --- machines and plates
    /// The kitchen's upgrade row of a group at a level (logged and null when the table lacks it).
    virtual const ShopUpgradeData* UpgradeRow(int groupId, int level) const = 0;
    /// The level of the container rows a dish adds by itself when the ingredient of `addedLevel` lands: the
    /// player's level of the container group in a restaurant.
    virtual int IngredientLevel(int groupId, int addedLevel) const = 0;
    /// A machine's full cooking time from its own row.
    virtual float MachineTime(const ShopUpgradeData& row) const = 0;
    /// Seconds a plate started on a machine with this row cooks.
    virtual float CookingTime(const ShopUpgradeData& makerRow) const = 0;
    /// Seconds a done plate of `foodRow` made by `maker` waits before it burns; 0 when it does not burn now.
    virtual float BurnTime(const ShopUpgradeData& foodRow, const BaseMachineTools* maker) const = 0;
    /// The boosters and buffs that change cooking: fast cooker, thermostat, automatic service, double score.
    virtual bool QuickCooker() const = 0;
    virtual bool Thermostat() const = 0;
    virtual bool AutomaticService() const = 0;
    virtual bool DoubleScore() const = 0;
    /// A tutorial step is showing.
    virtual bool TutorialRunning() const = 0;
    /// The group's level-2 upgrade opens with the level being played: its machine sparkles as new.
    virtual bool IsNewGoods(int groupId) const = 0;
    /// A double tap may throw away a plate holding this group.
    virtual bool CanDiscard(int groupId) const = 0;
    /// Food burnt on a plate or machine at `where` (its point or its own node).
    virtual void FoodBurnt(engine::Node& where) = 0;
    /// The player threw food away in this level (a double tap on a plate).
    virtual void MarkDiscarded() = 0;
    /// Food was thrown away from `position` for `cost` coins.
    virtual void FoodDiscarded(int cost, engine::vec3 position) = 0;
    /// Offers a ready plate to the waiting customers; isPlayerSound says whether the tap sound is due.
    virtual void OfferFood(const std::vector<const ShopUpgradeData*>& rows, BaseFoodPlate* plate, bool& isPlayerSound,
                           bool automatic) = 0;
    /// Food awaited by a tutorial step became ready: the step lets the next tap through.
    virtual void FoodReadyInTutorial() = 0;
    /// A chef skill's figure at the HUD's skill icon, playing its flight, or null.
    virtual engine::Node* CreateSkillFigure(const std::string& skillIcon) = 0;
    /// A dish of the restaurant being played, by id; null when it has none.
    virtual const FoodData* FoodById(int id) const = 0;
    /// The player's level of an ingredient or container group here; 0 where levels do not apply.
    virtual int GroupLevel(int group) const = 0;
    /// Counts progress toward the level's targets: 1 coins, 2 dishes served, 3 thumbs-up.
    virtual void ReportProgress(int type, int num) = 0;

    // --- customers (the answers here are a plain level's; the two drivers give their own)
    /// The level's row, or null.
    virtual const Chapter* LevelChapter() const { return nullptr; }
    /// The restaurant's picture row (the customers' skins), or null.
    virtual const ShopBgData* PictureRow() const { return nullptr; }
    /// A holiday is running: customers wear its skin.
    virtual bool HolidayLook() const { return false; }
    /// Constraint `id` (101 no burnt food, 102 nothing thrown away, 103 no customer lost) is in force.
    virtual bool ConstraintInForce(int /*id*/) { return false; }
    /// A constraint broke: play pauses for its hint (failure 13, 14 or 15) around one or two world points.
    virtual void ConstraintBroken(int /*failureId*/, engine::vec3 /*point1*/, engine::vec3 /*point2*/) {}
    /// The HUD's count of customers still to come (`init` on the level's first count, which never settles).
    virtual void ShowCustomersLeft(int /*left*/, bool /*init*/) {}
    /// The HUD's node (flights and coin bursts end under it), or null.
    virtual engine::Node* HudNode() { return nullptr; }
    /// One more dish in the combo; the new count (0 without a combo).
    virtual int ComboTo() { return 0; }
    /// A served plate's machine makes a fresh one (the drink machine).
    virtual void RefillFood() {}
    /// Served dishes and thumbs count toward daily tasks and achievements here.
    virtual bool CountsTasks() const { return true; }
    /// A customer started waiting at its seat.
    virtual void CustomerWaiting() {}
    /// Serves the ready plates of these dishes to the customers who ordered them (automatic service).
    virtual void MatchWaitingFood(const std::vector<int>& /*wantFoods*/) {}
    /// The restaurant's dish made of exactly these ingredient rows, or null.
    virtual const FoodData* DishOf(const std::vector<const ShopUpgradeData*>& rows) const;

    // --- stations
    /// The group at that level is open in the level being played.
    virtual bool IsUnLock(int /*group*/, int /*level*/) const { return true; }
    /// The upgrade levels a station (pot group) or machine starts with, from the kitchen's rows and the group
    /// levels here; 0 and 0 when it is not open.
    void GetLevel(const BaseMachineController& target, int& level, int& foodLevel) const;
    void GetLevel(const BaseMachineTools& target, int& level, int& foodLevel) const;
};

}  // namespace ladle
