#include "platform_bridge/VexHost.h"

#include "engine/core/Log.h"
#include "platform_bridge/BridgeText.h"
#include "platform_bridge/IosHost.h"
#include "platform_bridge/NimSDK.h"

namespace ladle {

void VexHost::OnStart() {
    engine::Log::Info("======> VexHost start <======");
}

std::string VexHost::invokeVex(int commandId, const std::string& body) {
    IosHost* host = NimSDK::Instance().Host();
    return host ? host->Invoke(commandId, body) : std::string();
}

void VexHost::invokeVexCallback(const std::string& message) {
    engine::Log::Info("=====> {} <=====", message);
    const std::size_t comma = message.find(',');
    const std::optional<int> code = comma == std::string::npos ? std::nullopt : ParseInt(message.substr(0, comma));
    if (!code) return engine::Log::Warning("A host reply without \"code,info\" was dropped");
    const std::string info = message.substr(comma + 1);
    NimSDK& sdk = NimSDK::Instance();
    switch (*code) {
        case ZK_SHOW_VIDEO:
            sdk.OnVideoPlayerFinish(info);
            break;
        case ZK_PURCHASE_PURCHASE_VERIFY: {
            // The host sends no payment report of its own: the paid reply to a purchase that was asked for is
            // one, so that the order is pending when its completion is handled. A repeated reply is not.
            const std::vector<std::string> fields = SplitFields(info, ',');
            if (fields.size() >= 3 && sdk.ClaimIosRequest(fields[2]) && ParseInt(fields[0]) == 0)
                sdk.OnPurchaseSuccess(fields[2]);
            sdk.OnPurchaseItemComplete(info);
            break;
        }
        case ZK_SUB_ANDPURCHASE_RESTORE:
            sdk.ReStoreComplete(info);
            break;
        default:
            break;
    }
    if (invokeVexCallbackA) invokeVexCallbackA(*code, info);
}

}  // namespace ladle
