#include "kitchen/KitchenLevel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/Tools.h"

namespace ladle {

KitchenLevel* KitchenLevel::Current() {
    return engine::app().Scenes().Current().FindOfType<KitchenLevel>(true);
}

const FoodData* KitchenLevel::DishOf(const std::vector<const ShopUpgradeData*>& rows) const {
    return Tools::IsFoodProducts(rows);
}

}  // namespace ladle
