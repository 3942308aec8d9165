#pragma once
// Messages that are not panels of a scene: a toast, a message pop-up with OK, and the result of a gift code (one
// at a time). Each is a copy of its template ("Tips", "GameNormalTips", "GiftCodeTips") placed under the
// parent the caller gives.

#include <string>

namespace engine {
class Node;
}

namespace ladle {

struct InAppPurchase;

class TipsSystem final {
public:
    TipsSystem() = delete;

    static constexpr const char* TipsTemplate = "Tips";
    static constexpr const char* NormalTipsTemplate = "GameNormalTips";
    static constexpr const char* GiftCodeTemplate = "GiftCodeTips";
    /// What nearly every caller passes as the toast's line size.
    static constexpr float DefaultLineSize = 4.3f;

    /// A gift-code result is showing; its pop-up clears this when it closes.
    static inline bool isShowGiftCodeTip = false;

    static void ShowTips(engine::Node& parent, const std::string& message, float lineSize = DefaultLineSize);
    static void ShowGameNormalTips(engine::Node& parent, const std::string& message);
    /// Dropped (not queued) while another gift-code result shows.
    static void ShowGiftCodeTips(engine::Node& parent, const std::string& errcode, const InAppPurchase* purchase);

private:
    /// A copy of the template under parent, at its origin, at scale one and unrotated; null when it is missing.
    static engine::Node* Create(engine::Node& parent, const char* templateName);
};

}  // namespace ladle
