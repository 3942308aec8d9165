/*
 * Announces a newly unlocked chef and sends the player on from one of two buttons. Show takes the
 * pending id out of GameManager and keeps it in UnlockChefID, which the button handlers still
 * need, then fills in the figure and name. OnPoppedUp adds the movement: the button's pulse, the
 * cheer and the star. Close hands control back to the menu once the panel is down, while continue
 * hides the panel at once and opens the chef panel on the same chef.
 */
#include "restaurant_info/UnlockChefPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "restaurant_info/ChefRules.h"
#include "restaurant_info/ReplacementChefPanel.h"

#include <utility>

namespace ladle {

namespace {

/// The once-only analytics of a chef's first pop-ups: on opening, and on the first button pressed.
struct ChefGuideEvents {
    int chefId;
    const char* shown;
    const char* pressed;
};
// Chef 202 sends New_50_Finish from Show and New_51_Finish from either button. A chef without an
// entry sends nothing.
constexpr ChefGuideEvents GuideEvents[] = {{202, "New_50_Finish", "New_51_Finish"},
                                           {200, "New_48_Finish", "New_49_Finish"}};
/// A cheer for the new chef, else its idle.
constexpr const char* CheerClips[] = {"jiesuo", "shengli"};

}  // namespace

UnlockChefPanel* UnlockChefPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::UnlockChefPanel);
}

void UnlockChefPanel::OnCreate() {
    engine::Node& root = GetNode();
    anim_Star = Tools::Find<engine::Rig>(&root, "Star");
    anim_Chef = Tools::Find<engine::Rig>(&root, "Chef");
    btn_Close = Tools::Find<engine::Button>(&root, "Btn_Close");
    btn_Continue = Tools::Find<engine::Button>(&root, "Btn_Continue");
    txt_ChefName = Tools::Find<engine::Text>(&root, "UnlockBg/txt_ChefName");
    if (engine::Rig* star = anim_Star.Get()) star->Initialize(false);
    Bind(btn_Close.Get(), [this] { OnCloseClick(); });
    Bind(btn_Continue.Get(), [this] { OnContinueClick(); });
}

bool UnlockChefPanel::Show() {
    GameManager& game = GameManager::Instance();
    UnlockChefID = game.ChefId_CurrentUnlock;
    for (const ChefGuideEvents& events : GuideEvents)
        if (events.chefId == UnlockChefID) PlayerInfo::Instance().SetGuideFireBaseEvent(events.shown);
    // Cleared before the row is looked up, so an id without a row is used up too and a later Show
    // does not meet it again.
    game.ChefId_CurrentUnlock = 0;
    const ChefData* chef = GameData::Instance().GetChefData(UnlockChefID);
    if (!chef) return false;

    Open();
    MainMenuPanel::RecheckHold();
    if (engine::Rig* figure = anim_Chef.Get()) {
        // The new skeleton has to be set before the rig is initialised and its idle started. If no
        // data is found, the figure goes on with the skeleton it already has.
        if (auto rig = ResourcesManager::Instance().GetSkeletonData(chef->chefchoose_spine)) figure->SetData(rig);
        figure->Initialize(true);
        ChefRules::PlayIdle(figure);
    }
    if (engine::Text* name = txt_ChefName.Get()) name->SetText(GameData::Instance().GetLanguage(chef->chef_name_id));
    // StopPulse leaves the button at scale 1, so the rest scale must be set after it. From 0.97
    // the pulse later swings up to 1.03 and back.
    StopPulse();
    if (engine::Button* next = btn_Continue.Get()) next->GetNode().SetLocalScale(RestScale);
    SoundManager::Instance().PlayEffectSound(OpenSound);
    return true;
}

void UnlockChefPanel::OnPoppedUp() {
    // A loop count of -1 never ends by itself, so the tween is kept for StopPulse to kill.
    if (engine::Button* next = btn_Continue.Get())
        tween_BtnContinue =
            &engine::Tw::Scale(next->GetNode(), PulseScale, PulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
    if (engine::Rig* figure = anim_Chef.Get()) {
        // The first clip the rig has wins and loops: with both present "jiesuo" plays, with
        // neither the idle started by Show carries on.
        for (const char* clip : CheerClips)
            if (figure->HasClip(clip)) {
                figure->SetAnimation(0, clip, true);
                break;
            }
    }
    if (engine::Rig* star = anim_Star.Get(); star && star->HasClip("animation"))
        star->SetAnimation(0, "animation", false);
}

void UnlockChefPanel::StopPulse() {
    // Killing the tween can leave the button anywhere in its swing, so the scale is put back to 1
    // below. With no pulse running, only that reset takes effect.
    if (engine::Tween* pulse = tween_BtnContinue.Get()) pulse->Kill();
    tween_BtnContinue = nullptr;
    if (engine::Button* next = btn_Continue.Get()) next->GetNode().SetLocalScale(1);
}

void UnlockChefPanel::SendButtonEvent() const {
    // Goes by the id Show kept, since the one in GameManager has been zeroed by then.
    for (const ChefGuideEvents& events : GuideEvents)
        if (events.chefId == UnlockChefID) PlayerInfo::Instance().SetGuideFireBaseEvent(events.pressed);
}

void UnlockChefPanel::OnCloseClick() {
    SoundManager::Instance().Close();
    SendButtonEvent();
    // The hold check and the next pop-up wait in Close's callback, so the menu does not move on
    // straight from the click.
    Close([] {
        MainMenuPanel::RecheckHold();
        if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowGamePopView(false);
    });
}

void UnlockChefPanel::OnContinueClick() {
    SoundManager::Instance().Click();
    SendButtonEvent();
    StopPulse();
    // Hidden at once: the chef panel takes the mask straight over.
    SetActive(false);
    // Emptied before the chef panel opens, so the pop-ups still waiting in the queue do not come
    // up after it.
    GameManager::Instance().Que_GameShowPopView.clear();
    if (ReplacementChefPanel* chefs = ReplacementChefPanel::Instance()) chefs->InitReplacementChef(UnlockChefID, false);
}

}  // namespace ladle
