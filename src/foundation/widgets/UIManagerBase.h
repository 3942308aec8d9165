#pragma once
// What every scene's UI manager does for its panels: they are its children, found by object name, and it owns
// the dimming mask that lies one sibling below the panel on top.

#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>

namespace engine {
class Tween;
}

namespace ladle {

class UIManagerBase : public engine::Component {
public:
    /// The mask's alpha over an open panel, and its fade.
    static constexpr float MaskAlpha = 112.0f / 255.0f;
    static constexpr float MaskFade = 0.3f;

    /// The UI manager of the current scene, or null; found on first use and kept until the scene unloads.
    static UIManagerBase* Current();

    /// The child panel of that name; null, with an error naming it, when there is none.
    template <class T>
    T* GetPanelInstance(std::string_view name) const {
        engine::Node* node = GetNode().Find(name);
        T* panel = node ? node->Get<T>() : nullptr;
        if (!panel) LogMissingPanel(name);
        return panel;
    }
    static void LogMissingPanel(std::string_view name);

    /// Puts the mask right below `panel` and fades it in.
    virtual void ShowMask(engine::Node& panel);
    /// After a panel closed: the mask moves below the top open panel that is left, or fades out.
    virtual void HideMask();
    engine::Node* Mask() const { return mask_.Get(); }
    /// Whether a press of the back key is for `panel`, one of this manager's: always, unless a scene keeps it
    /// for the panel on top (the menu).
    virtual bool BackKeyReaches(const engine::Node& /*panel*/) { return true; }

    void Fields(engine::FieldVisitor& f) override;

private:
    engine::Ref<engine::Node> mask_;
    engine::Ref<engine::Tween> maskFade_;

    static inline engine::Ref<UIManagerBase> current_;
};

/// What every panel's static Instance() does: the cached panel while it lives, else the component at `path` under
/// `manager` (none without a manager), which is cached; `onMissing` runs when there is none.
template <class T, class Manager, class Path, class OnMissing>
T* CachedPanelWith(engine::Ref<T>& cache, Manager* manager, const Path& path, OnMissing&& onMissing) {
    if (T* cached = cache.Get()) return cached;
    T* found = manager ? manager->template GetPanelInstance<T>(path) : nullptr;
    if (!found) onMissing();
    cache = found;
    return found;
}

/// The same, logging `missing` when there is none.
template <class T, class Manager>
T* CachedPanel(engine::Ref<T>& cache, Manager* manager, const std::string& path, std::string_view missing) {
    return CachedPanelWith(cache, manager, path, [missing] { engine::Log::Error("{}", missing); });
}

}  // namespace ladle
