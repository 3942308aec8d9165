#pragma once
// The leaving of the chef panels, which fade away rather than shrink: their pictures to clear white and the
// group of everything on them to alpha 0, all at once in the pop-down's time.

#include <functional>
#include <initializer_list>

namespace engine {
class CanvasGroup;
class Image;
class Object;
class Sequence;
}  // namespace engine

namespace ladle {

/// Starts the fade of `images` (null ones skipped) and `group` (may be null), owned by `owner`; `done` runs when
/// it ends, at once when there is nothing to fade.
engine::Sequence& FadeChefPanel(const engine::Object& owner, std::initializer_list<engine::Image*> images,
                                engine::CanvasGroup* group, std::function<void()> done);

}  // namespace ladle
