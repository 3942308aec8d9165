/*
 * Only -1 seconds counts as ready at once; a row of 0 seconds does not.
 */
#include "event_kitchen/BaseActivityFoodPlate.h"

#include "foundation/tables/LevelRecords.h"

namespace ladle {

bool BaseActivityFoodPlate::ReadyAtOnce(const ShopUpgradeData& makerRow) const {
    return makerRow.seconds_activity == -1;
}

}  // namespace ladle
