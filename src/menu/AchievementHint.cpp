/*
 * Fills and pops up the announcement, then waits for one of two taps: on the dimmed background,
 * which closes it and lets the menu go on, or on the hint itself, which closes it and opens the
 * achievements list. Both ways share closing_, so the first tap decides and later ones are ignored
 * while the pop-down plays; the node is destroyed when that ends.
 */
#include "menu/AchievementHint.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Layers.h"
#include "menu/AchievementPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"

namespace ladle {

void AchievementHint::OnCreate() {
    if (engine::Button* button = GetNode().Get<engine::Button>()) {
        // Earlier listeners are dropped, so that a tap runs OpenList alone.
        button->onClick.Clear();
        button->onClick.Add(*this, [this] { OpenList(); });
    }
}

void AchievementHint::InitAchienementHint(int hintId, bool) {
    engine::Node& root = GetNode();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        mask->PlaceBelow(root);
        mask->ShowMask(GameMaskPanel::StandardAlpha);
        // The mask is shared and can outlive the hint, so its action holds a Ref and does nothing
        // once the hint is destroyed.
        mask->SetClickAction([self = engine::Ref<AchievementHint>(*this)] {
            if (AchievementHint* hint = self.Get()) hint->CloseByMask();
        });
    }
    SoundManager::Instance().PlayEffectSound(PopSound);
    AnimTween::WindowPopUp(root);
    MainMenuPanel::RecheckHold();
    if (engine::Rig* burst = Tools::Find<engine::Rig>(&root, "FInishHint")) burst->SetAnimation(0, "animation", true);
    const GameData& data = GameData::Instance();
    if (auto* text = Tools::Find<engine::Text>(&root, "Hint/Text")) text->SetText(data.GetLanguage(ReachedText));
    const Achievement* row = data.GetAchievementById(hintId);
    // An unknown id leaves the brackets empty.
    if (auto* title = Tools::Find<engine::Text>(&root, "Hint/AchievementTitle"))
        title->SetText("【" + (row ? data.GetLanguage(row->groupName_Id) : std::string()) + "】");
}

void AchievementHint::CloseByMask() {
    if (closing_) return;
    closing_ = true;
    Layers::SetLeaving(GetNode(), true);
    SoundManager::Instance().Close();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    PlayerInfo::Instance().SetGuideFireBaseEvent(ClosedEvent);
    AnimTween::WindowPopDown(GetNode(), [self = engine::Ref<engine::Node>(GetNode())] {
        engine::Node* node = self.Get();
        if (!node) return;
        node->SetActive(false);
        node->Destroy();
        MainMenuPanel::RecheckHold();
        // Cleared here because no list follows; on the other way out AchievementPanel clears it
        // when the list is closed.
        GameManager::Instance().IsAchievementPanel = false;
    });
}

void AchievementHint::OpenList() {
    if (closing_) return;
    closing_ = true;
    Layers::SetLeaving(GetNode(), true);
    SoundManager::Instance().Click();
    // Unlike CloseByMask, this does not hide the mask and only takes away its tap action, which
    // belongs to the hint that is leaving.
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->ClearClickAction();
    PlayerInfo::Instance().SetGuideFireBaseEvent(ClosedEvent);
    AnimTween::WindowPopDown(GetNode(), [self = engine::Ref<engine::Node>(GetNode())] {
        if (engine::Node* node = self.Get()) node->Destroy();
    });
    if (AchievementPanel* panel = AchievementPanel::Instance()) panel->InitPanel();
}

}  // namespace ladle
