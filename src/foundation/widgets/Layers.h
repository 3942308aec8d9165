#pragma once
// The order of the layers under a scene's interface root, bottom to top:
//   Scene    the scene's own layers: the menu's map and bar, a level's HUD bar, the holiday's map and hub;
//   Figure   what belongs to the scene but lies on it, under every panel: the idle hint's finger;
//   Panel    the panels in their order, the dimming mask directly below the top-most open one, and the
//            tutorial's overlay, which opens on top of the panels shown when its group starts;
//   Toast    the toasts, over everything.
// Every move of the mask, of a panel raised to the top and of what the scene adds to its root goes through here, so
// that nothing lands in another layer: a mask moved to an index is kept among the panels, a figure under them.
// A child that is not put in a layer is a panel. Only the menu's start-up touch catcher goes over every layer (Cover).

namespace engine {
class Node;
}

namespace ladle {

enum class Layer : unsigned char { Scene, Figure, Panel, Toast };

class Layers final {
public:
    Layers() = delete;

    /// The layer a child was put in, else Panel.
    static Layer Of(const engine::Node& child);
    /// Puts a child in `layer`, on top of that layer among its siblings, and keeps it there.
    static void Put(engine::Node& child, Layer layer);
    /// Moves a panel or the mask to `index` among its siblings (as the node's own SetSiblingIndex counts, with
    /// the node taken out first), kept inside the panels' layer.
    static void MovePanel(engine::Node& panel, int index);
    /// Puts the mask directly below `panel`, a sibling of it, from wherever it lies.
    static void PlaceBelow(engine::Node& mask, const engine::Node& panel);
    /// Puts a panel on top of the panels: the message dialog, the grant, the tutorial's overlay.
    static void Raise(engine::Node& panel);
    /// Puts a node over every layer: the touch catcher that swallows every touch while the menu starts.
    static void Cover(engine::Node& node);
    /// Marks a panel as on its way out (popping down) or back; a panel that leaves no longer takes the dim.
    static void SetLeaving(const engine::Node& panel, bool leaving);
    static bool Leaving(const engine::Node& panel);
};

}  // namespace ladle
