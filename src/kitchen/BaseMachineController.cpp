#include "kitchen/BaseMachineController.h"

#include "kitchen/BaseMachineTools.h"

namespace ladle {

// Filled by the machines work.
void BaseMachineController::Init(int level, int) {
    Level = level;
}
void BaseMachineController::OnClick() {}
const ShopUpgradeData* BaseMachineController::GetMachineTools(int, int) const {
    return nullptr;
}
BaseMachineTools* BaseMachineController::GetUseMachineTools(int) const {
    return nullptr;
}
std::vector<engine::Ref<BaseMachineTools>> BaseMachineController::GetUnlockingPot() const {
    return {};
}
bool BaseMachineController::GetMachineToolsPointIsFull() const {
    return true;
}
bool BaseMachineController::JudgeFoodProduction() const {
    return false;
}
int BaseMachineController::ImmediateCompletion(const std::string&, int targetCount) {
    return targetCount;
}
void BaseMachineController::CheckNewGoods() {}
void BaseMachineController::Fields(engine::FieldVisitor& v) {
    v("groupId", groupId);
}

}  // namespace ladle
