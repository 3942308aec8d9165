#pragma once
// The menu's booster quick purchase. Only what the pre-level booster picker calls is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class UIBuyPropPanel final : public engine::Component {
public:
    /// The panel under the menu's UI manager, or null (logged).
    static UIBuyPropPanel* Instance();
    /// Opens the offer of booster `propId`.
    void InitBuyProp(int propId);

    int propId = 0;

private:
    static inline engine::Ref<UIBuyPropPanel> _instance;
};

}  // namespace ladle
