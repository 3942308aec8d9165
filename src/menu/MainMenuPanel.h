#pragma once
// The menu bar panel "MainMenuPanel". Only what the foundation calls is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class DailyTask;

class MainMenuPanel final : public engine::Component {
public:
    /// The menu bar of the menu scene, or null outside it.
    static MainMenuPanel* Instance();

    /// Shows the chef button's hint when a chef can be acquired or advanced.
    void ChangeChefHint();
    /// The coin and gem counters roll to the balances.
    void ChangePlayerCoin();
    void ChangePlayerGem();
    /// Lives, the next-life countdown and the unlimited-lives state.
    void ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite);
    /// The time left of the daily tasks' day.
    void ChangeDailyTimer(const std::string& text);
    /// The daily-task component of the menu bar, or null.
    DailyTask* GetDailyTask();
    void ChangePiggyHasGem();
    /// The beginner pack's days and hours left; -1, -1 when the offer has just ended.
    void ChangeNoviceTime(int days, int hours);
    bool ChefTrialTipsShown() const;
    void ShowChefTrialTips(bool show);
    void ChangeChefGraphic(bool isTrial);
    void ChangeSprintBackTime(int hour, int min);
    /// Slides the bar away while a pop-up is open, and back once none is.
    void CheckHoldPanel();
    /// Shows the holiday button (playing its icon) or hides it.
    void ShowHoliday(bool show);
    /// The beginner pack's countdown; its button hides once the pack is bought or over.
    void ChangeNoviceState();
    /// The first-purchase button shows until its gift is collected.
    void RefreshFirstPurchBtnShow();

private:
    static inline engine::Ref<MainMenuPanel> _instance;
};

}  // namespace ladle
