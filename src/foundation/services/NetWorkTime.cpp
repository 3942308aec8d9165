#include "foundation/services/NetWorkTime.h"

#include "engine/core/App.h"
#include "foundation/startup/Persistent.h"

namespace ladle {

NetWorkTime& NetWorkTime::Instance() {
    return PersistentInstance(instance_);
}

// The web clock work answers from the server's replies; until then nothing is trusted.
bool NetWorkTime::CheckWork() const {
    return false;
}

void NetWorkTime::OnCreate() {
    WebDateTime = engine::app().DeviceNow();
}

}  // namespace ladle
