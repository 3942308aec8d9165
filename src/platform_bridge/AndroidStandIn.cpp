/*
 * Plays the phone's side of the bridge. Call records each request, answers questions at once and
 * queues every other reply through Send; TakeMessages hands the queue over later, once the clock
 * reaches each message's due time. Outcome switches set beforehand shape one reply and then fall
 * back to their defaults. Orders and used codes live as comma-joined text in the preference store,
 * which is read afresh for each operation, so no copy in memory can go stale.
 */
#include "platform_bridge/AndroidStandIn.h"

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "engine/io/Settings.h"
#include "foundation/services/EncryptHelper.h"
#include "foundation/tables/GameData.h"
#include "platform_bridge/BridgeText.h"
#include "platform_bridge/RemoteConfigKeys.h"

#include <algorithm>
#include <utility>

namespace ladle {

namespace {
// The stand-in's own preference keys.
constexpr const char* UnconsumedKey = "android.unconsumedOrders";
constexpr const char* UsedCodesKey = "android.usedCodes";
// The config key or gift code is appended directly, so key "k" is looked up as
// "android.remoteConfig.k".
constexpr const char* ConfigPrefix = "android.remoteConfig.";
constexpr const char* CodesPrefix = "android.giftCodes.";
/// Keys the game reads besides those of its AdData table.
constexpr const char* ExtraConfigKeys[] = {RemoteKey::RecommendedVersion, RemoteKey::MandatoryVersion};
// Held as text because Call answers only texts; NimSDK::GetUseMemory turns it into the number 256.
constexpr const char* MemoryMegabytes = "256";

std::string Join(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts)
        out += (out.empty() ? "" : ",") + part;
    return out;
}

// Empty text is answered before splitting, because SplitFields keeps empty fields and an empty
// list must not read back as one blank entry. Without a preference store the list is empty too.
std::vector<std::string> ReadList(const char* key) {
    engine::PrefStore* prefs = engine::app().Prefs();
    const std::string text = prefs ? prefs->GetString(key) : std::string();
    if (text.empty()) return {};
    return SplitFields(text, ',');
}

void WriteList(const char* key, const std::vector<std::string>& items) {
    if (engine::PrefStore* prefs = engine::app().Prefs()) prefs->SetString(key, Join(items));
}

// Each part is padded to a fixed width, so 5 March 2024, 07:08:09 becomes "20240305070809".
std::string LocalTimeText() {
    const engine::CivilTime now = engine::app().DeviceNow();
    return fmt::format("{:04}{:02}{:02}{:02}{:02}{:02}", now.Year(), now.Month(), now.Day(), now.Hour(), now.Minute(),
                       now.Second());
}

}  // namespace

AndroidStandIn::AndroidStandIn() = default;

// Empty args match a call with any arguments, so this cannot ask for a call made with none.
bool AndroidStandIn::WasCalled(const std::string& method, const std::vector<std::string>& args) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const CallRecord& call) {
        return call.method == method && (args.empty() || call.args == args);
    });
}

std::vector<std::string> AndroidStandIn::Unconsumed() const {
    return ReadList(UnconsumedKey);
}

void AndroidStandIn::SetUnconsumed(const std::vector<std::string>& ids) {
    WriteList(UnconsumedKey, ids);
}

std::vector<std::string> AndroidStandIn::UsedCodes() const {
    return ReadList(UsedCodesKey);
}

void AndroidStandIn::SetUsedCodes(const std::vector<std::string>& codes) {
    WriteList(UsedCodesKey, codes);
}

// The due time is counted from the current realtime; with no delay the message is ready for the
// next TakeMessages.
void AndroidStandIn::Send(std::string method, std::string text, double delay) {
    queue_.push_back({engine::app().GetTime().realtime + delay, {std::move(method), std::move(text)}});
}

std::vector<NimPlatform::Message> AndroidStandIn::TakeMessages(double realtime) {
    std::vector<Message> due;
    // Kept in sending order: a late message holds back those sent after it.
    while (!queue_.empty() && queue_.front().due <= realtime) {
        Message message = std::move(queue_.front().message);
        queue_.pop_front();
        if (message.method == "OnPurchaseItemComplete") {
            // The store consumes an order once it has answered it.
            const std::vector<std::string> fields = SplitFields(message.text, ',');
            // Field 0 is the result and field 2 the product id: "0,inapp,gems" consumes one order
            // of gems, while a cancelled "1,inapp,gems" consumes nothing. This happens on
            // delivery, so a late order stays listed as unconsumed until its reply goes out.
            if (fields.size() >= 3 && fields[0] == "0") Consume(fields[2]);
        }
        due.push_back(std::move(message));
    }
    return due;
}

std::string AndroidStandIn::Call(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back({method, args});
    const std::string first = args.empty() ? std::string() : args[0];
    if (method == "HasVideo") return videoReady_ ? "true" : "false";
    if (method == "HasBanner") return "true";
    if (method == "IsDebug") return engine::app().Config().debug ? "true" : "false";
    if (method == "HasIcon") return "false";
    if (method == "GetMemory") return MemoryMegabytes;
    if (method == "GetTime") Send("GetWebTime", LocalTimeText());
    if (method == "ShowVideo") {
        Send("OnVideoPlayerFinish", nextVideoFinished_ ? "True" : "False");
        // The outcome set by the driver holds for one video only.
        nextVideoFinished_ = true;
    }
    if (method == "PurchaseItem") Purchase(first);
    if (method == "QueryHistoryInApp") AnswerHistory();
    if (method == "ConsumeInApp") return Consume(first) ? "true" : "false";
    if (method == "GetFirebaseRemoteConfigValue") AnswerRemoteConfig();
    if (method == "QueryGameCode") AnswerGameCode(first);
    // Methods that only queue a reply, and those not handled here, answer the empty text.
    return {};
}

// The order is stored as unconsumed before any message is queued. A lost purchase therefore still
// shows up in the history query, and in later runs, until ConsumeInApp removes it. A cancelled one
// stores nothing.
void AndroidStandIn::Purchase(const std::string& productId) {
    const PurchaseOutcome outcome = nextPurchase_;
    nextPurchase_ = PurchaseOutcome::Paid;
    if (outcome == PurchaseOutcome::Cancelled) {
        Send("OnPurchaseItemComplete", fmt::format("{},inapp,{}", CancelledResult, productId));
        return;
    }
    std::vector<std::string> unconsumed = Unconsumed();
    unconsumed.push_back(productId);
    SetUnconsumed(unconsumed);
    Send("OnPurchaseSuccess", productId);
    if (outcome == PurchaseOutcome::Lost) return;
    Send("OnPurchaseItemComplete", "0,inapp," + productId, outcome == PurchaseOutcome::Late ? LateReplySeconds : 0);
}

void AndroidStandIn::AnswerHistory() {
    // Reported orders stay owned until the game consumes them, so a report that it cannot act on yet (a piggy
    // bank with no record) is made again later.
    Send("OnQueryHistoryInAppComplete", Join(Unconsumed()));
}

// Erases only the first match: with "a,b,a" stored, consuming a leaves "b,a", so two orders of one
// product need two calls.
bool AndroidStandIn::Consume(const std::string& productId) {
    std::vector<std::string> left = Unconsumed();
    const auto it = std::find(left.begin(), left.end(), productId);
    if (it == left.end()) return false;
    left.erase(it);
    SetUnconsumed(left);
    return true;
}

void AndroidStandIn::AnswerRemoteConfig() {
    // "0" first: it installs the defaults, which the pairs then override.
    Send("OnGetFirebaseRemoteConfigValue", "0");
    const engine::Settings& settings = engine::app().GetSettings();
    std::vector<std::string> keys;
    for (const auto& [key, value] : GameData::Instance().GetRemoteConfigetgDefValueDic())
        keys.push_back(key);
    keys.insert(keys.end(), std::begin(ExtraConfigKeys), std::end(ExtraConfigKeys));
    for (const std::string& key : keys) {
        const std::string setting = ConfigPrefix + key;
        // Only keys present in the settings are sent, as "key&value"; the others keep their
        // defaults.
        if (settings.Has(setting)) Send("OnGetFirebaseRemoteConfigValue", key + "&" + settings.GetString(setting));
    }
}

void AndroidStandIn::AnswerGameCode(const std::string& code) {
    const engine::Settings& settings = engine::app().GetSettings();
    // The late flag is cleared here whatever the code turns out to be, so an unknown code uses it
    // up too.
    const double delay = std::exchange(nextGiftCodeLate_, false) ? LateReplySeconds : 0;
    std::vector<std::string> used = UsedCodes();
    // A dot would name a nested setting; no code of ours has one.
    const bool known =
        !code.empty() && code.find_first_of(".,") == std::string::npos && settings.Has(CodesPrefix + code);
    // A comma is refused as well, since it separates both the reply's fields and the entries of
    // the stored list.
    if (!known) return Send("QueryGameCodeComplete", std::string(CodeUnknown) + "," + code, delay);
    if (std::find(used.begin(), used.end(), code) != used.end())
        return Send("QueryGameCodeComplete", std::string(CodeUsed) + "," + code, delay);
    // The code counts as used from this moment, even while its replies are still delayed; entering
    // it again meanwhile answers CodeUsed.
    used.push_back(code);
    SetUsedCodes(used);
    const std::string product = settings.GetString(CodesPrefix + code);
    // The query reply comes before the activation reply.
    Send("QueryGameCodeComplete", "0," + code, delay);
    // Both replies share one delay, so the queue keeps their order.
    Send("ActivateGameCodeComplete", "0," + code + "," + EncryptHelper::AesEncrypt(product), delay);
}

}  // namespace ladle
