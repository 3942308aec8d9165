#pragma once
// The continue offer of an event level: opened at a loss (ReferenceType::GameLose, with a failure-process id 11 to
// 15) it continues the level with an owned item or buys a pack for gems and uses one at once; opened with another
// kind it sells a booster pack for gems and stays open. There is no video option. With too few gems it hands over
// to the event gem purchase, which opens it again when it closes; declining it opens the event lose panel.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"
#include "kitchen/ContinueOffer.h"

#include <functional>

namespace engine {
class Button;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct FailureProcess;

class ActivityBuyPropPanel final : public engine::Component {
public:
    /// The panel under the event HUD, or null (logged).
    static ActivityBuyPropPanel* Instance();
    /// Opens the offer of a failure-process id (GameLose) or of a booster's prop id (the other kinds).
    void InitBuyProp(int propId, ReferenceType referenceType);
    void OnOkClick();
    void OnCloseClick();
    void OnBuyGemClick();
    /// Hides the offer and opens the event gem purchase, which brings it back when it closes.
    void BuyGem();
    /// Spends one item of the row and applies it to the level, then closes the offer.
    void FailureUseProps();

    int propId = 0;
    ReferenceType referenceType = ReferenceType::GameLose;
    int gemAnimNum = 0;
    const FailureProcess* failureProcess = nullptr;
    /// The OK button's lock (its `nextClick`).
    ContinueOffer::Debounce debounce;

    engine::Ref<engine::Button> btnBuyGem;
    engine::Ref<engine::Button> btnOk;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> titleInfo;
    engine::Ref<engine::Rig> propIcon;
    engine::Ref<engine::Node> diamonds;
    engine::Ref<engine::Text> diamondsNum;
    engine::Ref<engine::Text> priceCount;
    engine::Ref<engine::Text> plusProceCount;
    engine::Ref<engine::Node> useObj;
    engine::Ref<engine::Text> useCount;
    engine::Ref<engine::Text> propInfo;
    engine::Ref<engine::Node> okText;

private:
    void OnCreate() override;
    void OnFrame(float) override;

    PopWindow window_;
    static inline engine::Ref<ActivityBuyPropPanel> instance_;
};

}  // namespace ladle
