#pragma once
// The chef trial offer: a chef the player does not own, its skill at the first level and its fragments, lent
// for a while in exchange for one rewarded video. It opens over the chef panel; closing it uses no trial. The
// back key does not reach it.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Rig;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct ChefData;

class ChefTrialPanel final : public Popup {
public:
    /// The dim under the offer, out of 255.
    static constexpr int MaskAlpha = 210;
    /// The trial button's label: "{0}" minutes free.
    static constexpr int TrialTimeText = 12031;
    static constexpr const char* VideoPage = "main";

    /// The offer of the menu scene, or null (with an error).
    static ChefTrialPanel* Instance();

    /// Opens the offer for `chefId`.
    void SetData(int chefId);
    /// Both buttons' handler: `button` is the one pressed.
    void OnBtnClick(engine::Button* button);
    /// The rewarded video's answer: a video watched to the end starts the trial.
    void OnVideoFinsh();

    engine::Ref<engine::Image> img_Chef;
    engine::Ref<engine::Rig> anim_Chef;
    engine::Ref<engine::Image> img_Star;
    engine::Ref<engine::Text> txt_ChefName;
    engine::Ref<engine::Image> img_SkillIcon;
    engine::Ref<engine::Text> txt_SkillName;
    engine::Ref<engine::Text> txt_SkillDes;
    engine::Ref<engine::Image> img_ChefDebriSliSder;
    engine::Ref<engine::Text> txt_SliderDebrisNum;
    engine::Ref<engine::Image> img_Icon_Chef;
    engine::Ref<engine::Button> btn_Trial;
    engine::Ref<engine::Text> txt_TrialTimer;
    engine::Ref<engine::Button> btn_Close;
    const ChefData* currentChefData = nullptr;
    engine::Ref<engine::Tween> tween_BtnTrial;
    engine::Ref<engine::Image> img_BG;

protected:
    bool TakesBackKey() const override { return false; }
    void OnPoppedUp() override;
    engine::Tween& CloseAnimation(std::function<void()> done) override;

private:
    void OnCreate() override;
    void BindChildren();
    void StopPulse();
    static void RestoreDim();

    engine::Ref<engine::CanvasGroup> group_;
    static inline engine::Ref<ChefTrialPanel> _instance;
};

}  // namespace ladle
