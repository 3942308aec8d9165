#pragma once
// A skill card: the checkpoint choice and the start-skill choice deal them; a tap chooses the card's skill. In
// the checkpoint choice the card first flies into the HUD's pause button.

#include "engine/animation/Tween.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

struct SkillData;
class ActivityShopPanel;
class CheckpointOverPanel;

class ActivitySkillItem final : public engine::Component {
public:
    /// The pool name of the card.
    static constexpr const char* PoolName = "SkillCard";

    /// Fills the card for the checkpoint choice and starts its pulse.
    void Init(const SkillData& row, CheckpointOverPanel* owner);
    /// Fills the card for the start-skill choice and starts its pulse.
    void Init(const SkillData& row, ActivityShopPanel* owner);
    /// Stops the pulse; the card rests at 0.9.
    void CloseTipsTween();
    void OnSkillItemClick();

    const SkillData* skillData = nullptr;
    engine::Ref<CheckpointOverPanel> activityWinPanel;
    engine::Ref<ActivityShopPanel> activityShopPanel;
    engine::Ref<engine::Tween> tips_Tween;

private:
    void OnCreate() override;
    void Fill(const SkillData& row);
    /// The checkpoint card flies to the pause button, then the choice is recorded.
    void FlyToPauseButton();
};

}  // namespace ladle
