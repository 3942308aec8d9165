#pragma once
// The one component through which the game reaches the phone's platform layer: ads, purchases, analytics, remote
// configuration, gift codes, vibration, feedback, the social page and the back-key exit prompt. On Android it calls
// NimPlatform by name and takes its messages between frames; on iOS it sends VexHost commands; with no platform
// (the desktop) it answers some calls itself so that the whole game can be played.
//
// Source files by topic: NimSDK.cpp (core and small services), NimSDKAds.cpp (videos, banners, remote
// configuration, update check), NimSDKPurchases.cpp, NimSDKGiftCodes.cpp, NimSDKAnalytics.cpp.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/startup/PlatformType.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace ladle {

class IosHost;
class NimPlatform;
struct InAppPurchase;

/// The kind of a store purchase; every product of the game is an in-app good.
enum class PURCHASETYPE { PURCHASETYPE_INAPP = 1 };
enum class ADTYPE { ADTYPE_BANNER = 0, ADTYPE_INSERT = 1, ADTYPE_VIDEO = 2 };
enum class UMENGLEVELTYPE { MIN = 0, START = 1, FINISH = 2, FAIL = 3, MAX = 4 };

/// Ad pages; the game passes MAIN to every ad call.
namespace ADPAGE {
inline constexpr const char* HOME = "home";
inline constexpr const char* MAIN = "main";
inline constexpr const char* PAUSE = "pause";
inline constexpr const char* EXIT = "exit";
inline constexpr const char* LOADING = "loading";
inline constexpr const char* SWITCHIN = "switchin";
inline constexpr const char* APPOUT = "appout";
inline constexpr const char* SUCCESS = "success";
inline constexpr const char* FAILED = "failed";
inline constexpr const char* NOACTION = "noaction";
}  // namespace ADPAGE

class NimSDK final : public engine::Component {
public:
    using Action = std::function<void()>;
    using WebTime = std::function<void(const std::string&)>;

    static NimSDK& Instance();

    static constexpr const char* INAPP = "inapp";
    static constexpr const char* Javapath = "com.pannikot.gp.NimPlatform";
    /// The app's page in the Android app store, a setting of the build; the update prompt opens it.
    static std::string RateUrl();

    // ------------------------------------------------------------------ core (NimSDK.cpp)

    /// Connects the Android platform layer (the stand-in on the desktop). Before Init.
    void ConnectPlatform(std::unique_ptr<NimPlatform> platform);
    NimPlatform* Platform() const { return platform_.get(); }
    /// Connects an iOS command host; without one every command answers the empty text.
    void ConnectIosHost(std::unique_ptr<IosHost> host);
    IosHost* Host() const { return host_.get(); }

    /// Once, at start-up, after the tables and before the saved progress: the platform, the start's
    /// attribution events and the remote configuration.
    void Init();
    /// On a phone the platform layer's debug flag replaces GameManager::IsDebug.
    void IsDebug();
    void SetVibrator();
    void FeedBackGame();
    void GotoFacebook();
    /// The back key in the menu with nothing open: the platform's own exit prompt.
    void MobilePhoneEsc();
    void GetTime(WebTime callback);
    void ShowLoading(bool flag);
    void HideLoading();
    bool HasIcon();
    void ShowIcon(int width, int height, int x, int y);
    void HideIcon();
    int GetUseMemory();

    /// A platform message: `method` names one of the public message methods below, `text` is its one text.
    /// Unknown methods are logged and dropped.
    void ReceiveMessage(const std::string& method, const std::string& text);
    /// Message: the time text of GetTime.
    void GetWebTime(const std::string& text);

    // ------------------------------------------------------------------ ads and remote configuration (NimSDKAds.cpp)

    bool HasAD(ADTYPE type, const std::string& page);
    void ShowHideBanner(bool show);
    /// Interstitials are never shown.
    void ShowAD(ADTYPE type, const std::string& page);
    void SetHomeInsterstitial();
    bool HasVideoAD(const std::string& page);
    /// Shows a rewarded video; `callback` runs once per answer and reads isVideoPlayFinish. It replaces any
    /// earlier callback and stays held.
    void ShowVideoAD(const std::string& page, Action callback);
    /// Message: "True" when the video was watched to the end.
    void OnVideoPlayerFinish(const std::string& text);

    void GetRemoteConfigValue();
    /// Message: "0" (install the defaults) or one key and its value joined by "&".
    void OnGetFirebaseRemoteConfigValue(const std::string& text);
    /// The remote value of a key; the empty text when absent. A switch is on only for "true".
    std::string TrygetConfigValue(const std::string& key) const;

    // ------------------------------------------------------------------ purchases (NimSDKPurchases.cpp)

    /// Starts a store purchase; `onComplete` runs when its reply comes and reads result, type and sku. It replaces
    /// any earlier callback. With an `owner`, the callback is for that object only: once it is gone, the reply
    /// is delivered by the bridge itself, as a missing order.
    void Purchase(PURCHASETYPE type, const std::string& productId, Action onComplete,
                  const engine::Object* owner = nullptr);
    /// Message: the store has taken the payment.
    void OnPurchaseSuccess(const std::string& productId);
    /// Message: result, kind and product id joined by ",".
    void OnPurchaseItemComplete(const std::string& reply);
    void QueryHistoryInApp();
    /// Message: the product ids owned and not consumed, joined by ","; the orders delivered are consumed.
    void OnQueryHistoryInAppComplete(const std::string& ids);
    /// Delivers one order that was paid but never delivered.
    void OnMissingOrder(const std::string& productId);
    void ValidateProductIds();
    void ReStore();
    /// iOS: answers whether a purchase of `productId` was asked for and not yet answered, and marks it answered.
    /// The host reports no payment of its own, so only such a reply stands for one.
    bool ClaimIosRequest(const std::string& productId);
    /// iOS reply of a restore: a code followed by product ids, joined by ",".
    void ReStoreComplete(const std::string& reply);

    // ------------------------------------------------------------------ gift codes (NimSDKGiftCodes.cpp)

    void QueryGameCode(const std::string& code);
    /// Message: error code and gift code joined by ",".
    void QueryGameCodeComplete(const std::string& text);
    /// Message: error code, gift code and the encrypted product id joined by ",".
    void ActivateGameCodeComplete(const std::string& text);
    /// Called with every gift-code result the player is to see (error code, product or null).
    std::function<void(const std::string&, const InAppPurchase*)> OnGiftCodeResult;

    // ------------------------------------------------------------------ analytics (NimSDKAnalytics.cpp)

    void AdjustEvent(const std::string& token, const std::string& value);
    /// A named event with an optional parameter; GA counts it too unless the name is excluded.
    void FireBaseEvent(const std::string& name, const std::string& parameter);
    void FireBaseParamEvent(const std::string& name, const std::string& parameter, bool alsoGA);
    /// Fills {0}..{2} of `format` with the values, each written "0" followed by the number.
    void FireBaseEventByParam(const std::string& format, const std::vector<int>& values);
    void FireBaseAdsEvent(const std::string& name, bool isVideo);
    void FirebasePurchesEvent(const std::string& name);
    void GACustomEvent(const std::string& name);
    void FaceBookPurchaseEvent(const std::string& productId, const std::string& price);
    void UMGameLevel(UMENGLEVELTYPE type, const std::string& levelText);
    /// The analytics of a successful purchase of a known product.
    void OnPurchaseComplete(const InAppPurchase& product);

    // ------------------------------------------------------------------ state

    bool isVideoPlayFinish = false;
    Action videoFinish;
    int result = 0;
    std::string type;
    std::string sku;
    Action purchaseItemComplete;
    WebTime webTime;
    PlatformType platformType = PlatformType::None;
    std::string reStoreSku_GrowthFund;
    static const std::vector<std::string> AdjustEventIdList;
    std::map<std::string, std::string> remoteConfigValueDic;
    bool showCode = true;
    std::string versionCode;

    void OnFrame(float dt) override;

private:
    void OnCreate() override;
    bool OnAndroid() const { return platformType == PlatformType::Android; }
    bool OnIos() const { return platformType == PlatformType::iOS; }
    bool OnNone() const { return platformType == PlatformType::None; }
    bool Debug() const;
    /// A static method of the platform layer; the empty text when none is connected.
    std::string CallJava(const std::string& method, const std::vector<std::string>& args = {});
    bool CallJavaBool(const std::string& method, const std::vector<std::string>& args = {});

    void CheckVersionPrompt();
    void AddDollars(const InAppPurchase& product);
    void ApplyPurchaseState(const InAppPurchase& product);
    /// The buyer who asked for `productId` still waits for its reply.
    bool BuyerWaitsFor(const std::string& productId) const;
    /// Grants a product's goods (purchases and gift codes); false when nothing could be granted.
    bool DeliverProduct(const InAppPurchase& product, bool isGameCode);
    /// A missing order of this product can be delivered now (a piggy bank needs a current record).
    bool CanDeliverMissing(const InAppPurchase& product) const;
    /// Delivers one pending order found by the history query; false when it is not pending or has to wait.
    bool DeliverMissingOrder(const std::string& productId);
    /// The bookkeeping and goods of a paid order that no buyer is called back for.
    void DeliverPaidOrder(const InAppPurchase& product);
    void ShowGiftCodeResult(const std::string& errcode, const InAppPurchase* product);
    void GACustomEventOf(const std::string& bareName, const std::string& name);

    std::unique_ptr<NimPlatform> platform_;
    std::unique_ptr<IosHost> host_;
    std::string purchaseSkuHeld_;
    engine::Ref<const engine::Object> purchaseOwner_;
    bool purchaseOwned_ = false;
    std::vector<std::string> iosRequests_;

    static inline engine::Ref<NimSDK> instance_;
};

}  // namespace ladle
