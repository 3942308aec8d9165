#pragma once
// Sound names to clip paths, from the AudioClipResDate table. Filled once at start, while the tables load.

#include "engine/core/Ref.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class Clip;
}

namespace ladle {

class SoundData final {
public:
    SoundData() = delete;

    /// Reads the sound-name table (refilling the map on each start). False when the table is missing or
    /// malformed, or a name repeats; the table loader has the message then.
    [[nodiscard]] static bool Init();
    /// The clip of a sound name; null for an unknown name or a missing clip.
    static engine::Ref<engine::Clip> GetGameClip(std::string_view name);
    /// Decodes every effect's clip now (music is left to its first playing), so that play never waits for one.
    static void PreloadEffects();
    /// Sound name (`ClipName`) -> resource path (`ClipPath`).
    static const std::unordered_map<std::string, std::string>& SoundDic() { return Dic(); }

private:
    static std::unordered_map<std::string, std::string>& Dic();
};

}  // namespace ladle
