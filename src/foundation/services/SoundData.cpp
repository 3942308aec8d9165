/*
 * Keeps the map from sound names to clip paths and loads clips through it. Init has to succeed
 * before anything else here is useful: on an empty map GetGameClip gives null and PreloadEffects
 * has nothing to decode.
 */
#include "foundation/services/SoundData.h"

#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"

namespace ladle {

bool SoundData::Init() {
    Dic().clear();
    GameData& tables = GameData::Instance();
    std::optional<std::deque<AudioClipResDate>> rows = tables.GetJsonTable<AudioClipResDate>();
    // The map is already cleared here, so after a missing table no name from an earlier start
    // remains.
    if (!rows) return false;
    for (std::size_t i = 0; i < rows->size(); ++i) {
        const AudioClipResDate& row = (*rows)[i];
        // emplace refuses a name that is already there. Rows are reported counting from 1, so a
        // repeat at index 4 reads as row 5.
        if (!Dic().emplace(row.ClipName, row.ClipPath).second) {
            return tables.ReportTableError(fmt::format("{}{}.json row {}: the sound name \"{}\" repeats",
                                                       GameData::TablePrefix, AudioClipResDate::TableName, i + 1,
                                                       row.ClipName));
        }
    }
    return true;
}

engine::Ref<engine::Clip> SoundData::GetGameClip(std::string_view name) {
    auto it = Dic().find(std::string(name));
    if (it == Dic().end()) return nullptr;
    return engine::app().GetAssets().GetClip(it->second);
}

void SoundData::PreloadEffects() {
    constexpr std::string_view MusicFolder = "sound/music/";
    std::vector<std::string> effects;
    for (const auto& [name, path] : Dic())
        if (!path.starts_with(MusicFolder)) effects.push_back(path);
    engine::app().PreloadClips(std::move(effects));
}

std::unordered_map<std::string, std::string>& SoundData::Dic() {
    // Only texts, refilled by every start: nothing here points into an App.
    static std::unordered_map<std::string, std::string> dic;
    return dic;
}

}  // namespace ladle
