#pragma once
// Art by resource name: sprites, object templates and rig data, through the ResourcesData table (name ->
// resource path). Nothing is cached here; the asset system caches what it loads. A component of the
// persistent root.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {
class RigData;
class Sprite;
}  // namespace engine

namespace ladle {

class ResourcesManager final : public engine::Component {
public:
    static ResourcesManager& Instance();

    /// Reads the name -> path table.
    void Init();

    /// The resource path of a name; nothing, with an error naming it, for a name the table lacks.
    std::optional<std::string> GetObjectPath(std::string_view name) const;
    /// A new copy of the named template in the current scene, named `name`; the caller parents and places it.
    /// Null, with an error, for an unknown name.
    engine::Node* GetObject(std::string_view name) const;
    /// Null, without a message, for an unknown name.
    engine::Ref<engine::Sprite> GetSprite(std::string_view name) const;
    engine::Ref<engine::Sprite> GetTexture(std::string_view name) const { return GetSprite(name); }
    engine::Ref<engine::Sprite> GetRawImage(std::string_view name) const { return GetSprite(name); }
    /// The data of the named rig, or of the first rig in the named template; null, with an error, for an
    /// unknown name.
    engine::Ref<engine::RigData> GetSkeletonData(std::string_view name) const;
    /// The sprite at a resource path (not a table name) followed by "_CN" or "_EN" for the language.
    engine::Ref<engine::Sprite> GetSpriteByLang(std::string_view path) const;
    /// The customers icon for a level counted in customers (-1), else the clock icon.
    engine::Ref<engine::Sprite> GetColdDown(int coldType) const;
    /// The icon of a level's first target (targetType 1) or of its special target (targetType 2).
    engine::Ref<engine::Sprite> GetTargetChapterInSprite(int target, int targetType) const;
    /// A prop's icon; null, with an error, for an unknown prop.
    engine::Ref<engine::Sprite> GetPropSprite(int propId) const;

    /// A detached copy of the template at a resource path ("templates/Dir/Name"), or null.
    static std::unique_ptr<engine::Node> InstantiatePath(std::string_view path);
    /// Adds a detached copy as a root of the current scene, named `name`.
    static engine::Node& PlaceInScene(std::unique_ptr<engine::Node> copy, std::string_view name);

    /// For tests and tools: the table as read.
    const std::unordered_map<std::string, std::string>& Paths() const { return resourcePaths; }
    void SetPath(std::string name, std::string path) { resourcePaths[std::move(name)] = std::move(path); }

private:
    std::optional<std::string> PathOf(std::string_view name) const;

    std::unordered_map<std::string, std::string> resourcePaths;

    static inline engine::Ref<ResourcesManager> instance_;
};

}  // namespace ladle
