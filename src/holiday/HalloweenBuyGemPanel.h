#pragma once
// The holiday's two gem packs, sold for money when gems run short: for a booster of the quick purchase, or for
// a chef's hire at the level info. A paid reply for either pack grants it through the holiday's reward grant (its
// first purchase pays the gems twice, and the pack's first-purchase look gives way to the normal one); a purchase
// still running when the panel closes is granted all the same. Closing it goes back to the panel that opened it.
// The packs are filled at the first opening and keep their looks afterwards.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/GemPackOffer.h"
#include "foundation/widgets/PopWindow.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace ladle {

class HalloweenBuyGemPanel final : public engine::Component {
public:
    /// The panel that opened the gem packs, which gets the player back when they close.
    enum class CallClass { HalloweenBuyPropPanel, HalloweenLevelInfoPanel };

    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenBuyGemPanel* Instance();

    /// Opens the gem packs for `caller`.
    void InitBuyGem(CallClass caller);
    /// Both buy buttons: `button` is the tapped one.
    void OnBuyGemClick(engine::Node& button);
    /// The store's reply to a purchase started here.
    void OnPurchaseComplete();
    void OnBuyGemCloseClick();

    CallClass mCallClass = CallClass::HalloweenLevelInfoPanel;
    /// The two packs (`appPurchase1`, `appPurchase2`) and their looks.
    GemPackOffer offer;
    /// "Background", the window that pops up and down.
    engine::Ref<engine::Node> trans_Background;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnBuyGem1;
    engine::Ref<engine::Button> btnBuyGem2;
    /// The pictures of the packs' normal looks, where a grant starts.
    engine::Ref<engine::Node> gemType1;
    engine::Ref<engine::Node> gemType2;

private:
    void OnCreate() override;
    void Bind();

    bool bound_ = false;
    bool filled_ = false;
    PopWindow window_;
    static inline engine::Ref<HalloweenBuyGemPanel> instance_;
};

}  // namespace ladle
