/*
 * Builds one sequence in which the first tween is appended and the later ones are joined to it, so
 * all fades run side by side and a single completion covers them.
 */
#include "restaurant_info/ChefPanelFade.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "foundation/widgets/AnimTween.h"

#include <utility>

namespace ladle {

engine::Sequence& FadeChefPanel(const engine::Object& owner, std::initializer_list<engine::Image*> images,
                                engine::CanvasGroup* group, std::function<void()> done) {
    engine::Sequence& fade = engine::Tw::NewSequence(owner);
    bool first = true;
    auto add = [&](engine::Tween& tween) {
        if (first)
            fade.Append(tween);
        else
            fade.Join(tween);
        first = false;
    };
    // The colour itself goes to white as well as the alpha to 0, so a panel that opens again has
    // to reset both, as ChefTrialPanel::SetData does.
    for (engine::Image* image : images)
        if (image)
            add(engine::Tw::Color(*image, engine::Color::White().WithAlpha(0), AnimTween::WindowDuration)
                    .SetEase(engine::Ease::InBack));
    if (group) add(engine::Tw::Fade(*group, 0, AnimTween::WindowDuration).SetEase(engine::Ease::InBack));
    // With no picture and no group the sequence would be empty; the zero-length step gives it
    // something to complete.
    if (first) fade.AppendInterval(0);
    fade.OnComplete(std::move(done));
    return fade;
}

}  // namespace ladle
