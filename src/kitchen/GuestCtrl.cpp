#include "kitchen/GuestCtrl.h"

namespace ladle {

// Filled by the customers work.
void GuestCtrl::ResetWaitTime(float) {}
void GuestCtrl::Zero(bool) {}
void GuestCtrl::LeaveOut(bool) {}
void GuestCtrl::EatingFood(int) {}
bool GuestCtrl::EatedFood(const std::string&, int) {
    return false;
}
int GuestCtrl::GetThumb() {
    return 0;
}

}  // namespace ladle
