#pragma once
// The first-purchase gift: up to three rewards ("topup_reward") that the player collects once, after any
// purchase at all. Before a purchase its button leads to the store's packages; after it the same button collects
// the gift, which is marked collected in the same step as the grant. It has no back-key handling.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class FirstPurchPanel final : public Popup {
public:
    /// The panel of the menu scene, or null (with an error).
    static FirstPurchPanel* Instance();

    void Show();
    void Init();
    /// Closes; only the close button lets the menu's pop-up chain go on.
    void Close(bool iSCloseBtnClick);
    /// The buy-or-collect button.
    void OnBuyGetClick();

    engine::Ref<engine::Button> CloseBtn;
    engine::Ref<engine::Button> BuyGetBtn;
    engine::Ref<engine::Image> InfoImg;
    engine::Ref<engine::Text> TitleTxt;
    std::vector<engine::Ref<engine::Node>> trans_AwardPointList;
    std::string str_Award;
    engine::Ref<engine::Tween> tween_BtnTips;

protected:
    bool TakesBackKey() const override { return false; }
    void OnPoppedUp() override;

private:
    void OnCreate() override;
    void StopBreathing();

    static inline engine::Ref<FirstPurchPanel> _instance;
};

}  // namespace ladle
