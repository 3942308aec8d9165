#pragma once
// Component types by the names that scenes and templates use for them.

#include "engine/scene/Component.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class ComponentRegistry final {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;

    template <class T>
    void Register(std::string name) {
        Add(std::move(name), typeid(T), [] { return std::make_unique<T>(); });
    }
    void Add(std::string name, std::type_index type, Factory factory);
    bool Has(std::string_view name) const { return factories_.find(name) != factories_.end(); }
    /// A new component of the named type, or nullptr for an unknown name.
    std::unique_ptr<Component> Create(std::string_view name) const;
    /// The registered name of a component's type, or "" when it was never registered.
    std::string NameOf(const Component& component) const;
    /// What makes a component of the same type as this one, or nullptr when its type was never registered. It
    /// stays valid while the registry lives (a type registered again keeps its place).
    const Factory* FactoryOf(const Component& component) const;

private:
    std::map<std::string, Factory, std::less<>> factories_;
    std::map<std::type_index, std::string> names_;
};

/// Registers the engine's own components (images, texts, buttons, rigs...).
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace engine
