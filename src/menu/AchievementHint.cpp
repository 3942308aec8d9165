#include "menu/AchievementHint.h"

namespace ladle {

// The menu work fills and animates the hint.
void AchievementHint::InitAchienementHint(int, bool) {}

}  // namespace ladle
