#pragma once
// The quit confirmation of a level: confirming leaves for the menu (a normal level costs a life) or for the
// holiday scene; closing returns to the pause panel. The level stays paused meanwhile.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

namespace engine {
class Button;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

class GameExitPanel final : public engine::Component {
public:
    /// The panel under the level's UI manager, or null (logged).
    static GameExitPanel* Instance();
    /// Opens the confirmation; the pause panel has started closing.
    void InitExitPanel();
    /// Confirm: leaves the level.
    void OnGameContinue();
    /// Close or the back key: back to the pause panel as it was.
    void OnCloseClick();

    engine::Ref<engine::Button> btnDetermine;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Rig> gameloveSpine;
    engine::Ref<engine::Text> txt_NormalInfo;
    engine::Ref<engine::Text> txt_HolidayInfo;

private:
    void OnFrame(float) override;

    PopWindow window_;
    static inline engine::Ref<GameExitPanel> instance_;
};

}  // namespace ladle
