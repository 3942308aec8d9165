#pragma once
// The menu's invitation to the running Halloween event: the enter button loads the holiday scene (when the web
// clock has confirmed the holiday) and drops this visit's other pop-ups; the close button lets the next queued
// pop-up come. The menu shows it as the queued pop-up "Holiday_Halloween".

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace ladle {

class Holiday_HalloweenPanel final : public engine::Component {
public:
    /// The pop-up of the menu scene, or null (with an error).
    static Holiday_HalloweenPanel* Instance();
    /// Pops the invitation up; its two buttons grow in one after the other.
    void Show();

    void OnCreate() override;

    engine::Ref<engine::Button> btn_EnterHalloween;
    engine::Ref<engine::Button> btn_Close;

private:
    void OnEnterClick();
    void OnCloseClick();
    /// The holiday scene is loading or the pop-up is going: later taps do nothing.
    bool leaving_ = false;
    static inline engine::Ref<Holiday_HalloweenPanel> _instance;
};

}  // namespace ladle
