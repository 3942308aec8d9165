/*
 * Shows the chosen skills while an event level is paused and leads either back into play or on to
 * the quit panel. Opening resets the closing flag, raises the HUD's mask and refills the skill
 * grid from the driver. Both buttons set that flag and act only after the pop-down has ended.
 */
#include "event_screens/AvtivityPausePanel.h"

#include "engine/ui/Button.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityGameQuitPanel.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/SkillCards.h"
#include "foundation/services/SoundManager.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/UIManagerBase.h"

namespace ladle {

AvtivityPausePanel* AvtivityPausePanel::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "AvtivityPausePanel",
                       "Get AvtivityPause Panel Is Null");
}

void AvtivityPausePanel::OnCreate() {
    engine::Node& root = GetNode();
    skillParent = root.Find("SkillScrollView/Viewport/Content");
    btnQuit = Find<engine::Button>("btnQuit");
    btnContinue = Find<engine::Button>("btnContinue");
    if (engine::Button* b = btnQuit.Get()) b->onClick.Add(*this, [this] { OnQuitClick(); });
    if (engine::Button* b = btnContinue.Get()) b->onClick.Add(*this, [this] { OnContinueClick(); });
}

void AvtivityPausePanel::InitAvtivityPause() {
    engine::Node& root = GetNode();
    closing_ = false;
    root.SetActive(true);
    AnimTween::WindowPopUp(root);
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) {
        hud->ShowMask();
        // The HUD gets the index just before the panel's own, 6 for a panel at 7.
        hud->SetSiblingIndex(root.SiblingIndex() - 1);
    }
    if (engine::Node* holder = skillParent.Get()) {
        // Cards from an earlier opening are removed before the grid is filled.
        ClearCards(*holder);
        if (const ActivityManager* driver = ActivityManager::Instance())
            FillSkillGrid(*holder, driver->CurSelectSkillIds);
    }
}

void AvtivityPausePanel::OnContinueClick() {
    // Either button sets the flag and only the next opening clears it, so a second tap, or a tap
    // on the other button during the pop-down, does nothing.
    if (closing_) return;
    closing_ = true;
    SoundManager::Instance().Click();
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->HideMask();
    engine::Ref<engine::Node> self = GetNode();
    // Play resumes in this callback and not on the tap, so the level stands still until the panel
    // is away.
    AnimTween::WindowPopDown(GetNode(), [self] {
        if (engine::Node* n = self.Get()) n->SetActive(false);
        ActivityManager* driver = ActivityManager::Instance();
        if (!driver) return;
        driver->GamePauseRestart(false);
        // Settled while paused (its wait ran out meanwhile): the end check runs now.
        if (driver->ActivityGameSettlement) driver->CheckGameWin();
    });
}

// Unlike continue, this neither hides the mask nor resumes the driver.
void AvtivityPausePanel::OnQuitClick() {
    if (closing_) return;
    closing_ = true;
    SoundManager::Instance().Close();
    engine::Ref<engine::Node> self = GetNode();
    AnimTween::WindowPopDown(GetNode(), [self] {
        if (engine::Node* n = self.Get()) n->SetActive(false);
        if (ActivityGameQuitPanel* quit = ActivityGameQuitPanel::Instance())
            quit->Show(GameQuitType::ActivityQuit, -1, ReferenceType::GameLose);
    });
}

}  // namespace ladle
