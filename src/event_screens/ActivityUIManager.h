#pragma once
// The UI manager of an event level. Only what the foundation calls is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

#include <string>

namespace engine {
class Text;
}

namespace ladle {

class ActivityUIManager final : public engine::Component {
public:
    /// The manager of the event level scene, or null.
    static ActivityUIManager* Instance();
    /// A panel of the event level is open.
    bool HadPanelShow() const;
    /// Experience the event player needs for the next level.
    int GetNextLevelCondition();
    /// The component T on the HUD's child at `path`, or null.
    template <class T>
    T* GetPanelInstance(const std::string& path) {
        engine::Node* node = GetNode().Find(path);
        return node ? node->Get<T>() : nullptr;
    }
    /// The mask at its dimming alpha, as a tap catcher, or fading out.
    void ShowMask() {}
    void ShowMaskClick() {}
    void HideMask() {}
    /// Places the mask at that sibling index.
    void SetSiblingIndex(int) {}
    /// Seconds or customers left.
    engine::Ref<engine::Text> timerNum;
};

}  // namespace ladle
