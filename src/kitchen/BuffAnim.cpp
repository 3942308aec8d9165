#include "kitchen/BuffAnim.h"

namespace ladle {

// Filled by the buffs work.
void BuffAnim::PlayAnim(const std::string&, bool) {}
void BuffAnim::ManagerEffectState(bool) {}
void BuffAnim::OnCompleteAnim() {}

}  // namespace ladle
