#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Each module adds its components here as it lands.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<CanvasGroup>("CanvasGroup");
}

}  // namespace engine
