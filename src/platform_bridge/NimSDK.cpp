#include "platform_bridge/NimSDK.h"

#include "foundation/progress/PlayerInfo.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"

namespace ladle {

namespace {
// Attribution tokens of every start, and of the first start only.
constexpr const char* StartToken = "m4tq7e";
constexpr const char* FirstStartToken = "r9wu2c";
}  // namespace

NimSDK& NimSDK::Instance() {
    return PersistentInstance(instance_);
}

void NimSDK::Init() {
    // The bridge work opens the platform layer here and fills in the remote configuration's defaults.
    platformType = GameManager::GetPlatformType();
    AdjustEvent(StartToken, "0");
    PlayerInfo::Instance().SetAdjustOnlyEvent(FirstStartToken);
    GetRemoteConfigValue();
}

// The bridge work fills these in: on the desktop no platform layer answers.
void NimSDK::IsDebug() {}
void NimSDK::ValidateProductIds() {}
void NimSDK::QueryHistoryInApp() {}
void NimSDK::GetRemoteConfigValue() {}
std::string NimSDK::TrygetConfigValue(const std::string&) const {
    return {};
}
bool NimSDK::HasVideoAD(const std::string&) const {
    return false;
}
void NimSDK::SetVibrator() {}

// The analytics bridge work sends these to the platform layer.
void NimSDK::AdjustEvent(const std::string&, const std::string&) {}
void NimSDK::FireBaseEvent(const std::string&, const std::string&) {}
void NimSDK::FireBaseParamEvent(const std::string&, const std::string&, bool) {}
void NimSDK::GACustomEvent(const std::string&) {}

}  // namespace ladle
