#include "store/PiggyPanel.h"

namespace ladle {

// The store work finds its panel and shows the time left.
PiggyPanel* PiggyPanel::Instance() {
    return nullptr;
}
void PiggyPanel::ChangeHasTimer(const std::string&) {}
void PiggyPanel::Show(bool) {}

}  // namespace ladle
