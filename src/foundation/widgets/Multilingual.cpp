/*
 * Fills a text from the language table and turns its line break marks into real line breaks.
 * OnStart records the language and translates once; OnFrame compares it each frame and translates
 * again only after a change.
 */
#include "foundation/widgets/Multilingual.h"

#include "engine/ui/Text.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/ClauseLines.h"

#include <string>

namespace ladle {

namespace {
constexpr std::string_view LineBreakMark = "[~Enter~]";
}

void Multilingual::OnStart() {
    languageType = GameManager::Instance().languageType();
    TranslateLanguage();
}

void Multilingual::OnFrame(float) {
    const LanguageType now = GameManager::Instance().languageType();
    if (now == languageType) return;
    languageType = now;
    TranslateLanguage();
}

void Multilingual::TranslateLanguage() {
    if (mID < 0) return;
    engine::Text* text = Get<engine::Text>();
    if (!text) return;
    const std::string value = GameData::Instance().GetLanguage(mID);
    std::string shown;
    std::size_t from = 0;
    // "A[~Enter~]B" becomes "A", a newline and "B"; the append after the loop adds the rest, or
    // the whole value when it has no mark.
    for (std::size_t at = value.find(LineBreakMark); at != std::string::npos; at = value.find(LineBreakMark, from)) {
        shown.append(value, from, at - from).push_back('\n');
        from = at + LineBreakMark.size();
    }
    shown.append(value, from);
    if (clauses)
        ClauseLines::Set(text, shown);
    else
        text->SetText(std::move(shown));
}

}  // namespace ladle
