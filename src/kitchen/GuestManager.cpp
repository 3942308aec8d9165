#include "kitchen/GuestManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "kitchen/GuestCtrl.h"

namespace ladle {

GuestManager* GuestManager::Instance() {
    GuestManager* m = engine::app().Scenes().Current().FindOfType<GuestManager>(true);
    if (!m) engine::Log::Error("Get Guest Manager Is Null");
    return m;
}

// Filled by the customers work.
void GuestManager::Init() {}
void GuestManager::WantFood(const std::vector<const ShopUpgradeData*>&, BaseFoodPlate*, bool& isPlayerSound,
                            bool automatic) {
    isPlayerSound = !automatic;
}
void GuestManager::GuestLeaveOut(engine::Node*, bool) {}
void GuestManager::GuestCheckWin(const std::string&) {}
int GuestManager::GetGuestLevelOutSiblingIndex() {
    return 0;
}
void GuestManager::IncreaseCustomer(int) {}
void GuestManager::CanntLeave() {}
void GuestManager::AllLeave() {}
void GuestManager::AllLeaveWin() {}
void GuestManager::PatienceBuff(const std::string&, int) {}
void GuestManager::BuffFlyTarget(GuestCtrl*) {}
void GuestManager::StayGreenPatience(const std::string&, int, int) {}
engine::vec3 GuestManager::GetTargetPoint(int) const {
    return {};
}
int GuestManager::RemainingGuests() const {  // Filled by the customers work.
    return 0;
}
engine::Routine GuestManager::SpawnGuideCustomer(std::string) {
    co_return;
}

}  // namespace ladle
