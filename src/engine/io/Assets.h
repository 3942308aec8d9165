#pragma once
// Resources by path, cached. A resource path names a file of the asset folders without its extension
// ("Table/ShopData", "sound/ui/Click") or a sprite as "sheet/Cell" ("ui/BtnGreen"). Generated assets (clips,
// tables made from recipes) live in a second folder, searched after the source one.

#include "engine/core/Ref.h"

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Clip;
class RigData;
class Sprite;

class Assets final {
public:
    explicit Assets(std::vector<std::filesystem::path> roots);
    ~Assets();

    const std::vector<std::filesystem::path>& Roots() const { return roots_; }
    /// The file for a resource path with one of the extensions (".json"...), searching the roots in order.
    std::optional<std::filesystem::path> Resolve(std::string_view path,
                                                 std::initializer_list<std::string_view> extensions) const;
    /// A text asset: "Table/ShopData" reads Table/ShopData.json (or .txt, .xml).
    std::optional<std::string> ReadText(std::string_view path) const;
    /// Every file with `extension` (".svg") under a folder of the roots ("art"), by its name within that folder
    /// without the extension ("ui", "Effect/effect_jinbi_fei"), each with the file that Resolve finds for it.
    std::vector<std::pair<std::string, std::filesystem::path>> Files(std::string_view folder,
                                                                     std::string_view extension) const;

    /// The sprite "sheet/Cell", or null when there is none (nothing is logged).
    Ref<Sprite> GetSprite(std::string_view path);
    /// The sound clip at a path ("sound/ui/Click"), or null.
    Ref<Clip> GetClip(std::string_view path);
    /// The rig data at a path ("rigs/Guest"), or null.
    Ref<RigData> GetRig(std::string_view path);

    /// Lets go of textures and music that only the scene being left used.
    void ReleaseSceneResources();
    /// Lets go of the clips' decoded samples, keeping their lengths: no sound device opened to play them.
    void DropClipSamples();

    // Each cache is kept by the module that knows its kind of file.
    struct SpriteCache;
    struct ClipCache;
    struct RigCache;
    /// The sprite sheets (render/SpriteCache.h): scale, sheets kept across scenes, drawing times.
    SpriteCache& Sprites() { return *sprites_; }

private:
    std::vector<std::filesystem::path> roots_;
    std::unique_ptr<SpriteCache> sprites_;
    std::unique_ptr<ClipCache> clips_;
    std::unique_ptr<RigCache> rigs_;
};

}  // namespace engine
