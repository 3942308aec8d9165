#pragma once
// The win panel of an event level. Opening it settles the level once: the run's checkpoint (progress one level
// on, the experience and player level to resume from, the best score) and the level's coins are stored before
// anything is shown. Then the level line, the reward slots and the chef come in; with pending level-ups the way
// on is the skill choice, else back to the menu.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

#include <utility>
#include <vector>

namespace engine {
class Button;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

class ActivityShopWin final : public engine::Component {
public:
    static constexpr int rewardMax = 5;

    /// The panel under the event HUD, or null (logged).
    static ActivityShopWin* Instance();
    /// Settles the won level (once per level) and opens the panel.
    void InitGameWin();
    /// Stores the run's checkpoint for the level just won and grants its reward; returns false when this level
    /// was settled already.
    bool SettleWin();
    /// On to the skill choice, once.
    void ChooseSkill();
    /// This scene's level has been won and settled.
    bool Settled() const { return settled_; }

    engine::Ref<engine::Node> titleTarget;
    engine::Ref<engine::Text> titleInfo;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btn_ChooseSkill;
    engine::Ref<engine::Node> rewardTarget;
    engine::Ref<engine::Rig> settlemmenetChef;
    engine::Ref<engine::Button> btn_ReturnMap;
    /// Reward id to count, in insertion order.
    std::vector<std::pair<int, int>> RewardDic;
    bool chooseSkillIsClick = false;

private:
    void OnCreate() override;
    engine::Node* Slot(int number) const;
    void FillRewardSlots();
    /// The run's levels cleared out of the challenge's, on a bar under the rewards.
    void ShowRunProgress();
    void Reveal();
    engine::Routine ShowButtons(float delay);
    void OnPanelTap();
    void ContinuePath();
    void SkillPath();
    bool Grown(const engine::Button* button) const;

    /// The level settled by this panel; a scene settles one level at most.
    int settledLevel_ = 0;
    bool settled_ = false;
    bool leaving_ = false;
    static inline engine::Ref<ActivityShopWin> instance_;
};

}  // namespace ladle
