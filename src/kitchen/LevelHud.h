#pragma once
// What the HUD of a restaurant level and the HUD of an event level share: the target block and counter, the
// secondary-condition icon, the clock or customers left with its last-seconds ticks and the closing sign, the
// combo lamps with their hold bar and the combo's coin flight, the pause button and back key, and the mask that
// lies under the level's panels. Each HUD answers what its own level driver knows (paused, settled, the target
// count) and what a combo pays.

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/widgets/UIManagerBase.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct Chapter;

class LevelHud : public UIManagerBase {
public:
    /// The full width of the target bar.
    static constexpr float goldDefultWidth = 139;
    static constexpr float maskAlphaClick = 5.0f / 255.0f;
    static constexpr float maskAlpha = 112.0f / 255.0f;

    /// 2: whole seconds left on the clock; 1: customers still to serve on a customer-count level.
    void GameProgress(int type, int target, bool isInit);
    void ScheduleUi(int num, int max);
    void OnGamePauseClick();
    void EnableGameTitle(bool show);
    void SetSiblingIndex(int index);
    void ShowMask();
    void ShowMaskClick();
    void HideMask() override;
    /// One more dish eaten: the combo steps on; returns the new count.
    int ComboTo();
    void SetCombo(int comboNum);

    engine::Ref<engine::Node> gameTitle;
    engine::Ref<engine::Image> specialConditions;
    engine::Ref<engine::Image> target1Icon;
    engine::Ref<engine::Node> gold;
    engine::Ref<engine::Node> goldSlider;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Node> comboTarget;
    engine::Ref<engine::Image> comboTimer;
    std::vector<engine::Ref<engine::Node>> comboObjects;
    engine::Ref<engine::Image> timerType;
    engine::Ref<engine::Text> timerNum;
    engine::Ref<engine::Button> btnGamePause;
    float comboHoldMaxTimer = 15;
    float comboHoldTimer = 0;
    int combo = 0;
    int comboMax = 5;
    engine::Ref<engine::Node> mClose;
    engine::Ref<engine::Image> gameMask;
    const Chapter* curChapter = nullptr;
    bool isClose = false;
    int checkShowTimer = 100;
    engine::Ref<engine::Node> obj_Effect;
    bool firstFinshStarget1 = true;

protected:
    /// Finds the shared widgets, empties the target bar, wires the pause button (once however often it runs),
    /// turns the combo lamps off and sizes the mask to the screen.
    void FindHudWidgets();
    /// The level's target icons, the counter at 0 and the clock or customers icon.
    void ShowTargets(const Chapter& chapter);
    /// One fixed step of the combo's hold time; `frozen` holds it full. A combo that ran out pays and ends.
    void StepCombo(float dt, bool frozen);
    /// The coins the Combo table gives for a combo of `c` (0 for none).
    static int ComboAwardOf(int c);
    /// The combo's coins: the label reads "+n" and a copy of it flies to the target (coin levels) or fades by
    /// the counter.
    void FlyComboCoins(int n);
    /// A flight through the 10 points of a quadratic curve in `duration`, eased in and out as one move.
    static engine::Tween& CurveFlight(engine::Node& node, engine::vec3 control, engine::vec3 end, float duration,
                                      bool local);
    /// One of the named children of the HUD is active.
    bool AnyPanelShown(std::span<const char* const> names) const;
    /// The back key does what the pause button does, unless `blocked` or the level is paused or settled.
    void PollBackKey(bool blocked);

    // --- what each level answers
    virtual bool LevelPaused() const = 0;
    virtual bool LevelSettled() const = 0;
    /// The level's count toward its main target; none without a level driver.
    virtual std::optional<int> TargetNum() const = 0;
    /// The last customer of a customer-count level has left: the level settles after its wait.
    virtual void CountLevelEnded() = 0;
    /// Pauses the level and opens its pause panel.
    virtual void PauseLevel() = 0;
    /// A combo of `c` ended with `coins` from the table (more than 0): the level pays what it gives for it.
    virtual void PayCombo(int c, int coins) = 0;

private:
    void SlideClose(bool down);
    void FadeMaskIn(float alpha);
    void TickSecond(int target);
    engine::Routine ShowFinshTarget1Effect();
    engine::Routine WaitComboActive();

    engine::Ref<engine::Tween> goldTween_;
    engine::Ref<engine::Tween> maskTween_;
};

}  // namespace ladle
