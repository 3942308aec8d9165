/*
 * Runs the update prompt from binding to removal. OnCreate has to run before InitPanel, because it
 * fills the references and wires the clicks that InitPanel relies on. InitPanel then picks the
 * language and the recommended or mandatory form. Both buttons end by destroying the node, so a
 * prompt is used once: cancelling plays the pop-down first, confirming opens the store page and
 * removes the prompt at once.
 */
#include "platform_bridge/VersionTips.h"

#include "engine/core/App.h"
#include "engine/ui/Button.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameMain.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/AnimTween.h"
#include "platform_bridge/NimSDK.h"

namespace ladle {

namespace {
constexpr const char* BackGroundPath = "BackGround";
constexpr const char* CancelPath = "BackGround/BtnPanel/Cancel";
constexpr const char* ConfirmPath = "BackGround/BtnPanel/Confirm";
/// Texts of both languages are children named with these suffixes; the title's language picks one.
constexpr const char* EnglishSuffix = "_EN";
constexpr const char* ChineseSuffix = "_CN";

// Walks the whole subtree, so nested texts are switched too; a node with neither suffix keeps its
// state. With `english` true, "Title_EN" becomes active and "Title_CN" inactive.
void ShowLanguageOf(engine::Node& node, bool english) {
    const std::string& name = node.Name();
    const auto endsWith = [&](const char* suffix) {
        const std::string s = suffix;
        // The size test comes first because the subtraction is unsigned and would wrap for a name
        // shorter than the suffix.
        return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
    };
    if (endsWith(EnglishSuffix)) node.SetActive(english);
    if (endsWith(ChineseSuffix)) node.SetActive(!english);
    for (const auto& child : node.Children())
        ShowLanguageOf(*child, english);
}

void PlayClick() {
    SoundManager::Instance().Click();
}

}  // namespace

std::string VersionTips::AppUrl() {
    if (GameManager::GetPlatformType() == PlatformType::iOS) return {};
    return NimSDK::RateUrl();
}

void VersionTips::OnCreate() {
    trans_BackGround = Find(BackGroundPath);
    btn_Cancel = Find(CancelPath);
    btn_Confirm = Find(ConfirmPath);
    if (engine::Node* cancel = btn_Cancel.Get())
        if (auto* button = cancel->Get<engine::Button>()) button->onClick.Add(*this, [this] { OnCancel(); });
    if (engine::Node* confirm = btn_Confirm.Get())
        if (auto* button = confirm->Get<engine::Button>()) button->onClick.Add(*this, [this] { OnConfirm(); });
}

void VersionTips::InitPanel(bool isMandatory) {
    SetActive(true);
    ShowLanguage();
    if (engine::Node* cancel = btn_Cancel.Get()) cancel->SetActive(!isMandatory);
    // Alone, the confirm button sits in the middle.
    if (engine::Node* confirm = btn_Confirm.Get(); confirm && isMandatory)
        confirm->SetAnchoredPosition({0, confirm->AnchoredPosition().y});
    if (engine::Node* back = trans_BackGround.Get()) AnimTween::WindowPopUp(*back);
}

void VersionTips::ShowLanguage() {
    ShowLanguageOf(GetNode(), GameMain::languageType() == LanguageType::English);
}

void VersionTips::OnCancel() {
    PlayClick();
    engine::Node* back = trans_BackGround.Get();
    // Without a panel to animate, the prompt goes at once.
    if (!back) return GetNode().Destroy();
    // The callback holds a reference to the node, not `this`, because the node can be destroyed
    // before the pop-down ends.
    AnimTween::WindowPopDown(*back, [node = engine::Ref<engine::Node>(GetNode())] {
        if (engine::Node* n = node.Get()) {
            n->SetActive(false);
            n->Destroy();
        }
    });
}

void VersionTips::OnConfirm() {
    PlayClick();
    engine::app().OpenUrl(AppUrl());
    GetNode().Destroy();
}

}  // namespace ladle
