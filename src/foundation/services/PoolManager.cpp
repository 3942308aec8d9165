/*
 * Hands out and takes back copies of registered templates. Init fills the pools from the table
 * through Register; GetObject then gives the oldest idle copy, or clones the template when none is
 * idle, and PoolObject finds the pool again by the node's name. A copy in use is on no list, so
 * its name must not change until it comes back. With pooling off the templates stay registered,
 * but a returned copy is destroyed instead of parked.
 */
#include "foundation/services/PoolManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/Persistent.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"

namespace ladle {

namespace {
/// Far off screen, where nothing idle can be seen or tapped.
constexpr engine::vec3 ContainerPosition{-10000, -10000, 0};
}  // namespace

PoolManager& PoolManager::Instance() {
    return PersistentInstance(instance_);
}

engine::Node& PoolManager::ContainerNode() {
    // The reference reads null once the container is destroyed, so the next caller gets a new one.
    if (engine::Node* container = m_containerObject.Get()) return *container;
    engine::Node& container = engine::app().Scenes().Persistent().CreateRoot(ContainerName);
    container.SetPosition(ContainerPosition);
    m_containerObject = container;
    return container;
}

void PoolManager::Init(bool enable) {
    // A second call changes nothing, not even the enable flag; SetEnable does that.
    if (m_initialized) return;
    m_initialized = true;
    enable_ = enable;
    ContainerNode();
    m_resourceTable.clear();
    ResourcesManager& resources = ResourcesManager::Instance();
    for (const ObjectPoolData* row : GameData::Instance().GetPoolObjectDatas()) {
        // A row that is null, or whose path or template is missing, is skipped, and GetObject
        // later treats its key as no pool.
        if (!row) continue;
        std::optional<std::string> path = resources.GetObjectPath(row->keyName);
        std::unique_ptr<engine::Node> resource = path ? ResourcesManager::InstantiatePath(*path) : nullptr;
        if (!resource) continue;
        Register(row->keyName, std::move(resource), row->defaultCount);
    }
}

void PoolManager::Register(const std::string& key, std::unique_ptr<engine::Node> resource, int count) {
    ContainerNode();
    ResourceObject& entry = m_resourceTable[key];
    entry.resource = std::move(resource);
    entry.pool.clear();
    if (!enable_) return;
    for (int i = 0; i < count; ++i)
        AddToPool(entry, CreateObject(key, *entry.resource));
}

engine::Node* PoolManager::GetObject(std::string_view key) {
    auto it = m_resourceTable.find(key);
    if (it == m_resourceTable.end()) {
        engine::Log::Error("The resource is not joined to the object pool,keyName:{}", key);
        return nullptr;
    }
    ResourceObject& entry = it->second;
    if (!entry.pool.empty()) {
        // Copies A and B parked in that order come out as A, then B; an A returned in between
        // queues behind B.
        engine::Ref<engine::Node> idle = entry.pool.front();
        entry.pool.pop_front();
        // A copy destroyed while idle is dropped, and a fresh one made in its place.
        if (engine::Node* node = idle.Get(); node && !node->IsDestroying()) {
            // This copy is still a child of the container, while a fresh clone is a root of the
            // current scene, so a caller that needs a certain parent has to set it in both cases.
            node->SetActive(true);
            return node;
        }
    }
    return &CreateObject(it->first, *entry.resource);
}

bool PoolManager::PoolObject(engine::Node& object) {
    auto it = m_resourceTable.find(object.Name());
    if (it == m_resourceTable.end()) {
        engine::Log::Info("The resource is not joined to the object pool,ObjName:{}", object.Name());
        return false;
    }
    if (enable_)
        AddToPool(it->second, object);
    else
        object.Destroy();
    return true;
}

void PoolManager::AddToPool(ResourceObject& entry, engine::Node& object) {
    // Read before the move and written back after it, so that the change of parent cannot alter
    // the local scale.
    const engine::vec3 scale = object.LocalScale();
    object.SetParent(&ContainerNode());
    object.SetLocalScale(scale);
    object.SetLocalPosition(engine::vec3(0, 0, 0));
    object.SetActive(false);
    entry.pool.emplace_back(object);
}

engine::Node& PoolManager::CreateObject(const std::string& key, const engine::Node& resource) {
    return ResourcesManager::PlaceInScene(engine::app().Builder().Clone(resource), key);
}

int PoolManager::Count() const {
    int count = 0;
    for (const auto& [key, entry] : m_resourceTable)
        count += static_cast<int>(entry.pool.size());
    return count;
}

}  // namespace ladle
