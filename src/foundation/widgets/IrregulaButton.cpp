/*
 * Hands alpahThreshold to the image on its node, if there is one.
 */
#include "foundation/widgets/IrregulaButton.h"

#include "engine/ui/Image.h"

namespace ladle {

void IrregulaButton::OnCreate() {
    if (engine::Image* image = Get<engine::Image>()) image->SetAlphaHitThreshold(alpahThreshold);
}

}  // namespace ladle
