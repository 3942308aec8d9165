#pragma once
// The continue offer inside a level: more time, more customers or a second chance.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

/// Which screen opened the continue and booster offer, so that its closing returns there.
enum class ReferenceType { PausePanel = 0, GameLose = 1, QuickStart = 2 };

class BuyPropPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static BuyPropPanel* Instance();
    /// Opens the offer for a failure process (11 time up, 12 customers used up, 13 to 15 second chance).
    void InitBuyProp(int propId, ReferenceType referenceType);
    /// The offer's accept (`isAd` after a rewarded video): the continue resumes the level through the driver and
    /// the customers.
    void FailureUseProps(bool isAd);
    /// The last offer opened (0 before any), for the level's tests until the panel is built.
    int lastPropId = 0;
    ReferenceType lastReferenceType = ReferenceType::GameLose;
    /// The OK button, a tutorial target.
    engine::Ref<engine::Node> btnOk;

private:
    static inline engine::Ref<BuyPropPanel> instance_;
};

}  // namespace ladle
