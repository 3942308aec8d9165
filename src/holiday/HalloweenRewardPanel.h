#pragma once
// The holiday's reward pop-up: shows what a sprint gift or a sign-in day gives and hands it out.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace ladle {

class HalloweenRewardPanel final : public engine::Component {
public:
    /// The pop-up of the holiday scene, or null (with an error) outside it.
    static HalloweenRewardPanel* Instance();

    /// Opens the pop-up for `reward` (kind 1: one claim button); `finishAction` runs once the grant is over.
    void OnShowPanel(int index, const std::string& reward, std::function<void()> finishAction, bool isShowFlay);

private:
    static inline engine::Ref<HalloweenRewardPanel> instance_;
};

}  // namespace ladle
