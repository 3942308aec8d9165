#pragma once
// The tutorial engine, a component of the persistent root. Only what start-up, the services, the back key and the
// app's pause ask is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/tutorial/GuideEventType.h"

#include <string>

namespace ladle {

class GuideManager final : public engine::Component {
public:
    static GuideManager& Instance();
    /// At start-up: the tutorial groups and the player's progress through them.
    void Init();

    /// A tutorial group is running.
    bool CheckGuideNode() const;
    /// Reports an event; true when it started a tutorial group.
    bool CheckGuideData(GuideEventType type, int parameter1, int parameter2, int parameter3, int parameter4,
                        int event_arg1);

private:
    static inline engine::Ref<GuideManager> instance_;
};

}  // namespace ladle
