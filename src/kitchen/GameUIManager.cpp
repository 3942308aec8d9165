#include "kitchen/GameUIManager.h"

namespace ladle {

// The kitchen work finds its manager in the level scene and knows its panels.
GameUIManager* GameUIManager::Instance() {
    return nullptr;
}
bool GameUIManager::HadPanelShow() const {
    return false;
}

}  // namespace ladle
