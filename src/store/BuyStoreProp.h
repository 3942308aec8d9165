#pragma once
// The store's booster dialog ("BuyStoreProp" under the store): one pack of a booster for gems, from the
// booster's purchase row. The dialog stays open so that more packs can be bought; too few gems send the store to
// its Gem tab.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct FailureProcess;
class StoreItem;

class BuyStoreProp final : public engine::Component {
public:
    /// Opens the dialog for booster `propId` on behalf of the store row that asked.
    void InitBuyProp(int propId, StoreItem* targetItem);
    /// Rewrites the owned count.
    void ChangePropCount();
    void OnOkClick();
    void OnCloseClick();
    /// Pops down and lifts the store's mask.
    void HideBuyStoreProp();

    int propId = 0;
    const FailureProcess* failureProcess = nullptr;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Text> priceCount;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> titleInfo;
    engine::Ref<engine::Rig> propIcon;
    engine::Ref<engine::Node> priceObj;
    engine::Ref<engine::Text> plusProceCount;
    engine::Ref<engine::Text> useCount;
    engine::Ref<engine::Node> useObj;
    engine::Ref<engine::Text> propInfo;
    engine::Ref<StoreItem> targetItem;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
};

}  // namespace ladle
