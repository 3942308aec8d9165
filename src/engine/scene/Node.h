#pragma once
// The scene graph: a node has a name, a tag, a rectangle transform, children and components.
//
// Every node carries a rectangle (anchors, pivot, size) so that interface and world objects are one kind:
// a world object simply has size zero. Positions are relative to the parent's pivot; one world unit is
// 72 canvas pixels, which the canvas node's scale expresses.
//
// Ownership: a scene owns its root nodes, a node owns its children and components. Destroy() waits for
// the end of the frame; re-parenting and activation are immediate.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class App;
class Component;
class Scene;

class Node final : public Object {
public:
    explicit Node(std::string name = "Node");
    ~Node() override;

    std::string LogName() const override { return Path(); }

    // --- identity
    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    /// "Root/Child/Leaf", for logs and tests.
    std::string Path() const;
    Scene* GetScene() const { return scene_; }

    // --- hierarchy
    Node* Parent() const { return parent_; }
    /// Moves this node under `parent` (nullptr: a root of its scene), as the last child. With
    /// keepWorld, the world position, rotation and scale are kept; otherwise the local ones.
    void SetParent(Node* parent, bool keepWorld = false);
    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    const std::vector<std::unique_ptr<Node>>& Children() const { return children_; }
    /// The descendant at a path of child names joined by "/" ("" is this node), inactive ones included.
    Node* Find(std::string_view path) const;
    /// The first descendant with this name at any depth, breadth first, inactive ones included.
    Node* FindDeep(std::string_view name) const;
    bool IsChildOf(const Node& ancestor) const;
    int SiblingIndex() const;
    /// Removes, then inserts at the index, clamped to the siblings.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }

    /// Adds a new child node (active, at the local origin).
    Node& AddChild(std::string name);
    /// Takes ownership of a detached node as the last child.
    Node& Adopt(std::unique_ptr<Node> child);
    /// Detaches this node from its parent or scene without running any hook; the caller owns it.
    std::unique_ptr<Node> Detach();

    // --- activity
    bool ActiveSelf() const { return activeSelf_; }
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);

    // --- components
    /// Adds a component; its created and enabled hooks run now when the node is active.
    template <class T, class... A>
    T& Add(A&&... args) {
        auto component = std::make_unique<T>(std::forward<A>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    /// The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* Get() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    T& GetOrAdd() {
        if (T* t = Get<T>()) return *t;
        return Add<T>();
    }
    /// The first T on this node or below, depth first; inactive nodes only when asked.
    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_ && parent_) return nullptr;
        if (T* t = Get<T>()) return t;
        for (auto& child : children_) {
            if (!includeInactive && !child->activeSelf_) continue;
            if (T* t = child->GetInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    /// Every T on this node and below, depth first.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectAll<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetInParent() const {
        for (const Node* n = this; n; n = n->parent_)
            if (T* t = n->Get<T>()) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }
    void Attach(std::unique_ptr<Component> component);

    // --- lifetime
    /// Destroys this node and everything below at the end of the frame (or after `delay` seconds).
    void Destroy(float delay = 0);
    bool IsDestroying() const { return destroying_; }

    // --- transform, in the parent's space
    vec3 LocalPosition() const;
    void SetLocalPosition(vec3 p);
    void SetLocalPosition(vec2 p) { SetLocalPosition(vec3(p, z_)); }
    float Z() const { return z_; }
    void SetZ(float z) { z_ = z; }
    float LocalRotation() const { return rotation_; }  ///< degrees about z, counter-clockwise
    void SetLocalRotation(float degrees) { Change(rotation_, degrees); }
    vec3 LocalScale() const { return scale_; }
    void SetLocalScale(vec3 s) { Change(scale_, s); }
    void SetLocalScale(float s) { Change(scale_, vec3(s, s, s)); }

    // --- transform, in world space
    vec3 Position() const;
    void SetPosition(vec3 p);
    void SetPosition(vec2 p) { SetPosition(vec3(p, Position().z)); }
    float Rotation() const;
    void SetRotation(float degrees);
    vec2 LossyScale() const;
    Affine LocalToWorld() const;
    Affine WorldToLocal() const { return LocalToWorld().Inverse(); }
    vec2 TransformPoint(vec2 local) const { return LocalToWorld().Apply(local); }
    vec2 InverseTransformPoint(vec2 world) const { return WorldToLocal().Apply(world); }

    // --- rectangle
    vec2 AnchorMin() const { return anchorMin_; }
    vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(vec2 min, vec2 max);
    void SetAnchors(vec2 both) { SetAnchors(both, both); }
    vec2 Pivot() const { return pivot_; }
    /// Sets the pivot; the anchored position is kept, so the rectangle moves around it.
    void SetPivot(vec2 pivot);
    vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(vec2 size) { Change(sizeDelta_, size); }
    /// The rectangle's size: the size delta plus the stretched part of the parent's size.
    vec2 Size() const;
    /// Sets the size (changing the size delta by what the anchors add).
    void SetSize(vec2 size);
    void SetWidth(float w) { SetSize({w, Size().y}); }
    void SetHeight(float h) { SetSize({Size().x, h}); }
    /// The pivot's position relative to the anchors' reference point.
    vec2 AnchoredPosition() const { return anchored_; }
    void SetAnchoredPosition(vec2 p) { Change(anchored_, p); }
    /// The rectangle in local space: lower-left corner at minus pivot times size.
    Rect LocalRect() const;
    /// The four corners in world space: lower-left, upper-left, upper-right, lower-right.
    void WorldCorners(vec2 out[4]) const;
    /// The bounding box of the world corners.
    Rect WorldRect() const;

    /// Called by the engine when activity changes; game code uses SetActive.
    void PropagateActive(bool parentActive);

private:
    friend class Scene;
    friend class SceneBuilder;
    friend class SceneManager;

    template <class T>
    void CollectAll(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeSelf_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (auto& child : children_)
            child->CollectAll<T>(out, includeInactive);
    }
    vec2 AnchorReference() const;
    void SetSceneRecursive(Scene* scene);
    /// Sets a field that places or sizes this node (or those below it). Every node's world transform and size
    /// are kept from when they were last worked out until any such field of any node changes: the draw walk
    /// and hit tests ask for them node by node, and each would otherwise walk up to the root.
    template <class T>
    void Change(T& field, const T& value) {
        if (field == value) return;
        field = value;
        ++placement_;
    }
    static void PlacementChanged() { ++placement_; }
    void MarkDestroying();

    std::string name_;
    std::string tag_;
    Node* parent_ = nullptr;
    Scene* scene_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;

    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;

    vec2 anchored_{0, 0};
    float z_ = 0;
    float rotation_ = 0;
    vec3 scale_{1, 1, 1};
    vec2 anchorMin_{0.5f, 0.5f};
    vec2 anchorMax_{0.5f, 0.5f};
    vec2 pivot_{0.5f, 0.5f};
    vec2 sizeDelta_{0, 0};

    // What LocalToWorld and Size last answered, and the placement count they answered it at.
    static inline std::uint64_t placement_ = 1;
    mutable std::uint64_t worldAt_ = 0, sizeAt_ = 0;
    mutable Affine world_{};
    mutable vec2 size_{0, 0};
};

}  // namespace engine
