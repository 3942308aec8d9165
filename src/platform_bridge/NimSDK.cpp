// The bridge's core: the instance, the platform connections, start-up, message dispatch and the small services.
#include "platform_bridge/NimSDK.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Settings.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/LiveState.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/GameData.h"
#include "platform_bridge/BridgeText.h"
#include "platform_bridge/IosHost.h"
#include "platform_bridge/NimPlatform.h"
#include "platform_bridge/VexHost.h"

#include <cmath>

namespace ladle {

namespace {
// Attribution tokens of every start, and of the first start only.
constexpr const char* StartToken = "m4tq7e";
constexpr const char* FirstStartToken = "r9wu2c";
// Init matches this against the voucher column to find the product whose iOS id goes into
// reStoreSku_GrowthFund.
constexpr int GrowthFundVoucher = 52;
/// The social page, a setting of the build.
constexpr const char* SocialPageSetting = "socialUrl";
constexpr const char* FollowFeature = "facebook";

constexpr const char* StorePageSetting = "rateUrl";

/// The device's local time in the form yyyyMMddHHmmss.
std::string LocalTimeText() {
    const engine::CivilTime now = engine::app().DeviceNow();
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                       now.Second());
}

void OpenSocialPage() {
    engine::App& app = engine::app();
    app.OpenUrl(app.GetSettings().GetString(SocialPageSetting));
}

}  // namespace

std::string NimSDK::RateUrl() {
    return engine::app().GetSettings().GetString(StorePageSetting);
}

NimSDK& NimSDK::Instance() {
    return PersistentInstance(instance_);
}

// The hooks ask Instance() at each call instead of capturing values, so they see the platformType
// that Init sets later and remote values that arrive after that.
void NimSDK::OnCreate() {
    // What the tables and helpers read of the bridge.
    LiveState::Bridge& hooks = Live().bridge;
    hooks.platformType.Set([] { return Instance().platformType; });
    hooks.TrygetConfigValue.Set([](const std::string& key) { return Instance().TrygetConfigValue(key); });
}

// Takes ownership and destroys any layer connected before, along with whatever messages that one
// still held.
void NimSDK::ConnectPlatform(std::unique_ptr<NimPlatform> platform) {
    platform_ = std::move(platform);
}

void NimSDK::ConnectIosHost(std::unique_ptr<IosHost> host) {
    host_ = std::move(host);
}

bool NimSDK::Debug() const {
    return GameManager::Instance().IsDebug;
}

// With no layer connected the empty text comes back, which CallJavaBool reads as false and
// GetUseMemory as -1.
std::string NimSDK::CallJava(const std::string& method, const std::vector<std::string>& args) {
    return platform_ ? platform_->Call(method, args) : std::string();
}

bool NimSDK::CallJavaBool(const std::string& method, const std::vector<std::string>& args) {
    return ParseBool(CallJava(method, args)).value_or(false);
}

// platformType has to be set first, because OnAndroid and OnIos test it. A missing Android layer
// is only logged: start-up goes on, and later calls get empty answers.
void NimSDK::Init() {
    platformType = GameManager::GetPlatformType();
    if (OnAndroid() && !platform_) engine::Log::Error("The platform layer {} is not connected", Javapath);
    if (OnIos()) {
        for (const InAppPurchase* row : GameData::Instance().GetAllAppPurchases())
            if (row->voucher == GrowthFundVoucher) reStoreSku_GrowthFund = row->IOS_Product_Id;
    }
    AdjustEvent(StartToken, "0");
    PlayerInfo::Instance().SetAdjustOnlyEvent(FirstStartToken);
    GetRemoteConfigValue();
}

void NimSDK::OnFrame(float) {
    // Messages arrive between frames, never inside the call that asked for them.
    if (!platform_ || !OnAndroid()) return;
    // The whole batch is taken before the first handler runs, so a message that a handler causes
    // waits for a later frame.
    for (const NimPlatform::Message& message : platform_->TakeMessages(engine::app().GetTime().realtime))
        ReceiveMessage(message.method, message.text);
}

void NimSDK::ReceiveMessage(const std::string& method, const std::string& text) {
    using Handler = void (NimSDK::*)(const std::string&);
    // Built once, on the first message. Names must match exactly, including case, so a new message
    // method needs an entry here before it can be reached.
    static const std::map<std::string, Handler> handlers = {
        {"OnGetFirebaseRemoteConfigValue", &NimSDK::OnGetFirebaseRemoteConfigValue},
        {"OnVideoPlayerFinish", &NimSDK::OnVideoPlayerFinish},
        {"OnPurchaseSuccess", &NimSDK::OnPurchaseSuccess},
        {"OnPurchaseItemComplete", &NimSDK::OnPurchaseItemComplete},
        {"OnQueryHistoryInAppComplete", &NimSDK::OnQueryHistoryInAppComplete},
        {"QueryGameCodeComplete", &NimSDK::QueryGameCodeComplete},
        {"ActivateGameCodeComplete", &NimSDK::ActivateGameCodeComplete},
        {"GetWebTime", &NimSDK::GetWebTime},
    };
    const auto it = handlers.find(method);
    if (it == handlers.end()) {
        engine::Log::Warning("The platform layer sent a message to an unknown method \"{}\"", method);
        return;
    }
    (this->*(it->second))(text);
}

// With no platform the flag keeps its value. On a phone, any answer other than true or false, such
// as the empty text, turns it off.
void NimSDK::IsDebug() {
    if (OnAndroid()) GameManager::Instance().IsDebug = CallJavaBool("IsDebug");
    if (OnIos()) GameManager::Instance().IsDebug = ParseBool(VexHost::invokeVex(VexHost::TEST, "")).value_or(false);
}

void NimSDK::SetVibrator() {
    if (OnAndroid()) CallJava("SetVibrator");
}

void NimSDK::FeedBackGame() {
    engine::Log::Info("玩家游戏反馈====> ");
    if (OnAndroid()) CallJava("FeedBackGame");
}

// Android leaves the whole matter to its layer. On iOS a follow task is clicked if the host
// reports one; otherwise, as with no platform, the social page opens in its place.
void NimSDK::GotoFacebook() {
    if (OnAndroid()) return void(CallJava("OpenFacebook"));
    if (OnIos()) {
        const std::string body = JsonBody({{"feature", FollowFeature}});
        if (ParseBool(VexHost::invokeVex(VexHost::ZK_HAS_FOLLOW_TASK_FOR_FEATURE, body)).value_or(false)) {
            VexHost::invokeVex(VexHost::ZK_CLICK_FOLLOW_TASK_FOR_FEATURE, "");
            return;
        }
    }
    OpenSocialPage();
}

void NimSDK::MobilePhoneEsc() {
    if (OnAndroid()) CallJava("GameEscapeClick");
}

// The callback is stored before the request, replaces any earlier one and stays held after it has
// run. On Android it runs in a later frame, when the GetWebTime message arrives; with no platform
// it runs before this method returns, so callers must cope with both.
void NimSDK::GetTime(WebTime callback) {
    webTime = std::move(callback);
    if (OnAndroid()) CallJava("GetTime");
    if (OnNone() && webTime) webTime(LocalTimeText());
}

void NimSDK::GetWebTime(const std::string& text) {
    if (webTime) webTime(text);
}

void NimSDK::ShowLoading(bool flag) {
    if (OnAndroid()) CallJava("ShowLoad", {flag ? "true" : "false"});
}

void NimSDK::HideLoading() {
    if (OnAndroid()) CallJava("HideLoad");
}

bool NimSDK::HasIcon() {
    if (OnAndroid()) return CallJavaBool("HasIcon");
    if (OnIos()) return ParseBool(VexHost::invokeVex(VexHost::ZK_HAS_ICON, "")).value_or(false);
    return false;
}

// Android takes the four numbers by position, width and height first, so their order matters; iOS
// gets them by name, and only after the host has confirmed that it has an icon.
void NimSDK::ShowIcon(int width, int height, int x, int y) {
    if (OnAndroid()) {
        CallJava("ShowIcon", {std::to_string(width), std::to_string(height), std::to_string(x), std::to_string(y)});
    } else if (OnIos() && HasIcon()) {
        VexHost::invokeVex(VexHost::ZK_SHOW_ICON, JsonBody({{"x", std::to_string(x)},
                                                            {"y", std::to_string(y)},
                                                            {"width", std::to_string(width)},
                                                            {"height", std::to_string(height)}}));
    }
}

void NimSDK::HideIcon() {
    if (OnAndroid()) CallJava("HideIcon");
    if (OnIos()) VexHost::invokeVex(VexHost::ZK_HIDE_ICON, "");
}

// Answers -1 when the amount is unknown: no platform, or a reply that is not a number.
int NimSDK::GetUseMemory() {
    if (OnAndroid()) {
        try {
            // The text may hold a fraction, which is cut off: "255.9" gives 255. Empty text makes
            // stof throw, which leads to the -1 below.
            return static_cast<int>(std::trunc(std::stof(CallJava("GetMemory"))));
        } catch (const std::exception&) {
            return -1;
        }
    }
    // Unlike the Android branch this accepts whole numbers only, so "255.9" gives -1.
    if (OnIos()) return ParseInt(VexHost::invokeVex(VexHost::ZK_GET_MEMORY, "")).value_or(-1);
    return -1;
}

}  // namespace ladle
