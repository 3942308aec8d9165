#pragma once
// The rating pop-up: the player picks one to five stars and submits. Four or more pay a one-time reward that
// flies to the gem counter, then the game's store page opens, and the pop-up is never offered again; fewer
// show a thank-you message and lead back to where the pop-up came from (the settings or the pop-up chain).

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

namespace engine {
class Button;
class Node;
class Rig;
}  // namespace engine

namespace ladle {

class RatePanel final : public Popup {
public:
    /// The rating pop-up of the menu scene, or null (with an error).
    static RatePanel* Instance();
    /// Opens the pop-up with no star chosen; nothing once the player has rated. `isContinueSetting` when the
    /// settings panel opened it, which then reopens when it closes without a reward.
    void InitRatePanel(bool isContinueSetting);
    void OnStarBtnClick(engine::Node& sender);
    void OpenRate();
    void RatePanelHideClick();
    void RatePanelHide();

    /// Stars needed for the reward and the store page.
    static constexpr int HighRating = 4;

    engine::Ref<engine::Rig> rateChef;
    engine::Ref<engine::Button> mClose;
    engine::Ref<engine::Button> btn_Submit;
    engine::Ref<engine::Node> trans_Star;
    bool isContinueSetting = false;
    int StarCount = 0;
    engine::Ref<engine::Node> obj_DisSubmit;

protected:
    /// The pop-up waits for a star or its close button.
    bool TakesBackKey() const override { return false; }

private:
    void OnCreate() override;
    void ShowStars();
    /// The reward's flight from the submit button to the gem counter, then the store page.
    void FlyReward(int id, int count);
    void CloseToStore();

    static inline engine::Ref<RatePanel> _instance;
};

}  // namespace ladle
