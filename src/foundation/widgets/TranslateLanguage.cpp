/*
 * Builds a sprite name from a base name and a language suffix and puts that sprite on the image.
 * OnStart settles the base name and draws the first picture; OnFrame then compares languages and
 * redraws only on a change.
 */
#include "foundation/widgets/TranslateLanguage.h"

#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"

namespace ladle {

void TranslateLanguage::OnStart() {
    engine::Image* image = Get<engine::Image>();
    if (spriteName.empty() && image) {
        const std::string& current = image->SpriteName();
        const std::size_t cut = current.rfind('_');
        // "btn_play_EN" gives the base "btn_play"; a name without "_", or with its only "_" in
        // first place, gives none.
        if (cut != std::string::npos && cut > 0) spriteName = current.substr(0, cut);
    }
    // Without a base name the image stays as it is, now and later.
    noBase_ = spriteName.empty();
    // Stored before the redraw because ChangeLanguage takes the suffix from this field, and
    // OnFrame compares against it.
    languageType = GameManager::Instance().languageType();
    ChangeLanguage();
}

void TranslateLanguage::OnFrame(float) {
    const LanguageType now = GameManager::Instance().languageType();
    if (now == languageType) return;
    languageType = now;
    ChangeLanguage();
}

void TranslateLanguage::ChangeLanguage() {
    engine::Image* image = Get<engine::Image>();
    if (noBase_ || !image) return;
    const char* suffix = languageType == LanguageType::English ? "_EN" : "_CN";
    image->SetSprite(ResourcesManager::Instance().GetSprite(spriteName + suffix));
    if (SetNativeSize) image->SetNativeSize();
}

void TranslateLanguage::Fields(engine::FieldVisitor& f) {
    f("spriteName", spriteName);
    f("SetNativeSize", SetNativeSize);
}

}  // namespace ladle
