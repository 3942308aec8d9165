#pragma once
// The result of a gift-code redemption. Only the pop-up itself is here so far; the store work fills its texts.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <string>

namespace ladle {

struct InAppPurchase;

class GiftCodeTips final : public Popup {
public:
    void SetData(const std::string& errcode, const InAppPurchase* purchase);

protected:
    engine::Node& PopTarget() override;
    bool UsesMask() const override { return false; }
    void OnBack() override { OnOk(); }

private:
    void OnCreate() override;
    void OnOk();

    engine::Ref<engine::Node> trans_Background;
};

}  // namespace ladle
