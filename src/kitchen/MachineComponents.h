#pragma once
// Registers the machines, plates' tap areas and restaurant kitchens under the names the scenes use.

namespace engine {
class ComponentRegistry;
}

namespace ladle {

void RegisterMachineComponents(engine::ComponentRegistry& registry);

}  // namespace ladle
