#pragma once
// The small gem shop of a restaurant level: two real-money gem packs, opened when gems run short in the continue
// and booster offer or in the lives panel. A paid purchase grants the pack and shows the purchase-complete box;
// closing the shop returns to the panel that opened it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/GemPackOffer.h"
#include "foundation/widgets/PopWindow.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct InAppPurchase;

class BuyGemPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static BuyGemPanel* Instance();
    /// Which panel opened the gem purchase, so that its closing returns there.
    enum class Opener { BuyProp, Physical };
    /// Opens the two gem packs for the given opener.
    void InitBuyGem(Opener opener);
    /// Both buy buttons: `button` is the tapped one.
    void OnBuyGemClick(engine::Node& button);
    /// The store's reply to the purchase started here.
    void OnPurchaseComplete();
    /// The purchase-complete box, while this panel is open.
    void PruchaseCompleteItem(const InAppPurchase& appPurchase, int gemNum);
    void OnBuyGemCloseClick();

    Opener opener = Opener::BuyProp;
    GemPackOffer offer;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnBuyGem1;
    engine::Ref<engine::Button> btnBuyGem2;

private:
    void OnCreate() override;
    void OnFrame(float) override;

    PopWindow window_;
    static inline engine::Ref<BuyGemPanel> instance_;
};

}  // namespace ladle
