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
void GuestCtrl::ImprovePatience(BuffAnim*) {}                    // Filled by the customers work.
void GuestCtrl::DoubleSelling(BuffAnim*, engine::Node*) {}       // Filled by the customers work.
std::vector<engine::Node*> GuestCtrl::GetFoodAllDoublePoint() {  // Filled by the customers work.
    return {};
}
bool GuestCtrl::ContentPoint(engine::Node*) const {  // Filled by the customers work.
    return false;
}

}  // namespace ladle
