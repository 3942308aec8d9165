/*
 * Finds the current scene's UI manager and moves one shared mask between its panels. ShowMask puts
 * the mask under a panel, and HideMask either hands it to the top panel still open or fades it
 * out. Both keep their fade in maskFade_ and kill the previous one before starting another.
 */
#include "foundation/widgets/UIManagerBase.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"
#include "foundation/widgets/Layers.h"
#include "foundation/widgets/Popup.h"

#include <string>

namespace ladle {

// The cached manager counts only while its node belongs to the current scene; otherwise the scene
// is searched again, as it is after a search that found nothing.
UIManagerBase* UIManagerBase::Current() {
    if (UIManagerBase* cached = current_.Get();
        cached && cached->GetNode().GetScene() == &engine::app().Scenes().Current())
        return cached;
    UIManagerBase* found = engine::app().Scenes().Current().FindOfType<UIManagerBase>(true);
    current_ = found;
    return found;
}

void UIManagerBase::LogMissingPanel(std::string_view name) {
    engine::Log::Error("Get Panel Instance Is Null: {}", name);
}

void UIManagerBase::ShowMask(engine::Node& panel) {
    engine::Node* mask = mask_.Get();
    if (!mask || mask->Parent() != panel.Parent()) return;
    // A fade-out left running from HideMask would switch the mask off under the newly opened
    // panel.
    if (engine::Tween* fading = maskFade_.Get()) fading->Kill();
    mask->SetActive(true);
    Layers::PlaceBelow(*mask, panel);
    if (engine::Graphic* graphic = mask->Get<engine::Graphic>())
        maskFade_ = engine::Tw::Fade(*graphic, MaskAlpha, MaskFade);
}

void UIManagerBase::HideMask() {
    engine::Node* mask = mask_.Get();
    if (!mask) return;
    engine::Node& parent = *mask->Parent();
    // Goes from the last sibling down, so the first open popup met is the top one. The closing
    // panel must already report itself as not open, or the mask would return to it.
    for (int i = parent.ChildCount() - 1; i >= 0; --i) {
        Popup* panel = parent.Child(i).Get<Popup>();
        if (panel && panel->IsOpen()) return ShowMask(panel->GetNode());
    }
    if (engine::Tween* fading = maskFade_.Get()) fading->Kill();
    engine::Graphic* graphic = mask->Get<engine::Graphic>();
    if (!graphic) {
        mask->SetActive(false);
        return;
    }
    engine::Ref<engine::Node> ref = *mask;
    maskFade_ = engine::Tw::Fade(*graphic, 0, MaskFade).OnComplete([ref] {
        if (engine::Node* m = ref.Get()) m->SetActive(false);
    });
}

void UIManagerBase::Fields(engine::FieldVisitor& f) {
    f("mask", mask_);
}

}  // namespace ladle
