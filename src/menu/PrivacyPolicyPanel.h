#pragma once
// The consent pop-up "PrivacyPolicyPanel": before the first play on Android the player agrees to the terms of use
// and the privacy policy. It opens where the player first arrives, the menu or the first level, which wait for
// it; its two links open the pages in the browser and leave it open; agreeing is saved for good. There is no
// way past it but agreeing: no close button, no back key.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace ladle {

class PrivacyPolicyPanel final : public Popup {
public:
    /// The settings of the build that hold the two pages' addresses.
    static constexpr const char* TermsUrlSetting = "termsUrl";
    static constexpr const char* PolicyUrlSetting = "privacyUrl";
    /// The underline under a link: the link's width, this high.
    static constexpr float UnderlineHeight = 2.5f;

    /// The menu's panel, or null (with an error) outside the menu.
    static PrivacyPolicyPanel* Instance();

    /// Opens the pop-up in a level (true) or in the menu (false).
    void Show(bool isInShop);
    /// The three buttons' handler: agree, or open one of the pages.
    void OnBtnClick(engine::Button* sender);
    /// Accepts: the pop-up closes, the consent is saved and the level or the menu goes on.
    void Agreen();

    engine::Ref<engine::Button> btn_Agreen;
    engine::Ref<engine::Button> btn_Terms;
    engine::Ref<engine::Button> btn_Policy;
    engine::Ref<engine::Node> rect_Line_Terms;
    engine::Ref<engine::Node> rect_Line_Policy;
    engine::Ref<engine::Node> rect_Terms;
    engine::Ref<engine::Node> rect_Policy;
    bool isInShop = false;

protected:
    engine::Node& PopTarget() override;
    bool TakesBackKey() const override { return false; }
    void OnPoppedUp() override;

private:
    void OnCreate() override;
    void AfterAgreeing();
    void OpenPage(const char* setting);

    engine::Ref<engine::Node> box_;
    static inline engine::Ref<PrivacyPolicyPanel> _instance;
};

}  // namespace ladle
