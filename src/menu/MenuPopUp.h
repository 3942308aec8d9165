#pragma once
// The opening of a menu pop-up that pops itself up: over the dimming mask, with the menu bar folding its edge
// groups away while it is open.

#include <functional>

namespace engine {
class Node;
class Sequence;
}  // namespace engine

namespace ladle {

class PopWindow;

/// Pops `root` up through `window`, lays the mask right below it at `alpha` and has the bar check its edges.
/// `grown` runs once the pop-up has its full size.
engine::Sequence& OpenOverMask(PopWindow& window, engine::Node& root, int alpha, std::function<void()> grown = {});

}  // namespace ladle
