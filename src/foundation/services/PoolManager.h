#pragma once
// Idle copies of often-made objects (customers, dishes, plates, list items...), kept per template name in one
// hidden container "ObjectPool" that survives scene changes, so that play makes no new copy once started. A
// pooled copy is named after its pool, which is how it finds its way back. A component of the persistent root.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace ladle {

class PoolManager final : public engine::Component {
public:
    static PoolManager& Instance();

    static constexpr const char* ContainerName = "ObjectPool";

    /// A pool: its template, never placed in a scene, and its idle copies, oldest first.
    struct ResourceObject {
        std::unique_ptr<engine::Node> resource;
        std::deque<engine::Ref<engine::Node>> pool;
    };

    /// Registers the pools of the ObjectPoolData table and, when enabled, makes their first copies. Once.
    void Init(bool enable);
    /// Registers one pool with its template (a test's, or a later table row); `count` copies when enabled.
    void Register(const std::string& key, std::unique_ptr<engine::Node> resource, int count);

    /// An active copy, idle or new; null (with an error) for a key that is no pool.
    engine::Node* GetObject(std::string_view key);
    /// Takes a copy back (kept, or destroyed when pooling is off); false, leaving it alone, when its name is
    /// no pool.
    bool PoolObject(engine::Node& object);
    /// Parks a copy as idle: under the container, at local position zero, inactive.
    void AddToPool(ResourceObject& entry, engine::Node& object);
    /// A new copy of the template in the current scene, named key.
    static engine::Node& CreateObject(const std::string& key, const engine::Node& resource);

    bool Enable() const { return enable_; }
    void SetEnable(bool enable) { enable_ = enable; }
    /// Idle copies over all pools.
    int Count() const;
    engine::Node* Container() const { return m_containerObject.Get(); }

private:
    engine::Node& ContainerNode();

    bool enable_ = true;
    bool m_initialized = false;
    std::map<std::string, ResourceObject, std::less<>> m_resourceTable;
    engine::Ref<engine::Node> m_containerObject;

    static inline engine::Ref<PoolManager> instance_;
};

}  // namespace ladle
