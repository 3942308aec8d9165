#include "kitchen/BaseMachineTools.h"

namespace ladle {

// Filled by the machines work.
void BaseMachineTools::Init(int newLevel, int newFoodLevel) {
    level = newLevel;
    foodLevel = newFoodLevel;
}
bool BaseMachineTools::HasTimeBackShow() const {
    return false;
}
int BaseMachineTools::GetMachineToolsNumber() const {
    return 0;
}
void BaseMachineTools::PlayEffectSound(const std::string&) {}
void BaseMachineTools::PauseEffectSound() {}
std::vector<engine::Ref<engine::Node>> BaseMachineTools::GetDoubleIntegralPoint() const {
    return {};
}
bool BaseMachineTools::JudgeFoodProduction() {
    return false;
}
bool BaseMachineTools::JudgeToolsProduction() {
    return false;
}
int BaseMachineTools::ImmediateCompletion(const std::string&, int targetCount) {
    return targetCount;
}
int BaseMachineTools::ImmediateTools(const std::string&, int targetCount) {
    return targetCount;
}
void BaseMachineTools::CheckNewGoods() {}
void BaseMachineTools::Fields(engine::FieldVisitor& v) {
    v("groupId", groupId);
}

}  // namespace ladle
