#pragma once
// The menu's invitation to the event restaurants: its challenge button opens the event selection and drops
// the rest of this visit's pop-ups; its close button lets the next queued pop-up come.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace ladle {

class FirstEnterChallengePanel : public engine::Component {
public:
    /// The pop-up of the menu scene, or null (with an error).
    static FirstEnterChallengePanel* Instance();
    /// Shows the invitation; the argument changes nothing.
    void Show(bool ispopShow);

    void OnCreate() override;

    engine::Ref<engine::Button> btn_Challenge;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Image> img_Bg;

private:
    void OnChallengeClick();
    void OnCloseClick();
    bool leaving_ = false;
    static inline engine::Ref<FirstEnterChallengePanel> _instance;
};

/// A panel name that the event level's HUD counts among its panels; it does nothing of its own.
class ActivitySettlementPanel : public engine::Component {};

}  // namespace ladle
