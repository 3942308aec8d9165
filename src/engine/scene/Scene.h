#pragma once
// Scenes: named sets of root nodes. One scene is current; a second, persistent one holds what survives
// scene changes. Changing scene waits for the end of the frame.

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Component;

class Scene final : public Object {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene() override;

    const std::string& Name() const { return name_; }
    /// What the window shows behind the current scene's nodes.
    Color ClearColor() const { return clearColor_; }
    void SetClearColor(Color c) { clearColor_ = c; }
    const std::vector<std::unique_ptr<Node>>& Roots() const { return roots_; }
    /// A new, active root node.
    Node& CreateRoot(std::string name);
    /// Takes a detached node as the last root; its hooks run now when it is active.
    Node& AdoptRoot(std::unique_ptr<Node> node);
    /// The node at a path from a root ("Canvas/Panel"), inactive ones included.
    Node* Find(std::string_view path) const;
    /// The first live T in the scene (on an active node), or nullptr.
    template <class T>
    T* FindOfType(bool includeInactive = false) const {
        for (auto& root : roots_)
            if (T* t = root->GetInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAllOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (auto& root : roots_) {
            auto part = root->GetAllInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    /// Every active node with this tag.
    std::vector<Node*> FindWithTag(std::string_view tag) const;
    int NodeCount() const;

private:
    friend class Node;
    friend class SceneManager;
    std::string name_;
    Color clearColor_ = Color::Black();
    std::vector<std::unique_ptr<Node>> roots_;
};

/// Builds a scene's root nodes, detached, from its name. Set by whoever knows the scene files.
using SceneFactory = std::function<std::vector<std::unique_ptr<Node>>(const std::string& name)>;

/// An asynchronous scene load: builds the scene over several frames; with activation held back it waits
/// at progress 0.9 until allowed.
class LoadOperation final : public Object {
public:
    float Progress() const { return progress_; }
    bool IsDone() const { return done_; }
    bool AllowActivation() const { return allowActivation_; }
    void SetAllowActivation(bool allow) { allowActivation_ = allow; }
    const std::string& SceneName() const { return sceneName_; }

private:
    friend class SceneManager;
    std::string sceneName_;
    float progress_ = 0;
    bool done_ = false;
    bool allowActivation_ = true;
    int framesBuilding_ = 0;
    std::vector<std::unique_ptr<Node>> built_;
    bool builtReady_ = false;
    bool warming_ = false;  // the preloader has more to do
};

class SceneManager {
public:
    SceneManager();
    ~SceneManager();

    void SetFactory(SceneFactory factory) { factory_ = std::move(factory); }
    /// Warms what a scene being loaded will need (textures, clips) a little each frame while the load is held
    /// back, until it answers a share done of 1 or the scene comes in. Optional; the load does not wait for it.
    using Preloader = std::function<float(const std::vector<std::unique_ptr<Node>>& roots, bool first)>;
    void SetPreloader(Preloader preloader) { preloader_ = std::move(preloader); }
    /// Called with a scene's name right after it becomes current, before its first frame.
    Event<const std::string&> SceneLoaded;
    /// Called with a scene's name just before it is unloaded (its textures and music may go then).
    Event<const std::string&> SceneUnloading;

    Scene& Current() { return *current_; }
    Scene& Persistent() { return *persistent_; }
    /// Makes a root node survive scene changes (it moves to the persistent scene).
    void KeepAcrossScenes(Node& root);
    /// The scenes whose nodes run and draw, in drawing order (current first, then persistent).
    std::vector<Scene*> LiveScenes() const { return {current_.get(), persistent_.get()}; }

    /// Changes to the named scene at the end of this frame.
    void Load(const std::string& name);
    /// Starts building the named scene over the coming frames; it becomes current once done and allowed.
    Ref<LoadOperation> LoadAsync(const std::string& name);
    /// The node at a path from a root of any live scene, active ones only.
    Node* FindActive(std::string_view path) const;
    template <class T>
    T* FindOfType(bool includeInactive = false) const {
        for (Scene* s : LiveScenes())
            if (T* t = s->FindOfType<T>(includeInactive)) return t;
        return nullptr;
    }

    // --- engine side
    void QueueDestroy(Node& node);
    /// Destroys the node once `delay` more seconds of game time have passed.
    void QueueDestroy(Node& node, float delay);
    void QueueDestroy(Component& component);
    /// Destroys what was queued (and what got queued meanwhile).
    void FlushDestroyed();
    /// Advances asynchronous loads by one frame's share of work.
    void StepLoads();
    /// Applies a pending scene change.
    void ApplyPendingChange();
    /// Destroys every scene (the App is ending); with runHooks false (a killed process) no hook runs.
    void Shutdown(bool runHooks = true);
    std::int64_t SceneChanges() const { return changes_; }

private:
    void Switch(const std::string& name, std::vector<std::unique_ptr<Node>> roots);

    SceneFactory factory_;
    Preloader preloader_;
    std::unique_ptr<Scene> current_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingName_;
    bool pendingSync_ = false;
    std::unique_ptr<LoadOperation> async_;
    std::vector<Ref<Node>> destroyNodes_;
    std::vector<Ref<Component>> destroyComponents_;
    std::vector<std::pair<Ref<Node>, double>> timedDestroys_;
    std::int64_t changes_ = 0;
};

}  // namespace engine
