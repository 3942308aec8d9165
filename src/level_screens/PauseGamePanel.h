#pragma once
// The pause panel of a restaurant level: the level line, the four level boosters to pick and apply on going on,
// and three ways out: continue (resume and apply the picks), close (resume without them) and back (to the quit
// confirmation). Its callers pause the level before they open it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"
#include "level_screens/BoosterSlots.h"

#include <array>
#include <vector>

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class PauseGamePanel final : public engine::Component {
public:
    /// The four level boosters in slot order: thermostat, double score, fast cooker, automatic service.
    static constexpr std::array<int, 4> BoosterIds = BoosterSlots::Ids;

    /// The panel under the level's UI manager, or null (logged when the level's HUD lacks it).
    static PauseGamePanel* Instance();
    /// Opens the panel; `isClear` empties the picks first.
    void InitGamePause(bool isClear);
    /// A tap on a booster slot (11 to 14).
    void OnUsePropClick(int propId);
    /// Resumes and applies the picked boosters.
    void OnPauseContinueClick();
    /// Resumes without the picks, which stay.
    void OnPuseCloseClick();
    /// On to the quit confirmation; the level stays paused.
    void OnGameBaceClick();
    /// Shows the panel again as it was, with its opening animation (the quit confirmation's close).
    void PopUpAgain();

    engine::Ref<engine::Text> levelInfo;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnContinue;
    engine::Ref<engine::Button> btnNomalBack;
    engine::Ref<engine::Button> btnHolidayBack;
    engine::Ref<engine::Node> btnThermostat;
    engine::Ref<engine::Node> btnDoubleIntegral;
    engine::Ref<engine::Node> btnFastCooker;
    engine::Ref<engine::Node> btnAutomaticService;
    /// The lock hint that is open.
    engine::Ref<engine::Node> selectTarget;
    /// Boosters picked here, in pick order; the booster offer appends the one it sold.
    std::vector<int> readyUseProp;
    engine::Ref<engine::Text> titleInfo;
    engine::Ref<engine::Text> continueText;
    engine::Ref<engine::Text> backText;
    std::array<engine::Ref<engine::Text>, 4> txt_Recommends;
    bool isUnlock = false;

private:
    void OnCreate() override;
    void OnFixedStep(float) override;
    void OnFrame(float) override;

    engine::Node* Slot(int propId) const;
    bool SlotUnlocked(int propId) const;
    void DrawSlot(int propId, const std::vector<int>& recommended);
    void ShowLockHint(engine::Node& slot, int propId);
    /// Pops the panel down; when done it hides and, on a level already settled, runs the level-end check.
    void PopDownAndResume();
    void PopDown(bool checkWin);

    PopWindow window_;
    static inline engine::Ref<PauseGamePanel> instance_;
};

}  // namespace ladle
