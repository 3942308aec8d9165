#include "app/Game.h"

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "engine/scene/ComponentRegistry.h"
#include "foundation/services/EncryptHelper.h"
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

#include <fmt/format.h>

#include <charconv>
#include <limits>

namespace ladle {

namespace {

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
}

std::optional<std::string> ReadSaved(engine::App& app, const std::string& key) {
    engine::PrefStore* prefs = app.Prefs();
    if (!prefs || !prefs->HasKey(key)) return std::nullopt;
    // Plain numbers (settings, lives) read as they are; texts are encrypted progress unless they fail to decrypt.
    constexpr const char* NotText = "\x01";
    const std::string stored = prefs->GetString(key, NotText);
    if (stored == NotText) {
        constexpr int NotInt = std::numeric_limits<int>::min();
        const int whole = prefs->GetInt(key, NotInt);
        return whole != NotInt ? std::to_string(whole) : fmt::format("{}", prefs->GetFloat(key));
    }
    const std::string clear = EncryptHelper::AesDecrypt(stored);
    return clear.empty() ? stored : clear;
}

void WriteSaved(engine::App& app, const std::string& key, const std::string& value) {
    if (engine::PrefStore* prefs = app.Prefs()) prefs->SetString(key, EncryptHelper::AesEncrypt(value));
}

void WritePlain(engine::App& app, const std::string& key, const std::string& value) {
    engine::PrefStore* prefs = app.Prefs();
    if (!prefs) return;
    // Plain values keep the type the game reads them with: whole numbers, decimals, or text.
    int whole = 0;
    float decimal = 0;
    const char* end = value.data() + value.size();
    if (auto [p, ec] = std::from_chars(value.data(), end, whole); ec == std::errc() && p == end && !value.empty()) {
        prefs->SetInt(key, whole);
    } else if (auto [q, ec2] = std::from_chars(value.data(), end, decimal); ec2 == std::errc() && q == end) {
        prefs->SetFloat(key, decimal);
    } else {
        prefs->SetString(key, value);
    }
}

}  // namespace ladle
