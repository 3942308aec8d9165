/*
 * Fills a registry with the engine's own component types, each under a fixed name, so that Create
 * can build them from text and NameOf can turn a live component back into its name.
 */
#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonPress.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/CutOutImage.h"
#include "engine/ui/DebugConsole.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGridGroup.h"
#include "engine/ui/LayoutLinearGroup.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/ViewportClip.h"

namespace engine {

// Each module adds its components here as it lands.
void RegisterEngineComponents(ComponentRegistry& registry) {
    // The names are plain strings apart from the class names: renaming a class changes nothing for
    // templates, while changing a string makes Create return null for those that still use the old
    // one. Each type needs a constructor without arguments, because its factory calls make_unique
    // with none. Lookup by component goes by the exact type, so a class derived from a registered
    // one needs a line of its own.
    registry.Register<CanvasGroup>("CanvasGroup");
    registry.Register<Canvas>("Canvas");
    registry.Register<Image>("Image");
    registry.Register<CutOutImage>("CutOutImage");
    registry.Register<RectMask>("RectMask");
    registry.Register<Button>("Button");
    registry.Register<ButtonPress>("ButtonPress");
    registry.Register<Toggle>("Toggle");
    registry.Register<ToggleGroup>("ToggleGroup");
    registry.Register<Slider>("Slider");
    registry.Register<DebugConsole>("DebugConsole");
    registry.Register<DebugGui>("DebugGui");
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
