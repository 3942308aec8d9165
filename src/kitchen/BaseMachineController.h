#pragma once
// A machine group: a station with several pots (a roaster, a grill), tapped as one. A tap starts cooking on the
// first free unlocked pot; the pots are BaseMachineTools of their own.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace ladle {

struct ShopUpgradeData;
class BaseMachineTools;
class BaseFoodPlate;

class BaseMachineController : public engine::Component {
public:
    virtual void Init(int level, int foodLevel);
    virtual void OnClick();

    /// The row of the pots that produce `groupId` at `level`, or null.
    const ShopUpgradeData* GetMachineTools(int groupId, int level) const;
    /// The first unlocked, active pot with exactly `num` children, or null.
    BaseMachineTools* GetUseMachineTools(int num) const;
    std::vector<engine::Ref<BaseMachineTools>> GetUnlockingPot() const;
    bool GetMachineToolsPointIsFull() const;
    bool JudgeFoodProduction() const;
    int ImmediateCompletion(const std::string& skillIcon, int targetCount);
    void CheckNewGoods();
    /// The group tap with its sound "Shop2_ClickOtherAll", played before the base tap or after it.
    void ClickWithSound(bool soundFirst);
    /// The plates cooking on the unlocked pots (a pot holding one plate named preName).
    std::vector<BaseFoodPlate*> CookingPlates() const;

    int groupId = -1;
    int Level = 0;
    int checkFreeNum = 1;
    const ShopUpgradeData* Upgrade = nullptr;
    std::vector<engine::Ref<BaseMachineTools>> MachineToolses;
    std::string preName;

    void Fields(engine::FieldVisitor& v) override;

protected:
    /// How many pots are unlocked: the `number` of the pots' row at the group's level.
    int UnlockedCount() const;
};

}  // namespace ladle
