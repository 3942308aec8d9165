// Analytics: named events, GA counters, attribution tokens, purchase and level reports. Only Android sends them
// (iOS the attribution and level reports); the desktop writes a debug line.
#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/InAppPurchase.h"
#include "platform_bridge/BridgeText.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/VexHost.h"

#include <algorithm>

namespace ladle {

namespace {
constexpr const char* FirstPurchaseDailyToken = "b3yd9t";
constexpr const char* RevenueToken = "q5ne2j";
constexpr const char* IapEvent = "IAP_Event";
constexpr const char* BadFormatLine = "firebase 带参数统计异常===>  ";

// Ties a product's voucher number to the event name and attribution token reported when it is
// bought.
struct VoucherEvent {
    int voucher;
    const char* name;
    const char* token;  ///< null: no attribution event
};

// Searched from the top until the first match, so each voucher may stand here once. A product
// whose voucher is not listed still gets the general purchase reports, but no event from this
// table.
constexpr VoucherEvent VoucherEvents[] = {
    {8, "IAP_NoAds", "z8rm6h"},     {9, "IAP_package1", "t4vg7p"},  {10, "IAP_package2", "w9hx5d"},
    {11, "IAP_package3", "k2zu8f"}, {12, "IAP_package4", "e6cp3n"}, {22, "IAP_Cat", "j5wt9b"},
    {23, "IAP_gems1", "d8yv2s"},    {24, "IAP_gems2", "n3kq6r"},    {25, "IAP_gems3", "u7dz4x"},
    {26, "IAP_gems4", "c2rw7m"},    {27, "IAP_gems5", "f9xb5u"},    {28, "IAP_gems6", "h4pj8e"},
    {51, "IAP_package5", "l5fc9w"}, {52, "IAP_fund", "o3bh6z"},     {61, "IAP_holiday1", nullptr},
    {62, "IAP_holiday2", nullptr},  {63, "IAP_holiday3", nullptr},  {64, "IAP_holiday4", nullptr},
    {65, "IAP_holiday5", nullptr},  {66, "IAP_holiday6", nullptr},  {67, "IAP_holiday7", nullptr},
    {68, "IAP_holiday8", nullptr},
};

// Builds the single name a GA counter needs: "IAP_Event" with "4.99" becomes "IAP_Event_4.99", and
// an empty parameter leaves the name without a trailing underscore.
std::string WithParameter(const std::string& name, const std::string& parameter) {
    return parameter.empty() ? name : fmt::format("{}_{}", name, parameter);
}

}  // namespace

// Names that get no GA counter. They are compared whole and case-sensitively, so an entry must
// match the name used at the call exactly.
const std::vector<std::string> NimSDK::AdjustEventIdList = {"IAP_Event",
                                                            "Login3days_Event",
                                                            "RewardAds_Event",
                                                            "Usegems_User",
                                                            "complete_20keys_Event",
                                                            "complete_50keys_Event",
                                                            "complete_90keys_Event",
                                                            "complete_130keys_Event",
                                                            "complete_151keys_Event",
                                                            "complete_3magic_Event"};

// GACustomEvent checks the list again, but against the full name: "RewardAds_Event_3" would pass
// there, which is why the bare name is tested here first.
void NimSDK::GACustomEventOf(const std::string& bareName, const std::string& name) {
    // The exclusion list names events, not events with their parameter.
    if (std::find(AdjustEventIdList.begin(), AdjustEventIdList.end(), bareName) != AdjustEventIdList.end()) return;
    GACustomEvent(name);
}

// Firebase receives name and parameter separately, GA the two joined. The desktop only logs the
// name, and iOS does nothing.
void NimSDK::FireBaseEvent(const std::string& name, const std::string& parameter) {
    if (name.empty()) return;
    if (OnNone() && Debug()) engine::Log::Debug("firebase统计 ==> {}", name);
    if (!OnAndroid()) return;
    CallJava("FireBaseCustomEvent", {name, parameter});
    GACustomEventOf(name, WithParameter(name, parameter));
}

// Uses a different Java method from FireBaseEvent and lets the caller leave out the GA counter
// with alsoGA.
void NimSDK::FireBaseParamEvent(const std::string& name, const std::string& parameter, bool alsoGA) {
    if (name.empty()) return;
    if (OnNone() && Debug()) engine::Log::Debug("firebase统计 ==> Token==>{}   par==>{}", name, parameter);
    if (!OnAndroid()) return;
    CallJava("FireBaseParamCustomEvent", {name, parameter});
    if (alsoGA) GACustomEventOf(name, WithParameter(name, parameter));
}

// Fills one to three values into a format chosen at run time: "level_{}" with 7 gives "level_07".
// The desktop builds the text too, so a bad format shows up in its log without a device.
void NimSDK::FireBaseEventByParam(const std::string& format, const std::vector<int>& values) {
    if (format.empty() || values.empty() || OnIos()) return;
    std::vector<std::string> texts;
    texts.reserve(values.size());
    // The zero is a fixed prefix, not padding to two digits: 7 becomes "07" and 12 becomes "012".
    for (int v : values)
        texts.push_back(fmt::format("0{}", v));
    std::string built;
    // fmt::runtime gives up the compile-time check, so a malformed format, or one with more
    // placeholders than values, throws here. An analytics mistake must not reach the caller as an
    // exception.
    try {
        if (texts.size() == 1) built = fmt::format(fmt::runtime(format), texts[0]);
        if (texts.size() == 2) built = fmt::format(fmt::runtime(format), texts[0], texts[1]);
        if (texts.size() == 3) built = fmt::format(fmt::runtime(format), texts[0], texts[1], texts[2]);
    } catch (const fmt::format_error&) {
        built.clear();
    }
    // Reached after a format error and also with four or more values, since none of the three
    // cases above then fills the text.
    if (built.empty()) return engine::Log::Info("{}", BadFormatLine);
    if (OnNone()) {
        if (Debug()) engine::Log::Debug("firebase统计 ==> {}", built);
        return;
    }
    // The values are already part of the name, so the parameter stays empty. iOS and the desktop
    // have returned before this point.
    CallJava("FireBaseCustomEvent", {built, ""});
    if (Debug()) engine::Log::Debug("firebase统计 =====> {}", built);
    GACustomEvent(built);
}

void NimSDK::FireBaseAdsEvent(const std::string& name, bool isVideo) {
    if (name.empty()) return;
    if (OnNone() && Debug()) engine::Log::Debug("firebase统计 ==> {}", name);
    if (!OnAndroid()) return;
    CallJava("FireBaseAdsEvent", {name, isVideo ? "True" : "False"});
    if (Debug()) engine::Log::Debug("firebase统计 =====> {}", name);
    // GA gets the name alone, so video and other ads reported under one name share a counter; only
    // Firebase is told which it was.
    GACustomEvent(name);
}

void NimSDK::FirebasePurchesEvent(const std::string& name) {
    if (name.empty()) return;
    if (OnNone() && Debug()) engine::Log::Debug("firebase统计 ==> {}", name);
    if (!OnAndroid()) return;
    CallJava("FirebasePurchesEvent", {name});
    if (Debug()) engine::Log::Debug("firebase统计 =====> {}", name);
    GACustomEvent(name);
}

void NimSDK::GACustomEvent(const std::string& name) {
    if (name.empty()) return;
    // Covers the callers that come here directly with a finished name. It stands before the
    // logging, so an excluded name leaves no GA debug line either.
    if (std::find(AdjustEventIdList.begin(), AdjustEventIdList.end(), name) != AdjustEventIdList.end()) return;
    if (OnNone() && Debug()) engine::Log::Debug("GA统计 ==> {}", name);
    if (!OnAndroid()) return;
    CallJava("GACustomEvent", {name});
    if (Debug()) engine::Log::Debug("GA统计 =====> {}", name);
}

// The token is logged on every platform, whatever Debug() says; on the desktop that line is all
// that happens. The value is passed as text, such as "0" or a price.
void NimSDK::AdjustEvent(const std::string& token, const std::string& value) {
    if (token.empty()) return;
    engine::Log::Info("Adjust 统计====>  {}", token);
    if (OnAndroid()) CallJava("CustomEvent", {token, value});
    if (OnIos())
        VexHost::invokeVex(VexHost::ZK_SET_ADJUST_WITH_APPTOKEN,
                           JsonBody({{"appToken", token}, {"environment", value}}));
}

void NimSDK::FaceBookPurchaseEvent(const std::string& productId, const std::string& price) {
    if (productId.empty()) return;
    if (OnNone() && Debug()) engine::Log::Debug("facebook 支付统计 ==> {}", productId);
    if (OnAndroid()) CallJava("FaceBookPurchaseEvent", {productId, price});
}

void NimSDK::UMGameLevel(UMENGLEVELTYPE levelType, const std::string& levelText) {
    const char* method = levelType == UMENGLEVELTYPE::START    ? "UMGameLevelStart"
                         : levelType == UMENGLEVELTYPE::FINISH ? "UMGameLevelFinish"
                         : levelType == UMENGLEVELTYPE::FAIL   ? "UMGameLevelFail"
                                                               : nullptr;
    // A level type other than the three above is dropped here, before either platform is called.
    if (!method) return;
    if (OnAndroid()) CallJava(method, {levelText});
    // iOS sends the level type alone.
    if (OnIos()) VexHost::invokeVex(VexHost::ZK_VN_UMENG_COUNTEVENT + static_cast<int>(levelType), "");
}

// Called for a paid store reply, before the goods are granted. Missing orders go through
// DeliverPaidOrder, which does not come here, so they add to the purchase history without these
// reports. On iOS only the attribution events get through.
void NimSDK::OnPurchaseComplete(const InAppPurchase& product) {
    PlayerInfo::Instance().SetAdjustOnlyEvent(FirstPurchaseDailyToken);
    AdjustEvent(RevenueToken, product.dollar_Cost);
    // The product id is itself the event name and gets a GA counter. The general event below
    // carries the price as its parameter and gets none, because its name is on the exclusion list.
    FireBaseEvent(product.product_Id(), "");
    FireBaseEvent(IapEvent, product.dollar_Cost);
    FaceBookPurchaseEvent(product.product_Id(), product.dollar_Cost);
    for (const VoucherEvent& event : VoucherEvents) {
        // Voucher 8 sends "IAP_NoAds" and its token; voucher 65 sends "IAP_holiday5" and stops
        // there.
        if (event.voucher != product.voucher) continue;
        FirebasePurchesEvent(event.name);
        // The null check has to be made here: AdjustEvent takes a std::string, which cannot be
        // built from a null pointer, so its own test for an empty token would come too late.
        if (event.token) AdjustEvent(event.token, "0");
        return;
    }
}

}  // namespace ladle
