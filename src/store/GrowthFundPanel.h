#pragma once
// The growth fund: bought once, it pays its own reward and unlocks a list of rewards taken as the player reaches
// their restaurants, levels and orders.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct InAppPurchase;

class GrowthFundPanel final : public engine::Component {
public:
    /// The fund's product row.
    static constexpr int FundVoucher = 52;

    /// The panel of the menu, or null (logged).
    static GrowthFundPanel* Instance();

    /// Opens the panel.
    void Show();
    /// The buy button.
    void BuyMe();
    /// The purchase's answer: the fund is the player's only for a paid reply of its own product.
    void PruchaseCompleteItem();
    /// The close button.
    void OnClose();
    /// Refreshes every row, the list's offset starting from 0.
    void RefreshRows();

    engine::Ref<engine::Button> BtnClose;
    engine::Ref<engine::Button> BtnBuy;
    engine::Ref<engine::Node> Content;
    const InAppPurchase* AppPurchase = nullptr;
    engine::Ref<engine::Text> txt_BtnBuy;

private:
    void OnCreate() override;
    /// Shows or hides the buy button, and places the list in the room left.
    void ShowBuy(bool shown);
    void OnEnable() override;
    PopWindow window_;
};

}  // namespace ladle
