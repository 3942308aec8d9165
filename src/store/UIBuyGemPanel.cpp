#include "store/UIBuyGemPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

UIBuyGemPanel* UIBuyGemPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<UIBuyGemPanel>(true);
}

// The store work shows the gem offers and returns to the caller.
void UIBuyGemPanel::InitBuyGem(Caller) {}

}  // namespace ladle
