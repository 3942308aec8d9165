#pragma once
// The beginner pack: the in-app product of voucher 51, offered for 72 hours from the moment its menu button first
// unlocks. The menu bar shows its button only while the offer runs; buying it ends the offer for good.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

namespace engine {
class Button;
class Image;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct InAppPurchase;

class BeginnerPackagePanel final : public Popup {
public:
    static constexpr int Voucher = 51;

    /// The panel of the menu scene, or null (with an error).
    static BeginnerPackagePanel* Instance();

    /// Opens the offer.
    void InitBeginnerPackage();
    void OnBuy();
    void PurchaseOnComplete();
    /// The close button and the back key.
    void OnCloseClick();

    engine::Ref<engine::Text> activityTimer;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Image> PropCount;
    engine::Ref<engine::Image> GemCoun;
    engine::Ref<engine::Image> LoveTime;
    engine::Ref<engine::Text> btnTxt;
    engine::Ref<engine::Button> btnBuy;
    const InAppPurchase* mIap = nullptr;
    engine::Ref<engine::Image> imgBg;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Image> title;
    engine::Ref<engine::Text> txt_TipsInfo;
    engine::Ref<engine::Tween> btn_TipsTween;

protected:
    void OnBack() override { OnCloseClick(); }
    void OnPoppedUp() override;

private:
    void OnCreate() override;
    void StopBreathing();

    static inline engine::Ref<BeginnerPackagePanel> _instance;
};

}  // namespace ladle
