/*
 * Shows the privacy notice, opens the two linked pages on request and lets the game go on once the
 * player agrees. Show records whether the notice stands in a level or in the menu, and
 * AfterAgreeing reads that flag to choose between starting the shop and the menu's GameStart. The
 * link row is measured and laid out in OnPoppedUp. Agreeing goes through Close, so the consent is
 * stored from its callback and not at the press.
 */
#include "menu/PrivacyPolicyPanel.h"

#include "engine/core/App.h"
#include "engine/io/Settings.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "kitchen/ShopManager.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/AnalyticsNames.h"
#include "platform_bridge/NimSDK.h"

#include <utility>
#include <vector>

namespace ladle {

namespace {
constexpr const char* PanelName = "PrivacyPolicyPanel";
constexpr const char* BoxPath = "Background";
constexpr const char* AgreePath = "Background/Btn_Agree";
constexpr const char* TermsPath = "Background/Links/Btn_Terms";
constexpr const char* PolicyPath = "Background/Links/Btn_Policy";
constexpr const char* UnderlineName = "underline";

constexpr const char* AndPath = "Background/Links/And";
/// Room between the links and the word between them.
constexpr float LinkGap = 12;

/// The node as wide as its words.
float FitToWords(engine::Node* node) {
    // A missing node counts as width 0; a node without a text keeps the size it has.
    if (!node) return 0;
    if (const auto* words = node->Get<engine::Text>()) node->SetWidth(words->PreferredWidth());
    return node->Size().x;
}

/// Places the nodes side by side, the row centred where it is.
void LayOutRow(const std::vector<engine::Node*>& row) {
    // Starting one gap below zero cancels the gap added after the last node. Widths 100, 30 and 80
    // give -12 + 112 + 42 + 92 = 234, so the row begins at -117.
    float width = -LinkGap;
    for (engine::Node* node : row)
        width += node->Size().x + LinkGap;
    float left = -width / 2;
    for (engine::Node* node : row) {
        // The position is the node's middle, hence the half width: in a row starting at -117, a
        // first node 100 wide sits at -67 and the next one starts at -5. The height stays as it
        // was.
        node->SetAnchoredPosition({left + node->Size().x / 2, node->AnchoredPosition().y});
        left += node->Size().x + LinkGap;
    }
}

}  // namespace

PrivacyPolicyPanel* PrivacyPolicyPanel::Instance() {
    return GetPanelInstance(_instance, PanelName);
}

void PrivacyPolicyPanel::OnCreate() {
    box_ = GetNode().Find(BoxPath);
    btn_Agreen = Tools::Find<engine::Button>(&GetNode(), AgreePath);
    btn_Terms = Tools::Find<engine::Button>(&GetNode(), TermsPath);
    btn_Policy = Tools::Find<engine::Button>(&GetNode(), PolicyPath);
    rect_Terms = GetNode().Find(TermsPath);
    rect_Policy = GetNode().Find(PolicyPath);
    // Both underlines have the same name, so each is searched for under its own link and not from
    // the root.
    if (engine::Node* terms = rect_Terms.Get()) rect_Line_Terms = terms->Find(UnderlineName);
    if (engine::Node* policy = rect_Policy.Get()) rect_Line_Policy = policy->Find(UnderlineName);
    for (engine::Button* button : {btn_Agreen.Get(), btn_Terms.Get(), btn_Policy.Get()})
        Bind(button, [this, button] { OnBtnClick(button); });
}

// The box is what pops; the whole panel stands in for it when the box was not found.
engine::Node& PrivacyPolicyPanel::PopTarget() {
    if (engine::Node* box = box_.Get()) return *box;
    return GetNode();
}

void PrivacyPolicyPanel::Show(bool inShop) {
    // Kept beyond the opening, because AfterAgreeing needs it after the close.
    isInShop = inShop;
    // Open lays the scene's mask right below the panel and fades it to 112: the level HUD's or the menu's.
    Open();
    if (!isInShop) MainMenuPanel::RecheckHold();
}

// The words of the links depend on the language: each link is sized to its words and underlined across them.
void PrivacyPolicyPanel::OnPoppedUp() {
    std::vector<engine::Node*> row;
    for (engine::Node* node : {rect_Terms.Get(), GetNode().Find(AndPath), rect_Policy.Get()}) {
        // A missing node drops out of the row, and the others are centred without it.
        if (!node) continue;
        FitToWords(node);
        row.push_back(node);
    }
    LayOutRow(row);
    const std::pair<engine::Node*, engine::Node*> lines[] = {{rect_Terms.Get(), rect_Line_Terms.Get()},
                                                             {rect_Policy.Get(), rect_Line_Policy.Get()}};
    // This has to follow FitToWords, since the lines copy the widths the links have just been
    // given.
    for (auto [link, line] : lines)
        if (link && line) line->SetSize({link->Size().x, UnderlineHeight});
}

void PrivacyPolicyPanel::OnBtnClick(engine::Button* sender) {
    SoundManager::Instance().Click();
    // The sound comes before the checks, so a press is heard even when it leads nowhere.
    if (!sender) return;
    if (sender == btn_Agreen.Get()) return Agreen();
    if (sender == btn_Terms.Get()) return OpenPage(TermsUrlSetting);
    if (sender == btn_Policy.Get()) return OpenPage(PolicyUrlSetting);
}

void PrivacyPolicyPanel::OpenPage(const char* setting) {
    engine::App& app = engine::app();
    const std::string address = app.GetSettings().GetString(setting);
    // With no address in the settings the link does nothing but click.
    if (!address.empty()) app.OpenUrl(address);
}

void PrivacyPolicyPanel::Agreen() {
    // The event goes out at the press, before the box has closed.
    NimSDK::Instance().FireBaseEvent(AnalyticsEvent::AgreePrivacyPolicy, "");
    // Close pops the box down, hides the panel and fades the mask out, then goes on.
    Close([this] { AfterAgreeing(); });
}

void PrivacyPolicyPanel::AfterAgreeing() {
    PlayerInfo& player = PlayerInfo::Instance();
    // Stored ahead of the branch, so the consent is already set when either the level or the menu
    // carries on.
    player.IsAgreenPrivacyPolicy.Store(true);
    if (isInShop) {
        NimSDK& sdk = NimSDK::Instance();
        sdk.FireBaseEventByParam(AnalyticsEvent::StartHouse, {1});
        sdk.FireBaseEventByParam(AnalyticsEvent::StartLevel, {1, 1, 1});
        if (ShopManager* shop = ShopManager::Instance()) {
            shop->GamePauseRestart(false);
            shop->ShopStart();
        }
        player.SetGuideFireBaseEvent(AnalyticsEvent::EnterLobbyNew);
        // The level ends here; the menu bar and GameStart below belong to the menu.
        return;
    }
    MainMenuPanel::RecheckHold();
    if (MenuUIManager* menu = MenuUIManager::Instance()) menu->GameStart();
}

}  // namespace ladle
