#include "menu/GameMaskPanel.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"

namespace ladle {

GameMaskPanel* GameMaskPanel::Instance() {
    return engine::app().Scenes().Current().FindOfType<GameMaskPanel>(true);
}

void GameMaskPanel::SetSiblingIndex(int index) {
    GetNode().SetSiblingIndex(index);
}

// The menu work fades the mask in and out.
void GameMaskPanel::ShowMask(int) {}
void GameMaskPanel::HideMask() {}

}  // namespace ladle
