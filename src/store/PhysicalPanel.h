#pragma once
// The lives panel: refill the lives for gems (10 gems a missing life) or win one by a video, a few times a day.
// One copy in the menu, one in a level's HUD, where it opens from the lose panel and returns there.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

#include <functional>

namespace engine {
class Button;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

class PhysicalPanel final : public engine::Component {
public:
    /// Gems a missing life costs.
    static constexpr int GemsPerLife = 10;
    /// The AdData row of the video life.
    static constexpr int VideoAdType = 7;

    /// The menu's copy, or null (logged) outside the menu; a level's lose panel asks its HUD for its own.
    static PhysicalPanel* Instance();
    /// The refill price now: the missing lives times GemsPerLife.
    static int RefillPrice();

    /// Opens and fills the panel.
    void InitPhysicalPanel();
    /// The gem button and the video button (the pressed one is passed).
    void OnClickGemBuy(engine::Button* btn);
    /// The rewarded video's answer: a life for a video watched to the end.
    void OnVideoFinish();
    /// A life for a video watched to the end; false for one cut short.
    static bool GrantVideoLife();
    /// The remaining-videos line, shown exactly with the video button.
    void RefreshAdCount();
    /// The close button and the back key.
    void OnPaysicalCloseClick();
    /// Closes, then returns to what lies under the panel.
    void OnPhysicalHide();
    /// The closing used by the menu's gem quick purchase once lives are back.
    void OnClosePanel();

    engine::Ref<engine::Rig> people;
    engine::Ref<engine::Button> mClose;
    engine::Ref<engine::Text> gemBuy;
    engine::Ref<engine::Button> mGemBuy;
    engine::Ref<engine::Button> mADBuy;
    engine::Ref<engine::Text> mHeartNum;
    /// The refill price shown at the last opening; the tap charges the price of that moment.
    int differGem = 0;
    engine::Ref<engine::Text> txt_PlayerGemNum;
    float peopleDownPos_Y = -1264;
    engine::Ref<engine::Text> txt_RemainingAd;

private:
    void OnCreate() override;
    void OnFrame(float) override;
    void ShowPrice();
    void ShowLives();
    void PlayHead();
    void PopDown(std::function<void()> then);
    bool VideoShown() const;

    PopWindow window_;
    int shownLife_ = -1;
    float gemBuyX_ = 0;
};

}  // namespace ladle
