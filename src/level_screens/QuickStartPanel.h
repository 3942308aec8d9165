#pragma once
// The quick restart of a lost level: the level and its targets, the four level boosters to pick for a new
// attempt, and play again, which restarts the level at once with the picks added to the boosters in use. Its
// close returns to the lose panel; a booster without stock leads to the booster offer, which returns here.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

#include <vector>

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class QuickStartPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static QuickStartPanel* Instance();
    /// Opens the panel and draws it from the level, the stock and the picks.
    void InitQuickStart();
    /// A tap on a booster slot (11 to 14).
    void OnUsePropClick(int propId);
    /// Restarts the level with the picks.
    void OnPlayAgainClick();
    /// Back to the lose panel; the picks stay.
    void OnCloseClick();

    engine::Ref<engine::Text> levelInfo;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> btnThermostat;
    engine::Ref<engine::Node> btnDoubleIntegral;
    engine::Ref<engine::Node> btnFastCooker;
    engine::Ref<engine::Node> btnAutomaticService;
    engine::Ref<engine::Button> btnPlayAgain;
    engine::Ref<engine::Button> btnClose;
    /// Boosters picked here, in pick order; kept for the level's scene.
    std::vector<int> readyUseProp;

private:
    void OnCreate() override;
    void OnFrame(float) override;
    engine::Node* Slot(int propId) const;
    void DrawTargets();
    void PopDown();

    PopWindow window_;
    static inline engine::Ref<QuickStartPanel> instance_;
};

}  // namespace ladle
