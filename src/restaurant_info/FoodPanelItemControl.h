#pragma once
// One row of an upgrade list (a pooled copy of the template "FoodItem"): the group's icon at the shown level, its
// stars, the lock of a group not reached yet with its unlock figure "FoodUnlock", and the wobbling marker of a
// recommended upgrade. A group's unlock plays once per saved progress.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Rig;
class Sequence;
}  // namespace engine

namespace ladle {

struct ShopUpgradeData;
class FoodPanelControl;

class FoodPanelItemControl final : public engine::Component {
public:
    /// Sets the row up for group `groupId` at `level`, owned by `foodPanelControl`.
    void Init(int groupId, int level, FoodPanelControl* foodPanelControl);
    void Reflush(int groupId, int level, FoodPanelControl* foodPanelControl) { Init(groupId, level, foodPanelControl); }
    /// The row was tapped.
    void OnClick();
    /// The upgrade effect on the row, with the upgrade button held while it plays.
    void UpgradePropAnim(engine::Button* upgrade, const std::string& normalUpgrade, const std::string& disableUpgrade);
    /// Counts the restaurant once more among those with every upgrade at its maximum when that is so now.
    void CheckShopAllMaxLevel();
    bool CheckCurrentShop() const;
    void SetSelect(bool) {}
    /// The row wears its selected look.
    bool IsSelect() const;

    engine::Ref<engine::Image> mItemImg;
    engine::Ref<engine::Node> mSelected;
    engine::Ref<engine::Rig> foodUnlock;
    engine::Ref<engine::Node> mUpgradeLabel;
    engine::Ref<engine::Node> mCommend;
    engine::Ref<engine::Node> mLock;
    std::vector<engine::Ref<engine::Node>> mStar;
    const ShopUpgradeData* upgradeData = nullptr;
    engine::Ref<engine::Button> mButton;
    engine::Ref<FoodPanelControl> mFoodPanelControl;
    int mStarLength = 0;
    bool mIsLock = false;
    int level = 0;
    int groupId = 0;
    engine::Ref<engine::Sequence> seq_commendTips;
    float stiptimer = 0.1f;
    float commendsTimer = 0;
    float commendsLimitTimer = 3.2f;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    void DrawStars();
    void Wobble();
    engine::Routine FoodUnlockComplete();

    engine::RoutineHandle unlock_;
};

}  // namespace ladle
