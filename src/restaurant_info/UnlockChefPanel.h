#pragma once
// The new chef pop-up: a chef whose unlock has just been reached, with its figure and name. Close goes on with
// the menu's pop-up chain; continue empties the chain and opens the chef panel on the new chef.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

namespace engine {
class Button;
class Rig;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class UnlockChefPanel final : public Popup {
public:
    static constexpr const char* OpenSound = "PopUpAchievement";
    static constexpr float PulseScale = 1.03f;
    static constexpr float PulseSeconds = 1;
    static constexpr float RestScale = 0.97f;

    /// The pop-up of the menu scene, or null (with an error).
    static UnlockChefPanel* Instance();

    /// Shows the chef held in GameManager::ChefId_CurrentUnlock and clears it; false when the chef has no row.
    bool Show();
    void OnCloseClick();
    void OnContinueClick();

    engine::Ref<engine::Rig> anim_Star;
    engine::Ref<engine::Rig> anim_Chef;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_Continue;
    engine::Ref<engine::Text> txt_ChefName;
    int UnlockChefID = 0;
    engine::Ref<engine::Tween> tween_BtnContinue;

protected:
    bool TakesBackKey() const override { return false; }
    void OnPoppedUp() override;

private:
    void OnCreate() override;
    void SendButtonEvent() const;
    void StopPulse();

    static inline engine::Ref<UnlockChefPanel> _instance;
};

}  // namespace ladle
