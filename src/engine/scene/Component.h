#pragma once
// Components: the behaviour attached to nodes. Game classes derive from Component and override hooks.
//
// Hooks, in the order of a component's life:
//   OnCreate     within the call that adds, copies or first activates it (whole template built first)
//   OnEnable     each time it becomes enabled on an active node
//   OnStart      once, before its first frame, after every pending OnCreate
//   OnFixedStep  each fixed step of 0.02 s, while enabled and active
//   OnFrame      each frame, front-most node first, while enabled and active
//   OnDisable    each time it stops being enabled and active
//   OnDestroy    when it or its node is destroyed, if it was ever created
//   OnAppPause   the app goes to the background (true) or comes back (false)
//   OnQuit       the app is quitting
// Hooks are guarded: an exception is logged with the node's path and the engine carries on.

#include "engine/core/Ref.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Node.h"
#include "engine/scene/Routine.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

namespace engine {

class App;

/// What the draw walk makes of a component, asked of every component of every drawn node each frame, so it is a
/// virtual call rather than a cast.
enum class DrawRole : unsigned char { None, Graphic, Group, Mask, Viewport };

class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    std::string LogName() const override;

    Node& GetNode() const { return *node_; }
    bool HasNode() const { return node_ != nullptr; }

    // --- shortcuts to the node
    template <class T>
    T* Get() const {
        return node_->Get<T>();
    }
    Node* Find(std::string_view path) const { return node_->Find(path); }
    /// The component T on the node at `path` below this node: a binding, so that a null answer (a missing object
    /// or component) is logged as an error naming this component and the path.
    template <class T>
    T* Find(std::string_view path) const {
        T* found = FindOptional<T>(path);
        if (!found) LogMissingBinding(path, DemangledName(typeid(T).name()));
        return found;
    }
    /// The same for a binding this component does without: null, and no log.
    template <class T>
    T* FindOptional(std::string_view path) const {
        Node* n = node_->Find(path);
        return n ? n->Get<T>() : nullptr;
    }
    bool IsActive() const { return node_->ActiveInHierarchy(); }
    void SetActive(bool active) const { node_->SetActive(active); }

    // --- enabling and lifetime
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    /// Enabled and on an active node: the hooks run.
    bool IsLive() const { return enabled_ && node_ && node_->ActiveInHierarchy() && created_; }
    /// Removes this component at the end of the frame.
    void Destroy();
    bool IsCreated() const { return created_; }

    // --- routines and timed calls, owned by this component
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;
    /// Calls fn after `delay` seconds of game time. Unlike routines, it also fires on an inactive node.
    InvokeHandle Invoke(std::function<void()> fn, float delay);
    /// Calls fn after `delay` seconds and then every `rate` seconds.
    InvokeHandle InvokeRepeating(std::function<void()> fn, float delay, float rate);
    void CancelInvoke(InvokeHandle& handle);
    void CancelInvokes();

    /// The designer-facing fields (see Fields.h). The base has none.
    virtual void Fields(FieldVisitor&) {}
    /// Graphic, CanvasGroup, RectMask and ViewportClip say which they are; everything else is None.
    virtual DrawRole GetDrawRole() const { return DrawRole::None; }

    // --- engine side: called by Node and App, not by game code
    void EngineAttach(Node& node) { node_ = &node; }
    void EngineCreate();
    void EngineEnable();
    void EngineDisable();
    void EngineDestroy();
    void EngineStart();
    bool NeedsStart() const { return created_ && !started_; }
    virtual void OnFixedStep(float) {}
    virtual void OnFrame(float) {}
    virtual void OnAppPause(bool) {}
    virtual void OnQuit() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    void LogMissingBinding(std::string_view path, std::string_view type) const;

    Node* node_ = nullptr;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool enabledHooked_ = false;  // OnEnable ran and OnDisable has not
    bool destroyed_ = false;
};

}  // namespace engine
