#include "menu/MenuUIManager.h"

namespace ladle {

// The menu work finds its manager in the menu scene and opens the queued pop-ups.
MenuUIManager* MenuUIManager::Instance() {
    return nullptr;
}
void MenuUIManager::ShowGamePopView(bool) {}

}  // namespace ladle
