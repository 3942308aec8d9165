#pragma once
// Registers the kitchen's components under the names the scenes use: customers, machines, plates' tap areas
// and the restaurants' kitchens.

namespace engine {
class ComponentRegistry;
}

namespace ladle {

void RegisterKitchenComponents(engine::ComponentRegistry& registry);

}  // namespace ladle
