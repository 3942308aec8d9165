#include "store/FreeGemCoinPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

namespace ladle {

FreeGemCoinPanel* FreeGemCoinPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<FreeGemCoinPanel>(true);
}

// The store work opens the panel with its video offer.
void FreeGemCoinPanel::OnShowPanel(int) {}

}  // namespace ladle
