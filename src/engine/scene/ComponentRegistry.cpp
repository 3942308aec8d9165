/*
 * Keeps two maps, from name to factory and from type to name, so a component can be made from its
 * name or from a live example of its type.
 */
#include "engine/scene/ComponentRegistry.h"

namespace engine {

void ComponentRegistry::Add(std::string name, std::type_index type, Factory factory) {
    // The name is copied here first, because the next line moves it away.
    names_.insert_or_assign(type, name);
    factories_.insert_or_assign(std::move(name), std::move(factory));
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view name) const {
    auto it = factories_.find(name);
    return it == factories_.end() ? nullptr : it->second();
}

std::string ComponentRegistry::NameOf(const Component& component) const {
    auto it = names_.find(typeid(component));
    return it == names_.end() ? std::string() : it->second;
}

const ComponentRegistry::Factory* ComponentRegistry::FactoryOf(const Component& component) const {
    auto name = names_.find(typeid(component));
    if (name == names_.end()) return nullptr;
    auto it = factories_.find(name->second);
    return it == factories_.end() ? nullptr : &it->second;
}

}  // namespace engine
