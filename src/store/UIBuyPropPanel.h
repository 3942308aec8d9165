#pragma once
// The menu's booster quick purchase: one pack of a booster for gems, opened by the pre-level booster picker when
// the player taps an unlocked booster with an empty stock. A purchase also chooses the booster for the next level;
// too few gems open the gem quick purchase, which comes back here; closing reopens the restaurant info panel.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"
#include "store/BoosterPackOffer.h"

namespace ladle {

class UIBuyPropPanel final : public engine::Component {
public:
    /// The analytics name of a booster bought here, or null for a booster without one.
    static const char* BuyEvent(int propId);

    /// The panel under the menu's UI manager, or null (logged).
    static UIBuyPropPanel* Instance();
    /// Opens the offer of booster `propId`.
    void InitBuyProp(int propId);
    /// Rewrites the owned count.
    void ChangePropCount();
    void OnOkClick();
    void OnCloseClick();
    /// Hands over to the gem quick purchase.
    void BuyGem();
    /// Pops up again after the gem quick purchase closed.
    void PopUpAgain();

    int propId = 0;
    BoosterPackOffer offer;

private:
    void OnCreate() override;

    PopWindow window_;
    static inline engine::Ref<UIBuyPropPanel> _instance;
};

}  // namespace ladle
