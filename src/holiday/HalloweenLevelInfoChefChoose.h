#pragma once
// The chef carousel of the holiday level info.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class HalloweenLevelInfoChefChoose final : public engine::Component {
public:
    /// The carousel of the loaded holiday scene, set when it is created.
    static HalloweenLevelInfoChefChoose* Instance() { return instance_.Get(); }

private:
    void OnCreate() override { instance_ = *this; }

    static inline engine::Ref<HalloweenLevelInfoChefChoose> instance_;
};

}  // namespace ladle
