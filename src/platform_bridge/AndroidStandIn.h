#pragma once
// A local stand-in for the Android platform layer (--platform android), so that the Android branches of the
// bridge run in the real game. It has no screens: videos and purchases end as the test driver (or a default)
// says, the remote configuration and the gift codes come from the settings "android.remoteConfig" (key to
// value) and "android.giftCodes" (code to product id). Every message is delivered once, between frames.
// Orders paid and not yet consumed (by a paid reply, or by the game's "ConsumeInApp" after it delivered an order
// the history query reported), and codes already used, are remembered across runs in the preference store.

#include "platform_bridge/NimPlatform.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace ladle {

class AndroidStandIn final : public NimPlatform {
public:
    /// How the next purchase ends.
    enum class PurchaseOutcome {
        Paid,       ///< payment report, then the paid reply
        Cancelled,  ///< a failed reply and no payment
        Late,       ///< paid, with the reply some seconds later
        Lost,       ///< paid, and the reply never comes
    };

    AndroidStandIn();

    std::string Call(const std::string& method, const std::vector<std::string>& args) override;
    std::vector<Message> TakeMessages(double realtime) override;

    /// The next video is watched to the end (or closed early); then back to watched.
    void SetNextVideoFinished(bool finished) { nextVideoFinished_ = finished; }
    /// Whether a rewarded video is ready to show (the ad network has filled one); ready from the start.
    void SetVideoReady(bool ready) { videoReady_ = ready; }
    /// The next purchase ends so; then back to paid.
    void SetNextPurchase(PurchaseOutcome outcome) { nextPurchase_ = outcome; }
    /// The replies to the next gift code come some seconds late; then at once again.
    void SetNextGiftCodeLate() { nextGiftCodeLate_ = true; }
    struct CallRecord {
        std::string method;
        std::vector<std::string> args;
    };
    /// Every static method called so far, oldest first.
    const std::vector<CallRecord>& Calls() const { return calls_; }
    /// The static method has been called (with these arguments, when given).
    bool WasCalled(const std::string& method, const std::vector<std::string>& args = {}) const;
    /// The product ids of the orders paid and not yet consumed, oldest first (one entry per order).
    std::vector<std::string> Unconsumed() const;

    static constexpr double LateReplySeconds = 5;
    /// The store's error of a cancelled purchase.
    static constexpr int CancelledResult = 1;
    // Error codes of the redemption service.
    static constexpr const char* CodeUnknown = "6001";
    static constexpr const char* CodeUsed = "6002";

private:
    void Send(std::string method, std::string text, double delay = 0);
    void Purchase(const std::string& productId);
    void AnswerHistory();
    /// Consumes one owned order of the product; false when none is owned.
    bool Consume(const std::string& productId);
    void AnswerRemoteConfig();
    void AnswerGameCode(const std::string& code);
    void SetUnconsumed(const std::vector<std::string>& ids);
    std::vector<std::string> UsedCodes() const;
    void SetUsedCodes(const std::vector<std::string>& codes);

    struct Pending {
        double due;
        Message message;
    };
    std::deque<Pending> queue_;
    double now_ = 0;
    bool nextVideoFinished_ = true;
    bool videoReady_ = true;
    PurchaseOutcome nextPurchase_ = PurchaseOutcome::Paid;
    bool nextGiftCodeLate_ = false;
    std::vector<CallRecord> calls_;
};

}  // namespace ladle
