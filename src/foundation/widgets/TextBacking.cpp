#include "foundation/widgets/TextBacking.h"

#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace ladle {

void TextBacking::Follow() {
    engine::Node& self = GetNode();
    engine::Node* parent = self.Parent();
    engine::Node* node = parent ? parent->Find(target) : nullptr;
    engine::Text* text = node ? node->Get<engine::Text>() : nullptr;
    engine::Image* image = self.Get<engine::Image>();
    if (!text || !image) return;
    self.SetLocalPosition(node->LocalPosition());
    self.SetLocalScale(node->LocalScale());
    const engine::vec2 box = node->Size();
    const float words = std::min(text->PreferredWidth(), box.x);
    const float lines = std::min(text->PreferredHeight(), box.y);
    // Never wider than the text's own box, which the text's owner keeps on the screen.
    self.SetSize({std::min(words + 2 * padX, box.x), lines + 2 * padY});
    image->SetAlpha(text->Alpha());
    // An empty text needs no plate.
    image->SetEnabled(words > 0);
}

}  // namespace ladle
