/*
 * Holds the node trees of the current and the persistent scene and decides when they are replaced
 * or freed. Load, LoadAsync and QueueDestroy only record a request; ApplyPendingChange, StepLoads
 * and FlushDestroyed act on it later, so running hooks do not lose the nodes under them. Both
 * kinds of load end in Switch, which tears the old roots down before the new ones are adopted.
 * Hooks run before memory is freed, through TearDown.
 */
#include "engine/scene/Scene.h"

#include "engine/core/App.h"
#include "engine/core/Guard.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace engine {

namespace {

/// Runs the disable and destroy hooks of a subtree that is about to be freed.
void TearDown(Node& node) {
    node.PropagateActive(false);
    // A node's components go before its children's, and the tree stays whole meanwhile; the caller
    // frees it.
    for (auto& c : node.Components())
        c->EngineDestroy();
    for (auto& child : node.Children())
        TearDown(*child);
}

}  // namespace

Scene::~Scene() = default;

Node& Scene::CreateRoot(std::string name) {
    return AdoptRoot(std::make_unique<Node>(std::move(name)));
}

Node& Scene::AdoptRoot(std::unique_ptr<Node> node) {
    // Taken first, because node is empty once it has moved into roots_.
    Node& ref = *node;
    ref.parent_ = nullptr;
    Node::PlacementChanged();
    ref.SetSceneRecursive(this);
    roots_.push_back(std::move(node));
    // Comes last, so hooks that run here find the node already stored in this scene.
    ref.PropagateActive(true);
    return ref;
}

Node* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view first = path.substr(0, slash);
    for (auto& root : roots_) {
        if (root->Name() != first) continue;
        if (slash == std::string_view::npos) return root.get();
        // Roots may share a name: when "Canvas/Panel" finds no Panel under the first Canvas, the
        // next root called Canvas is tried.
        if (Node* n = root->Find(path.substr(slash + 1))) return n;
    }
    return nullptr;
}

std::vector<Node*> Scene::FindWithTag(std::string_view tag) const {
    std::vector<Node*> out;
    std::vector<Node*> stack;
    for (auto& r : roots_)
        stack.push_back(r.get());
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        // Skipping here also leaves out the whole subtree, since its children are not pushed.
        if (!n->ActiveInHierarchy()) continue;
        if (n->Tag() == tag) out.push_back(n);
        for (auto& c : n->Children())
            stack.push_back(c.get());
    }
    return out;
}

int Scene::NodeCount() const {
    int count = 0;
    std::vector<const Node*> stack;
    for (auto& r : roots_)
        stack.push_back(r.get());
    while (!stack.empty()) {
        const Node* n = stack.back();
        stack.pop_back();
        // Inactive nodes count too.
        ++count;
        for (auto& c : n->Children())
            stack.push_back(c.get());
    }
    return count;
}

// --- SceneManager

SceneManager::SceneManager()
    : current_(std::make_unique<Scene>("")), persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {}

SceneManager::~SceneManager() {
    Shutdown();
}

void SceneManager::Shutdown(bool runHooks) {
    for (Scene* scene : {current_.get(), persistent_.get()}) {
        if (!scene) continue;
        if (runHooks)
            for (auto& root : scene->roots_)
                TearDown(*root);
        // The emptied scenes stay, so the destructor's second call after an explicit Shutdown
        // finds no roots and runs no hook twice.
        scene->roots_.clear();
    }
}

void SceneManager::KeepAcrossScenes(Node& node) {
    Node* root = &node;
    if (root->GetScene() == persistent_.get()) return;
    // A child is first made a root of its own, so its former parent stays behind.
    if (root->Parent()) root->SetParent(nullptr, true);
    std::unique_ptr<Node> owned = root->Detach();
    if (!owned) return;
    owned->SetSceneRecursive(persistent_.get());
    persistent_->roots_.push_back(std::move(owned));
}

void SceneManager::Load(const std::string& name) {
    // A second Load before the change replaces the first; only the last name is loaded.
    pendingName_ = name;
    pendingSync_ = true;
}

Ref<LoadOperation> SceneManager::LoadAsync(const std::string& name) {
    // Frees an earlier operation, along with any roots it built that were not yet used.
    async_ = std::make_unique<LoadOperation>();
    async_->sceneName_ = name;
    return Ref<LoadOperation>(async_.get());
}

Node* SceneManager::FindActive(std::string_view path) const {
    for (Scene* s : LiveScenes()) {
        Node* n = s->Find(path);
        if (n && n->ActiveInHierarchy()) return n;
    }
    return nullptr;
}

void SceneManager::QueueDestroy(Node& node) {
    // A node queued twice in this way is listed once.
    if (node.IsDestroying()) return;
    node.MarkDestroying();
    destroyNodes_.emplace_back(&node);
}

void SceneManager::QueueDestroy(Node& node, float delay) {
    const double now = App::Current() ? App::Current()->GetTime().time : 0;
    timedDestroys_.emplace_back(&node, now + delay);
}

void SceneManager::QueueDestroy(Component& component) {
    destroyComponents_.emplace_back(&component);
}

void SceneManager::FlushDestroyed() {
    if (!timedDestroys_.empty()) {
        const double now = App::Current() ? App::Current()->GetTime().time : 0;
        for (auto& [node, due] : timedDestroys_)
            if (node && due <= now) QueueDestroy(*node);
        // Uses the same now as the loop above, so exactly the entries just queued, and those whose
        // node is gone, are dropped.
        std::erase_if(timedDestroys_, [now](auto& e) { return !e.first || e.second <= now; });
    }
    // Destroy hooks may queue more; go on until nothing is left.
    for (int round = 0; round < 100 && (!destroyNodes_.empty() || !destroyComponents_.empty()); ++round) {
        // Moved out so that hooks append to the member list and not to the one being walked. What
        // remains after 100 rounds waits for the next call.
        auto components = std::move(destroyComponents_);
        destroyComponents_.clear();
        for (auto& ref : components) {
            Component* c = ref.Get();
            if (!c || !c->HasNode()) continue;
            c->EngineDestroy();
            Node& node = c->GetNode();
            auto& list = const_cast<std::vector<std::unique_ptr<Component>>&>(node.Components());
            std::erase_if(list, [c](auto& p) { return p.get() == c; });
        }
        auto nodes = std::move(destroyNodes_);
        destroyNodes_.clear();
        for (auto& ref : nodes) {
            Node* n = ref.Get();
            if (!n) continue;
            // The whole batch is torn down before any of it is freed, so hooks can still reach its
            // other nodes.
            TearDown(*n);
        }
        for (auto& ref : nodes) {
            Node* n = ref.Get();
            // Freeing a parent above may have freed this node as well.
            if (!n) continue;
            std::unique_ptr<Node> owned = n->Detach();
            owned.reset();
        }
    }
}

void SceneManager::StepLoads() {
    if (!async_ || async_->done_) return;
    LoadOperation& op = *async_;
    ++op.framesBuilding_;
    if (!op.builtReady_) {
        if (factory_) op.built_ = factory_(op.sceneName_);
        op.builtReady_ = true;
        op.progress_ = 0.1f;
        op.warming_ = preloader_ && preloader_(op.built_, true) < 1;
        // The build takes this whole step, so 0.9, and with it activation, comes at the next call
        // at the earliest.
        return;
    }
    // Built is loaded: a held load waits at 0.9, and what the preloader warms goes on meanwhile, a share a frame.
    op.progress_ = 0.9f;
    if (op.warming_) op.warming_ = preloader_ && preloader_(op.built_, false) < 1;
}

void SceneManager::ApplyPendingChange() {
    if (pendingSync_) {
        pendingSync_ = false;
        // A copy, with the flag already cleared: a hook inside Switch may call Load again, and
        // that request stays pending.
        const std::string name = pendingName_;
        std::vector<std::unique_ptr<Node>> roots;
        if (factory_) roots = factory_(name);
        Switch(name, std::move(roots));
        return;
    }
    if (async_ && !async_->done_ && async_->builtReady_ && async_->progress_ >= 0.9f && async_->allowActivation_) {
        auto roots = std::move(async_->built_);
        async_->done_ = true;
        async_->progress_ = 1;
        // Also a copy, because a hook may call LoadAsync, which frees this operation.
        const std::string name = async_->sceneName_;
        Switch(name, std::move(roots));
    }
}

void SceneManager::Switch(const std::string& name, std::vector<std::unique_ptr<Node>> roots) {
    const std::string old = current_->Name();
    SceneUnloading.Invoke(old);
    for (auto& root : current_->roots_)
        TearDown(*root);
    current_->roots_.clear();
    current_ = std::make_unique<Scene>(name);
    // The new scene is already current when these hooks run.
    for (auto& root : roots)
        current_->AdoptRoot(std::move(root));
    ++changes_;
    SceneLoaded.Invoke(name);
}

}  // namespace engine
