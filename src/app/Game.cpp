#include "app/Game.h"

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"

namespace ladle {

void SetUpGame(engine::App&, const Options&) {}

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
