/*
 * Turns queued input into per-frame state and calls on pointer handlers. Process takes the queue,
 * dispatches it in order and then passes typing to the focused field. A press casts through the
 * live scenes and records its click and drag handlers in press_; later moves and the release go to
 * those handlers, wherever the pointer is by then. Handlers are kept as Refs and looked up again
 * before each call, since an earlier call may have destroyed or disabled them.
 */
#include "engine/ui/EventSystem.h"
#include "engine/ui/InputField.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// Below this, a node's window transform has collapsed (scale zero): it and its children take nothing.
constexpr float CollapsedDeterminant = 1e-10f;

using Wants = bool (PointerHandler::*)() const;

/// The nearest live handler at or above `node` that wants this kind of event.
Component* FindHandler(Node* node, Wants wants) {
    // A handler that does not want this kind of event is passed over, not treated as a stop, so a
    // drag that starts on a click-only button can still reach a drag handler further up.
    for (Node* n = node; n; n = n->Parent()) {
        for (auto& c : n->Components()) {
            if (!c->IsLive()) continue;
            if (auto* h = dynamic_cast<PointerHandler*>(c.get()); h && (h->*wants)()) return c.get();
        }
    }
    return nullptr;
}

bool FiltersPass(const Node& node, vec2 window) {
    // Filters on the node and on its ancestors can each veto the hit, so one filter on a panel
    // covers everything under it.
    for (const Node* n = &node; n; n = n->Parent()) {
        for (auto& c : n->Components()) {
            if (!c->IsLive()) continue;
            if (auto* f = dynamic_cast<const RaycastFilter*>(c.get()); f && !f->IsRaycastLocationValid(window))
                return false;
        }
    }
    return true;
}

// Walks a tree parent first and children in order, so hits are collected back to front. The point
// is converted to world space once and then into each node's local space.
struct Raycaster {
    Affine worldToWindow;
    vec2 world, window;
    std::vector<Node*>& hits;

    void Walk(Node& node, bool blocked) {
        if (!node.ActiveInHierarchy() || node.IsDestroying()) return;
        const Affine toWorld = node.LocalToWorld();
        // Must come before Inverse below, which needs a transform that has not collapsed.
        if (std::fabs((worldToWindow * toWorld).Determinant()) < CollapsedDeterminant) return;
        // The flag is passed by value: it covers this node and its subtree but not its siblings,
        // and a group further down cannot lift it.
        if (auto* group = node.Get<CanvasGroup>(); group && group->IsLive() && !group->BlocksRaycasts()) blocked = true;
        if (!blocked) {
            const vec2 local = toWorld.Inverse().Apply(world);
            for (auto& c : node.Components()) {
                auto* g = dynamic_cast<Graphic*>(c.get());
                if (!g || !g->IsLive() || !g->RaycastTarget()) continue;
                if (g->HitTest(local) && FiltersPass(node, window)) {
                    hits.push_back(&node);
                    // One hit is enough, so a node with two graphics is listed once.
                    break;
                }
            }
        }
        for (const auto& child : node.Children())
            Walk(*child, blocked);
    }
};

template <class F>
void Call(const Ref<Component>& handler, F&& f) {
    Component* c = handler.Get();
    if (!c || !c->IsLive()) return;
    auto* h = dynamic_cast<PointerHandler*>(c);
    if (h) Guarded(c, [&] { f(*h); });
}

}  // namespace

// --- the frame

void EventSystem::Process() {
    // The fixed-step latches are left alone here, because a frame may run no fixed step;
    // EndFixedStep clears them.
    pressedFrame_ = releasedFrame_ = backFrame_ = false;
    text_.clear();
    keys_.clear();
    std::vector<InputEvent> events;
    events.swap(queue_);  // handlers may queue more, for the next frame
    for (const InputEvent& e : events)
        Dispatch(e);
    // Comes after the loop, so the focus already reflects this frame's presses.
    FeedFocusedField();
}

void EventSystem::FeedFocusedField() {
    InputField* field = InputField::Focused();
    if (!field) return;
    if (!text_.empty()) field->OnText(text_);
    for (Key key : keys_) {
        if (key == Key::Backspace) field->OnKey(InputField::Key::Backspace);
        if (key == Key::Enter) field->OnKey(InputField::Key::Enter);
    }
}

void EventSystem::EndFixedStep() {
    // With two steps in a frame, the first sees the press and the second does not; with none, the
    // latch waits for a later frame.
    pressedFixed_ = backFixed_ = false;
}

bool EventSystem::PointerPressedThisFrame() const {
    return app_.GetTime().inFixedStep ? pressedFixed_ : pressedFrame_;
}

bool EventSystem::BackPressed() const {
    return app_.GetTime().inFixedStep ? backFixed_ : backFrame_;
}

bool EventSystem::KeyPressed(Key key) const {
    return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

// --- queueing

namespace {
InputEvent Queued(InputEvent::Kind kind, vec2 position = {0, 0}) {
    InputEvent e;
    e.kind = kind;
    e.position = position;
    return e;
}
}  // namespace

void EventSystem::InjectPointerDown(vec2 window) {
    queue_.push_back(Queued(InputEvent::Kind::PointerDown, window));
}
void EventSystem::InjectPointerMove(vec2 window) {
    queue_.push_back(Queued(InputEvent::Kind::PointerMove, window));
}
void EventSystem::InjectPointerUp(vec2 window) {
    queue_.push_back(Queued(InputEvent::Kind::PointerUp, window));
}
void EventSystem::InjectBack() {
    queue_.push_back(Queued(InputEvent::Kind::Back));
}

void EventSystem::InjectWheel(vec2 steps) {
    InputEvent e = Queued(InputEvent::Kind::Wheel);
    e.wheel = steps;
    queue_.push_back(std::move(e));
}

void EventSystem::InjectText(std::string utf8) {
    InputEvent e = Queued(InputEvent::Kind::Text);
    e.text = std::move(utf8);
    queue_.push_back(std::move(e));
}

void EventSystem::InjectKey(Key key) {
    InputEvent e = Queued(InputEvent::Kind::Key);
    e.key = key;
    queue_.push_back(std::move(e));
}

// Pointer and wheel events call handlers at once; back, text and keys are only recorded for later
// readers.
void EventSystem::Dispatch(const InputEvent& e) {
    switch (e.kind) {
        case InputEvent::Kind::PointerDown:
            PointerDown(e.position);
            break;
        case InputEvent::Kind::PointerMove:
            PointerMove(e.position);
            break;
        case InputEvent::Kind::PointerUp:
            PointerUp(e.position);
            break;
        case InputEvent::Kind::Wheel:
            Wheel(e.wheel);
            break;
        case InputEvent::Kind::Back:
            backFrame_ = backFixed_ = true;
            break;
        case InputEvent::Kind::Text:
            text_ += e.text;
            break;
        case InputEvent::Kind::Key:
            keys_.push_back(e.key);
            break;
    }
}

// --- hits

std::vector<Node*> EventSystem::RaycastAll(vec2 window) const {
    std::vector<Node*> hits;
    const Screen& screen = app_.GetScreen();
    Raycaster caster{screen.WorldToWindowTransform(), screen.WindowToWorld(window), window, hits};
    for (Scene* scene : app_.Scenes().LiveScenes())
        for (const auto& root : scene->Roots())
            caster.Walk(*root, false);
    // The walk appended in drawing order, so reversing puts the front-most node first.
    std::reverse(hits.begin(), hits.end());
    return hits;
}

PointerEvent EventSystem::MakeEvent(vec2 window) const {
    PointerEvent e;
    e.position = window;
    e.worldPosition = app_.GetScreen().WindowToWorld(window);
    e.pressPosition = press_.position;
    e.pressed = press_.node;
    return e;
}

// --- pointer

void EventSystem::PointerDown(vec2 window) {
    // Ends the old press with its usual calls before press_ is overwritten.
    if (held_) PointerUp(position_);  // a release that never arrived
    held_ = true;
    position_ = window;
    pressedFrame_ = pressedFixed_ = true;

    const std::vector<Node*> hits = RaycastAll(window);
    Node* hit = hits.empty() ? nullptr : hits.front();
    InputField::PointerPressed(hit);  // a press elsewhere takes the focus from a field
    Component* click = hit ? FindHandler(hit, &PointerHandler::TakesClicks) : nullptr;
    press_ = {};
    press_.position = window;
    press_.click = click;
    press_.drag = hit ? FindHandler(hit, &PointerHandler::TakesDrags) : nullptr;
    press_.node = click ? &click->GetNode() : nullptr;
    // A press that finds no click handler clears the selection, including one made through
    // SetSelected.
    selected_ = press_.node;

    PointerEvent e = MakeEvent(window);
    Call(press_.click, [&](PointerHandler& h) { h.OnPointerDown(e); });
}

void EventSystem::PointerMove(vec2 window) {
    const vec2 delta = window - position_;
    // Tracked even when nothing is held, because Wheel aims at this position.
    position_ = window;
    if (!held_) return;
    PointerEvent e = MakeEvent(window);
    e.delta = delta;
    // Distance is measured from the press, not from the last move: two moves of 6 pixels the same
    // way give 6, then 12, and the second starts the drag. That same move also gets OnDrag below.
    // Once begun, the drag lasts until release, even if the pointer comes back.
    if (!press_.dragging && press_.drag && glm::length(window - press_.position) >= DragThreshold) {
        press_.dragging = true;
        Call(press_.drag, [&](PointerHandler& h) { h.OnBeginDrag(e); });
    }
    if (press_.dragging) Call(press_.drag, [&](PointerHandler& h) { h.OnDrag(e); });
}

void EventSystem::PointerUp(vec2 window) {
    // A release at a new position counts as a move first, so it can still cross the drag threshold
    // and rule out the click.
    if (window != position_) PointerMove(window);
    if (!held_) return;
    held_ = false;
    releasedFrame_ = true;
    // Handlers below run with press_ already empty, so the event's press fields, which MakeEvent
    // reads from press_, are filled in again from this copy.
    const Press press = press_;
    press_ = {};

    PointerEvent e = MakeEvent(window);
    e.pressPosition = press.position;
    e.pressed = press.node;
    Call(press.click, [&](PointerHandler& h) { h.OnPointerUp(e); });
    if (!press.dragging && press.click) {
        // Cast again after OnPointerUp, which may have hidden or moved things. Handlers are
        // compared, not nodes, so pressing a button's caption and releasing on its background is
        // still a click.
        const std::vector<Node*> hits = RaycastAll(window);
        Component* under = hits.empty() ? nullptr : FindHandler(hits.front(), &PointerHandler::TakesClicks);
        if (under && under == press.click.Get()) Call(press.click, [&](PointerHandler& h) { h.OnPointerClick(e); });
    }
    if (press.dragging) Call(press.drag, [&](PointerHandler& h) { h.OnEndDrag(e); });
}

void EventSystem::Wheel(vec2 steps) {
    const std::vector<Node*> hits = RaycastAll(position_);
    if (hits.empty()) return;
    // May be null when nothing above the hit scrolls; Call then does nothing.
    Ref<Component> handler = FindHandler(hits.front(), &PointerHandler::TakesScroll);
    PointerEvent e = MakeEvent(position_);
    e.scrollDelta = steps;
    Call(handler, [&](PointerHandler& h) { h.OnScroll(e); });
}

}  // namespace engine
