/*
 * Fits the shared reward pop-up to the restaurant's HUD: it finds the panel under the HUD, hands a
 * new reward to the base's Open and supplies the base's dim and undim steps through the HUD's
 * mask.
 */
#include "level_screens/Shop_RewardPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/GameUIManager.h"

namespace ladle {

namespace {

/// The HUD's mask just above the top bar.
void MaskOverTitle() {
    GameUIManager* ui = GameUIManager::Instance();
    if (!ui) return;
    ui->ShowMask();
    if (engine::Node* title = ui->GetNode().Find("Title")) ui->SetSiblingIndex(title->SiblingIndex() + 1);
}

}  // namespace

Shop_RewardPanel* Shop_RewardPanel::Instance() {
    return CachedPanel(instance_, GameUIManager::Instance(), "RewardPanel",
                       "Get Panel Instance Is Null: Shop_RewardPanel");
}

void Shop_RewardPanel::OnShowPanel(int index, int type, const std::string& reward, std::function<void()> onFinish) {
    Open(index, type, reward, std::move(onFinish));
}

void Shop_RewardPanel::OnShowPanel(std::function<void()> onComplete) {
    GetNode().SetActive(true);
    MaskOverTitle();
    AnimTween::WindowPopUp(GetNode(), std::move(onComplete));
}

void Shop_RewardPanel::DimForOpening(int index, int type) {
    // Type 2 dims whatever the index: (-1, 2) shows the mask, while (-1, 5) and (3, 15) do not.
    if ((index != -1 && type != 15) || type == 2) MaskOverTitle();
}

// Hides the mask whatever the flag, even when DimForOpening showed none.
void Shop_RewardPanel::UndimForClosing(bool) {
    if (GameUIManager* ui = GameUIManager::Instance()) ui->HideMask();
}

}  // namespace ladle
