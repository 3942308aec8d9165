/*
 * OnCreate caches the rig and the image, and each OnEnable picks the art for the language of that
 * moment. The rig comes first; the image is used only when there is no rig. A language change
 * while the button stays enabled shows at the next enable.
 */
#include "foundation/widgets/TranslateAdButton.h"

#include "engine/animation/Rig.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"

#include <exception>

namespace ladle {

void TranslateAdButton::OnCreate() {
    skeleton = Get<engine::Rig>();
    ad = Get<engine::Image>();
}

void TranslateAdButton::OnEnable() {
    const bool english = GameManager::Instance().languageType() == LanguageType::English;
    try {
        if (engine::Rig* rig = skeleton.Get()) {
            const char* skin = english ? "en" : "cn";
            // With the right skin already on, the rig's animation is not restarted.
            if (rig->Skin() == skin) return;
            rig->SetSkin(skin);
            rig->SetAnimation(0, "animation", true);
            rig->Initialize(true);
            return;
        }
        if (engine::Image* image = ad.Get()) {
            image->SetSprite(ResourcesManager::Instance().GetSprite(english ? "kanshipinEN" : "kanshipinCN"));
            if (IsSetNativeSize) image->SetNativeSize();
        }
    } catch (const std::exception& error) {
        engine::Log::Info("{}", error.what());
    }
}

}  // namespace ladle
