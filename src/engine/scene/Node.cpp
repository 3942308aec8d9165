/*
 * Builds and edits a tree in which each vector of unique_ptr owns its nodes, while parent_ and
 * scene_ are plain back pointers. Adopt and SetParent first link the node and set its scene, and
 * only then call PropagateActive, so component hooks run on a tree that is already in place.
 * Transform fields are stored relative to the parent and turned into world values on demand.
 * Matrices and sizes are cached against placement_, one static count shared by all nodes, so a
 * change that affects them must advance it.
 */
#include "engine/scene/Node.h"

#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <deque>

namespace engine {

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() {
    // Children first, then components, so that a component's destructor still finds its node.
    children_.clear();
    components_.clear();
}

std::string Node::Path() const {
    if (!parent_) return name_;
    return parent_->Path() + "/" + name_;
}

// --- hierarchy

std::unique_ptr<Node> Node::Detach() {
    std::vector<std::unique_ptr<Node>>* owner = nullptr;
    if (parent_) {
        owner = &parent_->children_;
    } else if (scene_) {
        owner = &scene_->roots_;
    }
    // The pointer is moved out before the erase, because erasing an entry that still owned this
    // node would destroy the node inside its own method. The result stays null when no list holds
    // it.
    std::unique_ptr<Node> self;
    if (owner) {
        auto it = std::find_if(owner->begin(), owner->end(), [this](auto& n) { return n.get() == this; });
        if (it != owner->end()) {
            self = std::move(*it);
            owner->erase(it);
        }
    }
    // scene_ and activeInHierarchy_ keep their old values here; Adopt and SetParent bring both up
    // to date afterwards.
    parent_ = nullptr;
    PlacementChanged();
    return self;
}

Node& Node::Adopt(std::unique_ptr<Node> child) {
    Node& ref = *child;
    child->parent_ = this;
    PlacementChanged();
    child->SetSceneRecursive(scene_);
    children_.push_back(std::move(child));
    // Runs last, since hooks may look the child up in the tree. A child that was active and lands
    // under an active parent gets no hook, as its state does not change.
    ref.PropagateActive(activeInHierarchy_);
    return ref;
}

Node& Node::AddChild(std::string name) {
    return Adopt(std::make_unique<Node>(std::move(name)));
}

void Node::SetParent(Node* parent, bool keepWorld) {
    if (parent == parent_ && parent) {
        SetAsLastSibling();
        return;
    }
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // no cycles
    // World values are read now because they depend on the parent chain, and Detach clears
    // parent_.
    const vec3 worldPos = Position();
    const float worldRot = Rotation();
    const vec2 worldScale = LossyScale();
    Scene* scene = parent ? parent->scene_ : scene_;
    std::unique_ptr<Node> self = Detach();
    if (!self) return;  // a node that nothing owns cannot be moved
    if (parent) {
        self->parent_ = parent;
        PlacementChanged();
        self->SetSceneRecursive(parent->scene_);
        parent->children_.push_back(std::move(self));
    } else if (scene) {
        self->SetSceneRecursive(scene);
        scene->roots_.push_back(std::move(self));
    }
    if (keepWorld) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const vec2 parentScale = parent ? parent->LossyScale() : vec2(1, 1);
        // A world scale of 2 under a parent scale of 4 stores 0.5; a zero parent scale stores 0
        // instead of dividing. These direct writes need no new count: the move advanced
        // placement_, and nothing since then has cached this node's matrix.
        scale_.x = parentScale.x != 0 ? worldScale.x / parentScale.x : 0;
        scale_.y = parentScale.y != 0 ? worldScale.y / parentScale.y : 0;
    }
    PropagateActive(parent ? parent->activeInHierarchy_ : scene != nullptr);
}

void Node::SetSceneRecursive(Scene* scene) {
    scene_ = scene;
    for (auto& child : children_)
        child->SetSceneRecursive(scene);
}

// Takes the first child that matches each part, without backtracking: with two children called A,
// the path A/B fails if only the second has a B. Empty parts are skipped, so A//B equals A/B.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        if (part.empty()) continue;
        const Node* next = nullptr;
        for (auto& child : node->children_) {
            if (child->name_ == part) {
                next = child.get();
                break;
            }
        }
        if (!next) return nullptr;
        node = next;
    }
    return const_cast<Node*>(node);
}

// Children are tested as their parent leaves the queue, so nearer levels win and the start node
// itself is not tested.
Node* Node::FindDeep(std::string_view name) const {
    std::deque<const Node*> queue{this};
    while (!queue.empty()) {
        const Node* n = queue.front();
        queue.pop_front();
        for (auto& child : n->children_) {
            if (child->name_ == name) return child.get();
            queue.push_back(child.get());
        }
    }
    return nullptr;
}

bool Node::IsChildOf(const Node& ancestor) const {
    for (const Node* n = parent_; n; n = n->parent_)
        if (n == &ancestor) return true;
    return false;
}

int Node::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return static_cast<int>(i);
    return 0;
}

void Node::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& n) { return n.get() == this; });
    if (it == list->end()) return;
    std::unique_ptr<Node> self = std::move(*it);
    list->erase(it);
    // The clamp uses the length after removal, so that length means last: taking A out of A, B, C
    // leaves two, and inserting at 2 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(list->size()));
    list->insert(list->begin() + index, std::move(self));
}

// --- activity

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    // A root has no parent to ask, so belonging to a scene counts as an active parent.
    const bool parentActive = parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
    PropagateActive(parentActive);
}

void Node::PropagateActive(bool parentActive) {
    const bool now = activeSelf_ && parentActive && scene_ != nullptr && !destroying_;
    if (now == activeInHierarchy_) return;
    // Set before the hooks run, so a hook that calls SetActive starts from the new state, and the
    // checks in the loops can see that it reversed this change.
    activeInHierarchy_ = now;
    if (now) {
        // Components may be added or removed by the hooks: walk by index over a stable count.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (!activeInHierarchy_) return;  // a hook deactivated us again
            c->EngineCreate();
            if (c->Enabled()) c->EngineEnable();
        }
    } else {
        // Deactivation stops the node's routines, whether or not its components were enabled.
        App* a = App::Current();
        for (std::size_t i = 0; i < components_.size(); ++i) {
            components_[i]->EngineDisable();
            if (a) a->Routines().StopAll(*components_[i]);
        }
    }
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (activeInHierarchy_ != now) return;
        children_[i]->PropagateActive(activeInHierarchy_);
    }
}

// --- components

void Node::Attach(std::unique_ptr<Component> component) {
    Component* c = component.get();
    c->EngineAttach(*this);
    components_.push_back(std::move(component));
    if (activeInHierarchy_) {
        c->EngineCreate();
        // The create hook may have deactivated the node, so the flag is read again.
        if (c->Enabled() && activeInHierarchy_) c->EngineEnable();
    }
}

// --- lifetime

void Node::Destroy(float delay) {
    App* a = App::Current();
    if (!a) return;
    if (delay > 0) {
        a->Scenes().QueueDestroy(*this, delay);
        return;
    }
    if (destroying_) return;
    a->Scenes().QueueDestroy(*this);
}

// Once marked, PropagateActive works out these nodes as inactive, whatever SetActive asks.
void Node::MarkDestroying() {
    destroying_ = true;
    for (auto& child : children_)
        child->MarkDestroying();
}

// --- transform

vec2 Node::AnchorReference() const {
    if (!parent_) return {0, 0};
    const vec2 parentSize = parent_->Size();
    const vec2 parentMin = -parent_->pivot_ * parentSize;
    return parentMin + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

vec3 Node::LocalPosition() const {
    return vec3(AnchorReference() + anchored_, z_);
}

void Node::SetLocalPosition(vec3 p) {
    Change(anchored_, vec2(p) - AnchorReference());
    // z is not part of the 2D matrix or the caches, so it changes without advancing placement_.
    z_ = p.z;
}

Affine Node::LocalToWorld() const {
    // worldAt_ starts at 0 and placement_ at 1, so the first call computes. The recursion also
    // fills the ancestors' caches, which lets siblings reuse the parent's matrix.
    if (worldAt_ == placement_) return world_;
    const Affine local = Affine::Trs(vec2(LocalPosition()), rotation_, vec2(scale_));
    world_ = parent_ ? parent_->LocalToWorld() * local : local;
    worldAt_ = placement_;
    return world_;
}

vec3 Node::Position() const {
    const vec2 p = LocalToWorld().Apply({0, 0});
    float z = z_;
    for (const Node* n = parent_; n; n = n->parent_)
        z += n->z_;
    return {p, z};
}

void Node::SetPosition(vec3 p) {
    float parentZ = 0;
    for (const Node* n = parent_; n; n = n->parent_)
        parentZ += n->z_;
    const vec2 local = parent_ ? parent_->WorldToLocal().Apply(vec2(p)) : vec2(p);
    SetLocalPosition(vec3(local, p.z - parentZ));
}

float Node::Rotation() const {
    float r = rotation_;
    for (const Node* n = parent_; n; n = n->parent_)
        r += n->rotation_;
    return r;
}

void Node::SetRotation(float degrees) {
    Change(rotation_, degrees - (parent_ ? parent_->Rotation() : 0));
}

vec2 Node::LossyScale() const {
    vec2 s(scale_);
    for (const Node* n = parent_; n; n = n->parent_)
        s *= vec2(n->scale_);
    return s;
}

void Node::SetAnchors(vec2 min, vec2 max) {
    Change(anchorMin_, min);
    Change(anchorMax_, max);
}

void Node::SetPivot(vec2 pivot) {
    Change(pivot_, pivot);
}

vec2 Node::Size() const {
    if (sizeAt_ == placement_) return size_;
    const vec2 parentSize = parent_ ? parent_->Size() : vec2(0, 0);
    size_ = sizeDelta_ + parentSize * (anchorMax_ - anchorMin_);
    sizeAt_ = placement_;
    return size_;
}

// The inverse of Size: with a parent 200 wide and anchors 0 and 1, a width of 150 stores a delta
// of -50, and Size then gives -50 + 200 = 150.
void Node::SetSize(vec2 size) {
    const vec2 parentSize = parent_ ? parent_->Size() : vec2(0, 0);
    Change(sizeDelta_, size - parentSize * (anchorMax_ - anchorMin_));
}

Rect Node::LocalRect() const {
    const vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void Node::WorldCorners(vec2 out[4]) const {
    const Rect r = LocalRect();
    const Affine m = LocalToWorld();
    out[0] = m.Apply({r.x, r.y});
    out[1] = m.Apply({r.x, r.y + r.h});
    out[2] = m.Apply({r.x + r.w, r.y + r.h});
    out[3] = m.Apply({r.x + r.w, r.y});
}

Rect Node::WorldRect() const {
    vec2 c[4];
    WorldCorners(c);
    // Rotation can put an extreme at any corner, so all four are compared.
    vec2 lo = c[0], hi = c[0];
    for (auto& p : c) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
