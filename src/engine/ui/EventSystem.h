#pragma once
// Pointer and key input: hit testing, the selected object, and the events of a tap.
//
// The window (or a test driver) queues input through the Inject methods; each frame Process dispatches what
// was queued since the last one, in order. A hit is the front-most graphic that takes raycasts under the
// point: sibling order is drawing and hit order, the persistent scene lies in front of the current one. The
// press goes to the nearest handler at or above the node hit (one that takes clicks; drags and the wheel go to
// the nearest one that takes those), whose node becomes the selected object before the handler runs. A click
// is a press and a release on the same handler with no drag in between.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/ui/Input.h"
#include "engine/ui/Pointer.h"

#include <string>
#include <vector>

namespace engine {

class App;
class Component;
class Node;

class EventSystem final {
public:
    /// Window pixels a press must move before it becomes a drag.
    static constexpr float DragThreshold = 10;

    explicit EventSystem(App& app) : app_(app) {}

    // --- the frame (called by the App)
    /// Dispatches the input gathered since the last frame.
    void Process();
    /// Presses are latched until exactly one fixed step has seen them.
    void EndFixedStep();
    /// Rebuilds the layouts that changed.
    void UpdateLayouts() {}

    // --- input state, for game code. Inside a fixed step, a press or back key shows in the first step that
    // follows it (in this frame or a later one); outside, in the frame it arrived.
    bool PointerPressedThisFrame() const;
    bool PointerReleasedThisFrame() const { return releasedFrame_; }
    bool PointerHeld() const { return held_; }
    /// Where the pointer was last seen, window pixels.
    vec2 PointerPosition() const { return position_; }
    bool BackPressed() const;
    /// The text typed this frame (UTF-8).
    const std::string& TextInput() const { return text_; }
    /// Whether the key went down this frame (key repeats count again).
    bool KeyPressed(Key key) const;
    const std::vector<Key>& KeysPressed() const { return keys_; }

    /// The node of the handler that took the last press, or null.
    Node* Selected() const { return selected_.Get(); }
    void SetSelected(Node* node) { selected_ = node; }

    /// Every node whose graphic takes a hit at a window point, front-most first.
    std::vector<Node*> RaycastAll(vec2 window) const;

    // --- queued input, from the window or a test driver (window pixels, y down)
    void InjectPointerDown(vec2 window);
    void InjectPointerMove(vec2 window);
    void InjectPointerUp(vec2 window);
    /// Wheel steps, y up (away from the user).
    void InjectWheel(vec2 steps);
    void InjectBack();
    void InjectText(std::string utf8);
    void InjectKey(Key key);

private:
    struct Press {
        Ref<Component> click, drag;
        Ref<Node> node;  // the click handler's node
        vec2 position{0, 0};
        bool dragging = false;
    };
    void Dispatch(const InputEvent& e);
    /// Hands this frame's typing to the input field that has the focus.
    void FeedFocusedField();
    void PointerDown(vec2 window);
    void PointerMove(vec2 window);
    void PointerUp(vec2 window);
    void Wheel(vec2 steps);
    PointerEvent MakeEvent(vec2 window) const;

    App& app_;
    std::vector<InputEvent> queue_;
    Press press_;
    Ref<Node> selected_;
    vec2 position_{0, 0};
    bool held_ = false;
    bool pressedFrame_ = false, releasedFrame_ = false, backFrame_ = false;
    bool pressedFixed_ = false, backFixed_ = false;
    std::string text_;
    std::vector<Key> keys_;
};

}  // namespace engine
