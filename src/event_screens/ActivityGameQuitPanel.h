#pragma once
// The quit confirmation of an event level, opened from the pause panel: continue resumes the level (and settles it
// when it was settled during the pause), quit ends the run in the lose panel. It shows the run's awards so far.
// Its second mode confirms cancelling a continue offer: a milestone bar of the run with the awards of each
// milestone, going back to the offer (or using an owned item at once), or leaving.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"
#include "kitchen/ContinueOffer.h"

#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Node;
class Slider;
class Text;
}  // namespace engine

namespace ladle {

struct FailureProcess;

/// The mode of the quit panel.
enum class GameQuitType { ActivityQuit = 1, BuyPropCancel = 2 };

class ActivityGameQuitPanel final : public engine::Component {
public:
    /// The panel under the event HUD, or null (logged).
    static ActivityGameQuitPanel* Instance();
    /// Opens the panel; the pause panel passes ActivityQuit, -1 and GameLose.
    void Show(GameQuitType quitType, int propId, ReferenceType referenceType);
    /// Both continue buttons; `sender` is the pressed one.
    void OnConContinueBtnClick(engine::Button* sender);
    /// Both quit buttons and the back key.
    void OnQuitBtnClick();
    /// A milestone button: its award tip.
    void OnLevenItemClick(engine::Button* sender);
    /// The milestone bar of the cancel mode.
    void SetGameProgess();
    /// The award tip of the milestone button `btn`.
    void SetAwardTipsShow(engine::Node& btn);
    /// Uses an owned item for the offer (cancel mode).
    void FailureUseProps();

    /// The run's awards of every milestone up to `level`, summed per prop id in the order first met.
    static std::vector<std::pair<int, int>> SumAwards(const std::map<int, std::map<int, int>>& awards, int level);
    /// The milestone a bar button stands for, by its name ("LevelItem15" 15); 1 for any other name.
    static int MilestoneOf(const std::string& name);

    engine::Ref<engine::Node> trans_ActivityQuit;
    engine::Ref<engine::Node> trans_BuyProCanel;
    std::vector<engine::Ref<engine::Node>> AwardItemlist;
    engine::Ref<engine::Button> btn_Continue_ActivityQuit;
    engine::Ref<engine::Button> btn_Quit_ActivityQuit;
    engine::Ref<engine::Button> btn_Continue_BuyProCanel;
    engine::Ref<engine::Text> txt_Btn_Continue_BuyProCanel;
    engine::Ref<engine::Button> btn_Quit_BuyProCanel;
    engine::Ref<engine::Node> trans_AwardTipsContainer;
    engine::Ref<engine::Node> trans_Arrow;
    std::vector<engine::Ref<engine::Node>> trans_AwardItemList;
    engine::Ref<engine::Node> Trans_Level_20;
    std::vector<engine::Ref<engine::Button>> Level_20_ButtonList;
    engine::Ref<engine::Node> Trans_Level_30;
    std::vector<engine::Ref<engine::Button>> Level_30_ButtonList;
    engine::Ref<engine::Slider> slider_GameProgress;
    GameQuitType gameQuitType = GameQuitType::ActivityQuit;
    int propId = -1;
    const FailureProcess* failureProcess = nullptr;
    ReferenceType referenceType = ReferenceType::GameLose;

private:
    void OnCreate() override;
    void OnFrame(float) override;

    PopWindow window_;
    static inline engine::Ref<ActivityGameQuitPanel> instance_;
};

}  // namespace ladle
