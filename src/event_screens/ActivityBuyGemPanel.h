#pragma once
// The small gem shop of an event level: the two real-money gem packs, opened when gems run short in the lose
// panel's revive, the continue offer or the checkpoint's reroll. A paid purchase grants its pack once and shows
// the purchase-complete box; closing the shop returns to the panel that opened it. The offers are filled at the
// first opening only and keep their looks afterwards.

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

class ActivityBuyGemPanel final : public engine::Component {
public:
    /// Who opened the shop.
    static constexpr int FromLose = 1;
    static constexpr int FromBuyProp = 2;
    static constexpr int FromCheckpoint = 3;

    /// The panel under the event HUD, or null (logged).
    static ActivityBuyGemPanel* Instance();
    /// Opens the two packs for the opener `planeType` (FromLose, FromBuyProp, FromCheckpoint).
    void InitBuyGem(int planeType);
    /// Both buy buttons: `button` is the tapped one.
    void OnBuyGemClick(engine::Node& button);
    /// The store's reply to the purchase started here.
    void OnPurchaseComplete();
    /// The purchase-complete box, while this panel is open.
    void PruchaseCompleteItem(const InAppPurchase& appPurchase, int gemNum);
    /// The close button and the back key.
    void OnBuyGemCloseClick();

    int PlaneType = FromBuyProp;
    /// The two packs (`appPurchase1`, `appPurchase2`), the one being bought and the count of gem packs seen.
    GemPackOffer offer;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnBuyGem1;
    engine::Ref<engine::Button> btnBuyGem2;

private:
    void OnCreate() override;
    void OnFrame(float) override;

    bool filled_ = false;
    PopWindow window_;
    static inline engine::Ref<ActivityBuyGemPanel> instance_;
};

}  // namespace ladle
