#pragma once
// The store panel of the menu. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

/// The store's tabs.
enum class ShopType { Package = 0, Gem = 1, Boost = 2, Membership = 3 };

class GameStorePanel final : public engine::Component {
public:
    /// The panel in the menu scene, or null outside it.
    static GameStorePanel* Instance();

    /// The gem counter shows the saved balance.
    void ChangePlayerGem();
    /// The lives counter shows the lives, the countdown and whether they are unlimited.
    /// Opens the store on `type`; `isPopView` when the menu's pop-up queue opened it, `isActivity` from the
    /// event restaurants.
    void InitShopPanel(ShopType type, bool isPopView, bool isActivity);
    void ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite);
};

}  // namespace ladle
