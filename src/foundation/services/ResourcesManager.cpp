/*
 * Turns resource names into paths and paths into sprites, detached node copies or rig data. Init
 * must have read the table first, because the lookups by name go through PathOf, which stays
 * silent and leaves it to its callers whether a missing name is logged. Sprites and rig files come
 * from the asset system, templates from the scene builder. InstantiatePath and PlaceInScene are
 * separate steps so that a copy can be inspected, or kept as a pool's template, without ever
 * entering a scene.
 */
#include "foundation/services/ResourcesManager.h"

#include "engine/animation/Rig.h"
#include "engine/animation/RigCache.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/io/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"

namespace ladle {

namespace {

constexpr std::string_view TemplatesFolder = "templates/";
constexpr std::string_view RigsFolder = "rigs/";
constexpr int CustomersLimited = -1;
constexpr int FirstTarget = 1;
constexpr int SpecialTarget = 2;

}  // namespace

ResourcesManager& ResourcesManager::Instance() {
    return PersistentInstance(instance_);
}

void ResourcesManager::Init() {
    // Clearing first lets a second call read the table afresh; it also drops the paths added
    // through SetPath.
    resourcePaths.clear();
    // When a name repeats, emplace keeps the path of the first row, whereas SetPath replaces the
    // path.
    for (const ResourcesData* row : GameData::Instance().GetAllResourcesDatas())
        if (row) resourcePaths.emplace(row->resName, row->resPath);
}

std::optional<std::string> ResourcesManager::PathOf(std::string_view name) const {
    auto it = resourcePaths.find(std::string(name));
    if (it == resourcePaths.end()) return std::nullopt;
    return it->second;
}

std::optional<std::string> ResourcesManager::GetObjectPath(std::string_view name) const {
    std::optional<std::string> path = PathOf(name);
    if (!path) engine::Log::Error("ResourcesManager GetObjectPath Is Null:{}", name);
    return path;
}

std::unique_ptr<engine::Node> ResourcesManager::InstantiatePath(std::string_view path) {
    std::string_view name = path;
    // The builder knows templates without the folder: "templates/Dir/Name" is looked up as
    // "Dir/Name". A path without the prefix is used as it stands.
    if (name.starts_with(TemplatesFolder)) name.remove_prefix(TemplatesFolder.size());
    engine::SceneBuilder& builder = engine::app().Builder();
    const std::string templateName(name);
    // Asked first, so that a path to no template gives null and the caller decides what to report.
    if (!builder.HasTemplate(templateName)) return nullptr;
    return builder.Instantiate(templateName);
}

engine::Node& ResourcesManager::PlaceInScene(std::unique_ptr<engine::Node> copy, std::string_view name) {
    // The copy must not be null. It has its name before it enters the scene, which owns it from
    // then on; the returned reference only borrows it.
    copy->SetName(std::string(name));
    return engine::app().Scenes().Current().AdoptRoot(std::move(copy));
}

engine::Node* ResourcesManager::GetObject(std::string_view name) const {
    std::optional<std::string> path = PathOf(name);
    std::unique_ptr<engine::Node> copy = path ? InstantiatePath(*path) : nullptr;
    // Two failures end here with the same message: a name the table lacks, and a path that leads
    // to no template.
    if (!copy) {
        engine::Log::Error("ResourcesManager GetObject Is Null:{}", name);
        return nullptr;
    }
    return &PlaceInScene(std::move(copy), name);
}

engine::Ref<engine::Sprite> ResourcesManager::GetSprite(std::string_view name) const {
    std::optional<std::string> path = PathOf(name);
    if (!path) return nullptr;
    return engine::app().GetAssets().GetSprite(*path);
}

engine::Ref<engine::RigData> ResourcesManager::GetSkeletonData(std::string_view name) const {
    std::optional<std::string> path = PathOf(name);
    // A rig file is its own data; a template lends the data of its first rig.
    if (path && path->starts_with(RigsFolder)) {
        // Unlike a template's, this path keeps its folder when it is handed on.
        engine::Ref<engine::RigData> data = engine::app().GetAssets().GetRig(*path);
        if (!data) engine::Log::Error("ResourcesManager GetSkeletonData Is Null:{}", name);
        return data;
    }
    std::unique_ptr<engine::Node> copy = path ? InstantiatePath(*path) : nullptr;
    if (!copy) {
        engine::Log::Error("ResourcesManager GetSkeletonData Is Null:{}", name);
        return nullptr;
    }
    // The copy is never placed in a scene: no hook runs, and it goes at the end of this call.
    engine::Rig* rig = copy->GetInChildren<engine::Rig>(true);
    // A template without a rig gives null without a message, unlike the failures above.
    if (!rig) return nullptr;
    // Unplaced, the rig has not loaded its data yet.
    if (!rig->Data()) rig->Initialize(false);
    return rig->Data();
}

engine::Ref<engine::Sprite> ResourcesManager::GetSpriteByLang(std::string_view path) const {
    const bool chinese = GameManager::Instance().languageType() == LanguageType::Chinese;
    // Chinese gets "_CN" and every other language "_EN", so the path "ui/title" becomes
    // "ui/title_EN" in those.
    return engine::app().GetAssets().GetSprite(std::string(path) + (chinese ? "_CN" : "_EN"));
}

engine::Ref<engine::Sprite> ResourcesManager::GetColdDown(int coldType) const {
    return GetSprite(coldType == CustomersLimited ? "CustomersNumber" : "GameTimer");
}

engine::Ref<engine::Sprite> ResourcesManager::GetTargetChapterInSprite(int target, int targetType) const {
    // The type decides what target means. For a special target it is the key of a table row, for a
    // first target a fixed code: target 3 gives the icon of row 3 with type 2, but "zan" with type
    // 1. Other types have no icon.
    if (targetType == SpecialTarget) {
        const Chapter_target* row = GameData::Instance().GetChapter_TargetBy(target);
        return row ? GetSprite(row->icon_in) : nullptr;
    }
    if (targetType != FirstTarget) return nullptr;
    switch (target) {
        case 1:
            return GetSprite("GameGold");
        case 2:
            return GetSprite("food");
        case 3:
            return GetSprite("zan");
        default:
            return nullptr;
    }
}

engine::Ref<engine::Sprite> ResourcesManager::GetPropSprite(int propId) const {
    const PropData* prop = GameData::Instance().GetProp(propId);
    if (!prop) {
        engine::Log::Error("Get Game Prop Is Null:{}", propId);
        return nullptr;
    }
    // The prop row holds a resource name, not a path; if the table lacks that name the result is
    // null without a message.
    return GetSprite(prop->icon_1);
}

}  // namespace ladle
