#pragma once
// What customers, machines and plates ask of the level they are in. The restaurant driver (ShopManager) and the
// event-restaurant driver both answer it, so that one set of kitchen classes serves both sets of rules: where
// the two kitchens differ (which upgrade row a station reads, an ingredient's level, cooking and burning times,
// pause and settlement, what is reported), the kitchen classes ask here instead of branching.

#include "engine/core/Event.h"

#include "foundation/tables/GameData.h"

namespace ladle {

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

    /// A dish of the restaurant being played, by id; null when it has none.
    virtual const FoodData* FoodById(int id) const = 0;
    /// The player's level of an ingredient or container group here; 0 where levels do not apply.
    virtual int IngredientLevel(int group) const = 0;
    /// The row of one level of an upgrade group of this kitchen, or null.
    virtual const ShopUpgradeData* UpgradeRowOf(int group, int level) const = 0;
    /// Counts progress toward the level's targets: 1 coins, 2 dishes served, 3 thumbs-up.
    virtual void ReportProgress(int type, int num) = 0;
};

}  // namespace ladle
