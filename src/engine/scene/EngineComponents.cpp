#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Graphic.h"

namespace engine {

// Each module adds its components here as it lands.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Rig>("Rig");
    registry.Register<Particles>("Particles");
    registry.Register<AudioSource>("AudioSource");
}

}  // namespace engine
