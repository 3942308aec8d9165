#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGridGroup.h"
#include "engine/ui/LayoutLinearGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "engine/ui/ViewportClip.h"

namespace engine {

// Each module adds its components here as it lands.
void RegisterEngineComponents(ComponentRegistry& registry) {
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Rig>("Rig");
    registry.Register<Particles>("Particles");
    registry.Register<AudioSource>("AudioSource");
    registry.Register<Text>("Text");
    registry.Register<InputField>("InputField");
    registry.Register<ScrollView>("ScrollView");
    registry.Register<Scrollbar>("Scrollbar");
    registry.Register<ViewportClip>("ViewportClip");
    registry.Register<HorizontalLayoutGroup>("HorizontalLayoutGroup");
    registry.Register<VerticalLayoutGroup>("VerticalLayoutGroup");
    registry.Register<GridLayoutGroup>("GridLayoutGroup");
    registry.Register<LayoutElement>("LayoutElement");
    registry.Register<ContentSizeFitter>("ContentSizeFitter");
}

}  // namespace engine
