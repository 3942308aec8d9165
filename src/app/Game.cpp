#include "app/Game.h"

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Text.h"
#include "foundation/services/TextMeasure.h"
#include "foundation/widgets/ButtonScaleTweener.h"
#include "foundation/widgets/GameNormalTips.h"
#include "foundation/widgets/GameTips.h"
#include "foundation/widgets/GameTipsTween.h"
#include "foundation/widgets/GraphicLoopAnim.h"
#include "foundation/widgets/GraphicText.h"
#include "foundation/widgets/IrregulaButton.h"
#include "foundation/widgets/JumpingNumber.h"
#include "foundation/widgets/Moves.h"
#include "foundation/widgets/Multilingual.h"
#include "foundation/widgets/OutLine.h"
#include "foundation/widgets/RotateSelf.h"
#include "foundation/widgets/ScaleTweener.h"
#include "foundation/widgets/ShopButtonScaleTweenr.h"
#include "foundation/widgets/SkeletonDelayAnim.h"
#include "foundation/widgets/TranslateAdButton.h"
#include "foundation/widgets/TranslateLanguage.h"
#include "store/GiftCodeTips.h"

namespace ladle {

namespace {

/// The UTF-8 text of one character.
std::string Utf8(char32_t c) {
    std::string out;
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
    return out;
}

void RegisterWidgets(engine::ComponentRegistry& r) {
    r.Register<ButtonScaleTweener>("ButtonScaleTweener");
    r.Register<ShopButtonScaleTweenr>("ShopButtonScaleTweenr");
    r.Register<ScaleTweener>("ScaleTweener");
    r.Register<RotateSelf>("RotateSelf");
    r.Register<GraphicLoopAnim>("GraphicLoopAnim");
    r.Register<SkeletonDelayAnim>("SkeletonDelayAnim");
    r.Register<IrregulaButton>("IrregulaButton");
    r.Register<GraphicText>("GraphicText");
    r.Register<OutLine>("OutLine");
    r.Register<Moves>("Moves");
    r.Register<Multilingual>("Multilingual");
    r.Register<TranslateLanguage>("TranslateLanguage");
    r.Register<TranslateAdButton>("TranslateAdButton");
    r.Register<JumpingNumber>("JumpingNumber");
    r.Register<GameTips>("GameTips");
    r.Register<GameNormalTips>("GameNormalTips");
    r.Register<GameTipsTween>("GameTipsTween");
    r.Register<GiftCodeTips>("GiftCodeTips");
}

}  // namespace

void SetUpGame(engine::App& app, const Options&) {
    RegisterWidgets(app.Components());
    // Text widths for the toasts, from the text widgets' own fonts.
    CurrentTextMeasure().advance = [](const engine::Graphic& graphic, char32_t character) {
        const auto* text = dynamic_cast<const engine::Text*>(&graphic);
        return text ? text->MeasureWidth(Utf8(character)) : 0.0f;
    };
}

std::optional<std::string> ReadSaved(engine::App& app, const std::string& key) {
    engine::PrefStore* prefs = app.Prefs();
    if (!prefs || !prefs->HasKey(key)) return std::nullopt;
    return prefs->GetString(key);
}

void WriteSaved(engine::App& app, const std::string& key, const std::string& value) {
    WritePlain(app, key, value);
}

void WritePlain(engine::App& app, const std::string& key, const std::string& value) {
    if (engine::PrefStore* prefs = app.Prefs()) prefs->SetString(key, value);
}

}  // namespace ladle
