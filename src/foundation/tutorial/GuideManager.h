#pragma once
// The tutorial engine, a component of the persistent root. Only what start-up, the back key and the app's pause
// ask is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class GuideManager final : public engine::Component {
public:
    static GuideManager& Instance();
    /// At start-up: the tutorial groups and the player's progress through them.
    void Init();
    /// A tutorial group is running: timers, customers and most panels hold still.
    bool CheckGuideNode() const;

private:
    static inline engine::Ref<GuideManager> instance_;
};

}  // namespace ladle
