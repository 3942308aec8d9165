#pragma once
// The reward pop-up of a restaurant level (the HUD's "RewardPanel"): the secret gift of a won level opens it.
// It dims the level with the HUD's mask, grants at the claim and then runs its caller's finish action.

#include "foundation/widgets/RewardPopup.h"

namespace ladle {

class Shop_RewardPanel final : public RewardPopup {
public:
    /// The pop-up under the level's HUD, or null (logged).
    static Shop_RewardPanel* Instance();

    /// Opens with a reward text; index 2 offers the doubling video. The mask is shown unless (index is -1 or
    /// type is 15) and type is not 2.
    void OnShowPanel(int index, int type, const std::string& reward, std::function<void()> onFinish);
    /// Shows the pop-up again as it was, with the mask; onComplete runs when it has grown to its size.
    void OnShowPanel(std::function<void()> onComplete);

private:
    void DimForOpening(int index, int type) override;
    void UndimForClosing(bool isHoldPanel) override;

    static inline engine::Ref<Shop_RewardPanel> instance_;
};

}  // namespace ladle
