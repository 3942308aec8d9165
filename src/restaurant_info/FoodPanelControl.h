#pragma once
// The upgrade list of one upgrade tab of the restaurant info panel. Only what the info panel calls is here so far.

#include "engine/scene/Component.h"
#include "foundation/tables/GameData.h"

#include <vector>

namespace ladle {

struct ShopUpgradeData;

class FoodPanelControl final : public engine::Component {
public:
    /// Takes the rows of `rows` whose type is in `types` (the upgrade work fills it).
    void SetPanel(const GameData::List<ShopUpgradeData>& rows, const std::vector<int>& types) {
        (void)rows;
        (void)types;
    }
    /// Rebuilds the rows and selects one (the upgrade work fills it).
    void Init() {}
};

}  // namespace ladle
