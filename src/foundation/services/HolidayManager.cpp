#include "foundation/services/HolidayManager.h"

#include "foundation/startup/Persistent.h"

namespace ladle {

HolidayManager& HolidayManager::Instance() {
    return PersistentInstance(instance_);
}

void HolidayManager::ChangeHolidayDatas(const HolidayData* holidayData) {
    if (CurrentHolidayData || !holidayData) return;
    CurrentHolidayData = holidayData;
}

}  // namespace ladle
