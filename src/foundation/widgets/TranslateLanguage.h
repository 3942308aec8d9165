#pragma once
// A picture in the current language: the sprite `spriteName` followed by "_EN" or "_CN", changed whenever the
// language changes. An empty name is taken from the image's sprite up to its last "_".

#include "engine/scene/Component.h"
#include "foundation/startup/LanguageType.h"

#include <string>

namespace ladle {

class TranslateLanguage final : public engine::Component {
public:
    void ChangeLanguage();
    void OnFrame(float dt) override;

    std::string spriteName;
    ladle::LanguageType languageType = ladle::LanguageType::English;
    bool SetNativeSize = true;

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnStart() override;

    bool noBase_ = false;
};

}  // namespace ladle
