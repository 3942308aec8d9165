#pragma once
// The pause panel of an event level: the run's chosen skills, continue and quit. Its callers pause the level
// before they open it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace ladle {

class AvtivityPausePanel final : public engine::Component {
public:
    /// The panel under the event HUD, or null (logged).
    static AvtivityPausePanel* Instance();
    /// Opens the panel with the run's skills listed.
    void InitAvtivityPause();
    /// Resumes once the panel has popped down; a level settled meanwhile runs its end check.
    void OnContinueClick();
    /// On to the quit panel once this one has popped down; the level stays paused.
    void OnQuitClick();

    engine::Ref<engine::Node> skillParent;
    engine::Ref<engine::Button> btnQuit;
    engine::Ref<engine::Button> btnContinue;

private:
    void OnCreate() override;

    bool closing_ = false;
    static inline engine::Ref<AvtivityPausePanel> instance_;
};

}  // namespace ladle
