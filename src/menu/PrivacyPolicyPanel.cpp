#include "menu/PrivacyPolicyPanel.h"

namespace ladle {

void PrivacyPolicyPanel::Show(bool) {}  // Filled by the menu work.

}  // namespace ladle
