#pragma once
// The store's booster dialog ("BuyStoreProp" under the store): one pack of a booster for gems, opened by a
// booster row. The dialog stays open so that more packs can be bought; too few gems send the store to its Gem
// tab. The back key closes it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"
#include "store/BoosterPackOffer.h"

namespace ladle {

class StoreItem;

class BuyStoreProp final : public engine::Component {
public:
    /// The analytics name of a booster bought here, or null for a booster without one.
    static const char* BuyEvent(int propId);

    /// Opens the dialog for booster `propId` on behalf of the store row that asked.
    void InitBuyProp(int propId, StoreItem* targetItem);
    /// Rewrites the owned count.
    void ChangePropCount();
    void OnOkClick();
    void OnCloseClick();
    /// Pops down and lifts the store's mask.
    void HideBuyStoreProp();

    BoosterPackOffer offer;
    engine::Ref<StoreItem> targetItem;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;

    PopWindow window_;
};

}  // namespace ladle
