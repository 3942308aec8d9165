#pragma once
// The pop-up that swaps the current daily task for another one of the same star, for a few gems.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/widgets/PopWindow.h"

#include <functional>

namespace engine {
class Button;
class Rig;
}  // namespace engine

namespace ladle {

class DailyTaskRefreshPanel final : public engine::Component {
public:
    /// The gems a refresh costs.
    static constexpr int mCostGem = 5;

    /// The panel of the menu, or null (logged).
    static DailyTaskRefreshPanel* Instance();

    /// Opens over the menu; `onComplete` runs once it has popped up.
    void OnShowPanel(std::function<void()> onComplete);
    /// Closes with the close sound and the mask, then runs `action`.
    void OnClosePanel(std::function<void()> action);
    /// Pops down without a sound, leaving the mask, then runs `onComplete`.
    void OnHidePanel(std::function<void()> onComplete);
    /// The gem button: 5 gems for another task, or the gem quick purchase when they are short.
    void OnClickBuyGem();
    /// The chef's head ducks away once its clip has played.
    void AnimationState_Complete(const std::string& clip);

    engine::Ref<engine::Rig> people;
    engine::Ref<engine::Button> mBuy;
    engine::Ref<engine::Button> mClose;

private:
    void OnCreate() override;
    void OnFrame(float dt) override;
    void PopDown(std::function<void()> then);
    PopWindow window_;
};

}  // namespace ladle
