#pragma once
// The menu's gem quick purchase: the two gem offers wherever the player runs short of gems (the daily task's
// refresh, the upgrade lists, the lives panel, the booster quick purchase, the event selection). A paid offer is
// granted and flown to the counters; closing hands control back to the panel that opened it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/GemPackOffer.h"
#include "foundation/widgets/PopWindow.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace ladle {

struct InAppPurchase;

class UIBuyGemPanel final : public engine::Component {
public:
    /// Which menu panel opened the purchase, so that its closing returns there.
    enum class Caller { Physical, FoodPanelControl, UIBuyPropPanel, DailyTaskRefreshPanel, ActivityShopPanel, Other };
    /// The panel of the menu scene, or null (logged) when missing.
    static UIBuyGemPanel* Instance();
    /// Opens the two gem offers for that caller.
    void InitBuyGem(Caller caller);
    /// Both buy buttons: `button` is the tapped one.
    void OnBuyGemClick(engine::Node& button);
    /// The store's reply to a purchase started here.
    void OnPurchaseComplete();
    /// The close button and the back key.
    void OnBuyGemCloseClick();

    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnBuyGem1;
    engine::Ref<engine::Button> btnBuyGem2;
    engine::Ref<engine::Node> gemType1;
    engine::Ref<engine::Node> gemType2;
    GemPackOffer offer;
    Caller mCallClass = Caller::Other;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    /// Puts the panel above every other panel of the menu, with only the grant's flight over it.
    void OnTop();

    PopWindow window_;
    static inline engine::Ref<UIBuyGemPanel> _instance;
};

}  // namespace ladle
