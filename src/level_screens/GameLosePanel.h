#pragma once
// The lose panel of a level: it settles the loss (broken streaks, the chef's lose clip, the targets reached, a
// life taken in normal levels, the reports) and offers replay (it needs a life; without one the lives panel
// opens), a replay with boosters (the quick restart), the upgrade shortcut to the menu, or back to the map.
// Holiday levels show their own replay and back buttons and cost no life.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

namespace engine {
class Button;
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

class GameLosePanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static GameLosePanel* Instance();
    /// Settles the loss and shows the panel; once per lost level, by the continue offer's close.
    void InitGameLose();
    /// Shows the panel again without settling anything (after the lives panel, the gem purchase or the quick
    /// restart).
    void ActiveGameLose();

    void OnGameReplayClick(engine::Button* sender);
    void OnClose(engine::Button* sender);
    void OnGameStormClick();
    void OnGameCloseClick();
    /// Hides this panel and opens the quick restart, which returns here when it closes.
    void OnQuickStartClick();

    /// The shortcut advises dish upgrades (true) or machine upgrades; drawn on the shortcut button.
    bool isUpgradeFood() const;
    void SetIsUpgradeFood(bool food);
    /// The holiday buttons are shown in place of replay and the shortcut.
    bool isHolidayShow() const;
    void SetIsHolidayShow(bool holiday);

    engine::Ref<engine::Text> levelInfo;
    engine::Ref<engine::Node> loseTarget;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> stormInfo;
    engine::Ref<engine::Rig> Oldfogey;
    engine::Ref<engine::Node> upgradeKitchenTool;
    engine::Ref<engine::Node> upgradeKitchenFood;
    engine::Ref<engine::Button> btnReplay;
    engine::Ref<engine::Button> btnStorm;
    engine::Ref<engine::Button> btn_HolidayReplay;
    engine::Ref<engine::Button> Btn_HolidayQuiye;
    engine::Ref<engine::Button> btnQuickStart;

private:
    void OnCreate() override;
    void OnFrame(float) override;
    void PopDown();
    void ShowUpgradeShortcut();
    void DrawTargets();
    void LayOutButtons();

    PopWindow window_;
    /// The heights of the three places of the button column as the panel is drawn: replay, quick restart, and the
    /// upgrade shortcut or the holiday's way back.
    float columnY_[3]{};
    static inline engine::Ref<GameLosePanel> instance_;
};

}  // namespace ladle
