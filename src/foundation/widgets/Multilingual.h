#pragma once
// A text in the current language: language text `mID`, redone whenever the language changes. -1 leaves the
// text as the template typed it. With `clauses` a wrapping text breaks after its clauses (ClauseLines).

#include "engine/scene/Component.h"
#include "foundation/startup/LanguageType.h"

namespace ladle {

class Multilingual final : public engine::Component {
public:
    void TranslateLanguage();
    void OnFrame(float dt) override;

    int mID = -1;
    bool clauses = false;
    ladle::LanguageType languageType = ladle::LanguageType::English;

    void Fields(engine::FieldVisitor& f) override {
        f("mID", mID);
        f("clauses", clauses);
    }

private:
    void OnStart() override;
};

}  // namespace ladle
