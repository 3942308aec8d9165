#pragma once
// The result of a gift-code redemption: what the product gave, or why the code gave nothing. At most one shows
// at a time (TipsSystem::isShowGiftCodeTip); it is made for one result, and whether it is closed or disappears any
// other way (its panel closed, the scene changed), the next result can show.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <string>

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace ladle {

struct InAppPurchase;

class GiftCodeTips final : public Popup {
public:
    static constexpr int OkText = 10109;

    /// The message of a result code; empty for a code whose message the template keeps.
    static std::string MessageOf(const std::string& errcode, const InAppPurchase* purchase);
    /// The gems a product's goods hold: the count of the last gem entry (0 without one).
    static int GemsOf(const InAppPurchase& purchase);

    void SetData(const std::string& errcode, const InAppPurchase* purchase);

    engine::Ref<engine::Node> trans_Background;
    engine::Ref<engine::Text> txt_Info;
    engine::Ref<engine::Button> btn_Next;
    engine::Ref<engine::Text> txt_BtnNext;
    std::string cur_ErrCode;

protected:
    engine::Node& PopTarget() override;
    bool UsesMask() const override { return false; }
    bool TakesBackKey() const override { return false; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnOk();
    /// Lets the next result show, once.
    void Release();

    bool holdsFlag_ = false;
};

}  // namespace ladle
