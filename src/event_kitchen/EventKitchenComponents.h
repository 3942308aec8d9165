#pragma once
// Registers the event restaurants' kitchen components (stations, groups, drivers and tap areas) under the names
// their scenes use.

namespace engine {
class ComponentRegistry;
}

namespace ladle {

void RegisterEventKitchenComponents(engine::ComponentRegistry& registry);

}  // namespace ladle
