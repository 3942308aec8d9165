#pragma once
// The UI manager of an event level. Only what the foundation and the event kitchen call is here so far.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace ladle {

class ActivityUIManager final : public engine::Component {
public:
    /// The manager of the event level scene, or null.
    static ActivityUIManager* Instance();
    /// A panel of the event level is open.
    bool HadPanelShow() const;
    /// Experience the event player needs for the next level.
    int GetNextLevelCondition();

    /// Prepares the HUD for the level.
    void Init() {}
    /// The goal's counter and bar.
    void ScheduleUi(int /*num*/, int /*max*/) {}
    /// The customers left (type 1) or the seconds left (type 2).
    void GameProgress(int /*type*/, int /*target*/, bool /*isInit*/) {}
    /// One more dish in the combo; the new count.
    int ComboTo() { return 0; }
    /// The experience point flying from a served customer to the bar.
    void ChangeActivityExp(engine::vec3 /*position*/) {}
    /// Shows a run skill's tip once.
    void ShowSkillTips(int /*id*/) {}
    /// Removes a run skill's tip.
    void DestroyActivitySkill(int /*id*/) {}
    /// Pauses or resumes the tips' blinking.
    void ChangeActivitySkillTipsState(bool /*isPause*/) {}
    /// The mask as a tap catcher.
    void ShowMaskClick() {}
};

}  // namespace ladle
