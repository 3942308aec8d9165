#include "foundation/services/HolidayManager.h"

#include "foundation/startup/Persistent.h"

namespace ladle {

HolidayManager& HolidayManager::Instance() {
    return PersistentInstance(instance_);
}

}  // namespace ladle
