#pragma once
// The holiday's quick purchase of a booster for gems, opened from a booster cell of the level info that is out
// of stock. Each buy takes one pack's price and adds its boosters, and the booster is chosen for the next level;
// the panel stays open for more. With too few gems it hands over to the holiday gem packs, which bring it back
// when they close. Closing it redraws the level info's booster cells and the hub's gems.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

namespace engine {
class Button;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct FailureProcess;

class HalloweenBuyPropPanel final : public engine::Component {
public:
    /// The kind of the purchase rows of boosters.
    static constexpr int BoosterRowType = 1;

    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenBuyPropPanel* Instance();

    /// Opens the offer of booster `propId`.
    void InitBuyProp(int propId);
    /// Shows the owned count of the booster.
    void ChangePropCount();
    /// Buys one pack, or opens the gem packs when gems are short.
    void OnOkClick();
    void OnCloseClick();
    /// Hides the offer and opens the gem packs, which bring it back when they close.
    void BuyGem();
    /// Back from the gem packs: the offer shows again as it was left.
    void Reopen();

    /// "Background", the window that pops up and down.
    engine::Ref<engine::Node> trans_Background;
    engine::Ref<engine::Text> titleInfo;
    engine::Ref<engine::Rig> propIcon;
    engine::Ref<engine::Node> useObj;
    engine::Ref<engine::Text> useCount;
    engine::Ref<engine::Text> plusProceCount;
    engine::Ref<engine::Text> propInfo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Text> priceCount;
    int propId = 0;
    const FailureProcess* failureProcess = nullptr;

private:
    void OnCreate() override;
    void Bind();
    /// Activates the panel and pops its window up.
    void Show();

    bool bound_ = false;
    PopWindow window_;
    static inline engine::Ref<HalloweenBuyPropPanel> instance_;
};

}  // namespace ladle
