#include "kitchen/BaseFoodPlate.h"

#include "kitchen/BaseMachineTools.h"

namespace ladle {

// Filled by the plates work.
void BaseFoodPlate::Init() {}
void BaseFoodPlate::FixedStep() {}
void BaseFoodPlate::CompletionProduction() {}
void BaseFoodPlate::OnClick() {}
void BaseFoodPlate::Production(BaseMachineTools*, int, int) {}
bool BaseFoodPlate::AddingAccessories(int, int, bool) {
    return false;
}
void BaseFoodPlate::MatchingCustomers() {}
void BaseFoodPlate::DropLitter() {}
void BaseFoodPlate::BurnReminderAnimStop() {}
float BaseFoodPlate::GetProductionProgress() const {
    return makeTime > 0 ? timer / makeTime : 1.f;
}
void BaseFoodPlate::ProductionComplete() {}
void BaseFoodPlate::VigorousReminder() {}

void BaseFoodPlate::ChangeSprite(const FoodData*, const std::vector<const ShopUpgradeData*>&) {
}  // Filled by the machines work.

}  // namespace ladle
