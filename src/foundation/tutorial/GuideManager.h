#pragma once
// The tutorial engine. Only what the services call is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/tutorial/GuideEventType.h"

#include <string>

namespace ladle {

class GuideManager final : public engine::Component {
public:
    static GuideManager& Instance();

    /// A tutorial group is running.
    bool CheckGuideNode() const;
    /// Reports an event; true when it started a tutorial group.
    bool CheckGuideData(GuideEventType type, int parameter1, int parameter2, int parameter3, int parameter4,
                        int event_arg1);

private:
    static inline engine::Ref<GuideManager> instance_;
};

}  // namespace ladle
