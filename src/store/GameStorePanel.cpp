#include "store/GameStorePanel.h"

namespace ladle {

// The store work finds its panel and shows the lives.
GameStorePanel* GameStorePanel::Instance() {
    return nullptr;
}
void GameStorePanel::ChangePlayerLift(const std::string&, const std::string&, bool) {}

}  // namespace ladle
