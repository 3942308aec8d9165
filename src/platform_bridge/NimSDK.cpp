#include "platform_bridge/NimSDK.h"

#include "foundation/startup/Persistent.h"

namespace ladle {

NimSDK& NimSDK::Instance() {
    return PersistentInstance(instance_);
}

// The analytics bridge work sends these to the platform layer.
void NimSDK::AdjustEvent(const std::string&, const std::string&) {}
void NimSDK::FireBaseEvent(const std::string&, const std::string&) {}
void NimSDK::FireBaseParamEvent(const std::string&, const std::string&, bool) {}
void NimSDK::GACustomEvent(const std::string&) {}

}  // namespace ladle
