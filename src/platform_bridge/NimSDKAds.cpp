// Rewarded videos, the unused banner and interstitial calls, the remote configuration and the update check.
#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/startup/GameMain.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "platform_bridge/BridgeText.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "platform_bridge/VersionTipsSystem.h"
#include "platform_bridge/VexHost.h"

namespace ladle {

namespace {
constexpr const char* VideoShownToken = "p6ln3y";
constexpr const char* FirstVideoToken = "x2fh8v";
constexpr const char* FifthVideoToken = "g7ok4w";
constexpr int VideosForToken = 5;
constexpr const char* RewardAdsEvent = "RewardAds_Event";
/// The configuration service has nothing: the table defaults are installed.
constexpr const char* NoConfiguration = "0";

// The iOS host takes the page as a named JSON field, while the Android calls pass the same string
// as a plain argument.
std::string PageBody(const std::string& page) {
    return JsonBody({{"page", page}});
}

}  // namespace

// Only banners are asked of the platform. An interstitial is refused everywhere, and the remaining
// types are reported available on the desktop alone.
bool NimSDK::HasAD(ADTYPE adType, const std::string& page) {
    if (adType != ADTYPE::ADTYPE_BANNER) return adType != ADTYPE::ADTYPE_INSERT && OnNone();
    if (OnAndroid()) return CallJavaBool("HasBanner", {page});
    // A reply that does not parse as a boolean counts as no banner.
    if (OnIos()) return ParseBool(VexHost::invokeVex(VexHost::ZK_HAS_BANNER, PageBody(page))).value_or(false);
    return true;
}

void NimSDK::ShowHideBanner(bool show) {
    if (OnAndroid()) CallJava("ShowHideBanner", {show ? "true" : "false", "0"});
    if (OnIos()) VexHost::invokeVex(show ? VexHost::ZK_SHOW_BANNER : VexHost::ZK_HIDE_BANNER, "");
}

void NimSDK::ShowAD(ADTYPE, const std::string&) {}

void NimSDK::SetHomeInsterstitial() {}

bool NimSDK::HasVideoAD(const std::string& page) {
    if (OnAndroid()) return CallJavaBool("HasVideo", {page});
    if (OnIos()) return ParseBool(VexHost::invokeVex(VexHost::ZK_HAS_VIDEO, PageBody(page))).value_or(false);
    return true;
}

// The callback is stored first because the desktop finishes inside this call: the caller's
// callback has already run when it returns, and none of the reports below are sent. On a device
// the reply arrives through OnVideoPlayerFinish, so the reports count videos asked for, not videos
// watched.
void NimSDK::ShowVideoAD(const std::string& page, Action callback) {
    videoFinish = std::move(callback);
    if (OnNone()) return OnVideoPlayerFinish("True");
    if (OnIos()) VexHost::invokeVex(VexHost::ZK_SHOW_VIDEO, PageBody(page));
    if (OnAndroid()) CallJava("ShowVideo", {page});
    AdjustEvent(VideoShownToken, "0");
    PlayerInfo::Instance().SetAdjustOnlyEvent(FirstVideoToken);
    // This name is in AdjustEventIdList, so FireBaseEvent sends it without a GA counter.
    FireBaseEvent(RewardAdsEvent, "");
}

void NimSDK::OnVideoPlayerFinish(const std::string& text) {
    // A reply that is not a boolean changes nothing, the last result included.
    const std::optional<bool> finished = ParseBool(text);
    if (!finished) return engine::Log::Warning("A video reply that is not a boolean was dropped");
    // Stored before the callback runs. The callback is called for false as well as true, so it has
    // to read this field before it gives a reward.
    isVideoPlayFinish = *finished;
    if (!videoFinish) return;
    engine::Log::Info("videoFinished ");
    PlayerInfo& player = PlayerInfo::Instance();
    // Unwatched videos count too.
    player.DaliyWacthVideoCount = player.DaliyWacthVideoCount + 1;
    // Equality sends the token on the step from 4 to 5 and not again at 6.
    if (player.DaliyWacthVideoCount == VideosForToken) AdjustEvent(FifthVideoToken, "0");
    // Copied, so that a callback that asks for the next video does not end its own call.
    const Action callback = videoFinish;
    callback();
}

// The desktop answers itself at once with the "nothing configured" reply, so the table defaults
// are in place when this returns. iOS makes no request here.
void NimSDK::GetRemoteConfigValue() {
    if (OnAndroid()) CallJava("GetFirebaseRemoteConfigValue");
    if (OnNone()) OnGetFirebaseRemoteConfigValue(NoConfiguration);
}

void NimSDK::OnGetFirebaseRemoteConfigValue(const std::string& text) {
    GameManager& game = GameManager::Instance();
    if (text == NoConfiguration) {
        // Cleared first, so that keys received earlier but absent from the tables do not survive
        // among the defaults.
        remoteConfigValueDic.clear();
        for (const auto& [key, value] : GameData::Instance().GetRemoteConfigetgDefValueDic())
            remoteConfigValueDic[key] = value;
        game.IsRerequestRemoteConfig = true;
        return;
    }
    // Each message carries one pair: "speed&3" stores "3" under "speed". Fields after the second
    // are ignored.
    const std::vector<std::string> fields = SplitFields(text, '&');
    if (fields.size() < 2 || fields[0].empty()) {
        engine::Log::Warning("A remote configuration message without \"key&value\" was dropped");
        return;
    }
    if (Debug()) engine::Log::Debug("获得远程配置的数据==> {}", text);
    // Merged into the map, so keys not yet received keep the value they had.
    remoteConfigValueDic[fields[0]] = fields[1];
    game.IsRerequestRemoteConfig = false;
    // Pairs come one at a time, so the check is repeated after each until a version matches and
    // showCode drops.
    if (showCode) CheckVersionPrompt();
}

std::string NimSDK::TrygetConfigValue(const std::string& key) const {
    // Looked up with find because operator[] would insert the missing key. A caller gets the same
    // empty string for an absent key and an empty value.
    const auto it = remoteConfigValueDic.find(key);
    std::string value = it == remoteConfigValueDic.end() ? std::string() : it->second;
    if (Debug()) engine::Log::Debug("开关==> {}   获得的参数为===> {}", key, value);
    return value;
}

void NimSDK::CheckVersionPrompt() {
    const std::string& installed = PlayerInfo::Instance().VersionCode;
    // Keeps the last configured version it read in versionCode, matching or not. A match is exact
    // text equality with the installed version, not a comparison of greater or smaller.
    const auto prompt = [&](const char* key, const char* line, bool mandatory) {
        if (!showCode) return;
        const auto it = remoteConfigValueDic.find(key);
        if (it == remoteConfigValueDic.end()) return;
        versionCode = it->second;
        if (versionCode != installed) return;
        showCode = false;
        engine::Log::Info("{}", line);
        GameMain* title = GameMain::Instance();
        if (GameManager::Instance().CheckGameStart() && title) VersionTipsSystem::ShowTips(mandatory, title->GetNode());
    };
    // Tried first: a match clears showCode, which makes the second call return at once, so one
    // pass shows at most one prompt.
    prompt(RemoteKey::RecommendedVersion, "推荐版本提示===>", false);
    prompt(RemoteKey::MandatoryVersion, "强制版本提示===>", true);
}

}  // namespace ladle
