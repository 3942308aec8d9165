/*
 * Offers a trial of one chef in return for watching a video. SetData fills and opens the panel
 * over a dimmed mask, and once it has popped up the trial button pulses. That button plays a video
 * through NimSDK, whose callback leads to OnVideoFinsh, which starts the trial and closes the
 * panel; the close button only closes it. Either way out fades the panel, then restores the dim
 * for the chef panel and rechecks the menu bar's hold. currentChefData links the steps: SetData
 * sets it and OnVideoFinsh reads it.
 */
#include "restaurant_info/ChefTrialPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "foundation/widgets/ClauseLines.h"
#include "foundation/widgets/Shown.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MessageDialog.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ChefPanelFade.h"
#include "restaurant_info/ChefRules.h"
#include "restaurant_info/ReplacementChefPanel.h"

#include <cstdlib>
#include <string>

namespace ladle {

namespace {

constexpr int NoVideoText = 8993;
constexpr float PulseScale = 1.06f;
constexpr float PulseSeconds = 0.7f;
// SetData leaves the button at this scale and the pulse starts from it, so the button swings
// between 0.97 and 1.06, taking 0.7 seconds each way.
constexpr float RestScale = 0.97f;

// When no sprite is found for the name, the image keeps the picture it had.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* target = image.Get();
    if (!target) return;
    if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetSprite(name)) target->SetSprite(sprite);
}

}  // namespace

ChefTrialPanel* ChefTrialPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::ChefTrialPanel);
}

// BindChildren has to come first, because the button pointers are read from the references it
// fills. Each handler passes its own button, by which OnBtnClick tells the two apart.
void ChefTrialPanel::OnCreate() {
    BindChildren();
    engine::Button* trial = btn_Trial.Get();
    engine::Button* close = btn_Close.Get();
    Bind(trial, [this, trial] { OnBtnClick(trial); });
    Bind(close, [this, close] { OnBtnClick(close); });
}

void ChefTrialPanel::BindChildren() {
    engine::Node& root = GetNode();
    img_Chef = Tools::Find<engine::Image>(&root, "Left/Chef");
    anim_Chef = Tools::Find<engine::Rig>(&root, "Left/Figure");
    img_Star = Tools::Find<engine::Image>(&root, "Right/Star");
    txt_ChefName = Tools::Find<engine::Text>(&root, "Right/txt_ChefName");
    img_SkillIcon = Tools::Find<engine::Image>(&root, "Right/Skill/SkillIcon");
    txt_SkillName = Tools::Find<engine::Text>(&root, "Right/Skill/txt_SkillName");
    txt_SkillDes = Tools::Find<engine::Text>(&root, "Right/Skill/SkillDes");
    img_ChefDebriSliSder = Tools::Find<engine::Image>(&root, "Right/SliderBg/Slider");
    txt_SliderDebrisNum = Tools::Find<engine::Text>(&root, "Right/SliderBg/SliderNum");
    img_Icon_Chef = Tools::Find<engine::Image>(&root, "Right/Icon_Chef");
    btn_Trial = Tools::Find<engine::Button>(&root, "Right/btn_Trial");
    txt_TrialTimer = Tools::Find<engine::Text>(&root, "Right/btn_Trial/txt_time");
    btn_Close = Tools::Find<engine::Button>(&root, "btn_Close");
    img_BG = Tools::Find<engine::Image>(&root, "Background");
    // The group sits on the root, so its alpha fades everything on the panel.
    group_ = root.Get<engine::CanvasGroup>();
}

// An unknown chef id returns before anything is changed or opened.
void ChefTrialPanel::SetData(int chefId) {
    const ChefData* chef = GameData::Instance().GetChefData(chefId);
    if (!chef) return;
    // Undoes the fade of the last closing, which left these pictures clear and the group at alpha
    // 0; without this a second opening would be invisible.
    for (const auto& image : {img_BG, img_Chef})
        if (engine::Image* i = image.Get()) i->SetColor(engine::Color::White());
    if (engine::CanvasGroup* group = group_.Get()) group->SetAlpha(1);
    Open();
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->ShowMask(MaskAlpha);
    MainMenuPanel::RecheckHold();

    GameData& data = GameData::Instance();
    currentChefData = chef;
    // The offer has been shown (kept in the save; nothing reads it back).
    PlayerInfo::Instance().ShowTrailChef = false;
    SetSprite(img_Chef, chef->chef_Trial);
    if (engine::Rig* figure = anim_Chef.Get()) {
        if (auto rig = ResourcesManager::Instance().GetSkeletonData(chef->chefchoose_spine)) figure->SetData(rig);
        // The figure is initialized after its new data is set and before PlayIdle, which looks for
        // the resting clips in that data.
        figure->Initialize(true);
        ChefRules::PlayIdle(figure);
    }
    SetSprite(img_Star, "Star" + std::to_string(chef->chef_star));
    // The native size follows from the sprite, so it is set again after each change of star
    // picture.
    if (engine::Image* star = img_Star.Get()) star->SetNativeSize();
    SetText(txt_ChefName, data.GetLanguage(chef->chef_name_id));
    if (const PropData* prop = data.GetProp(chef->chef_debris_id)) SetSprite(img_Icon_Chef, prop->icon_1);
    if (const SkillData* skill = data.GetSkillData(chef->chefSkill)) {
        SetSprite(img_SkillIcon, skill->skillIcon);
        SetText(txt_SkillName, data.GetLanguage(skill->skillname_id));
        ClauseLines::Set(txt_SkillDes.Get(), data.GetLanguage(skill->skillInfo_id));
    }
    const int held = PlayerInfo::Instance().GetChefDebris(chef->id);
    const int needed = chef->chef_debris_number;
    // Holding 15 of 60 fragments fills a quarter of the bar. A price of 0 shows a full bar and
    // avoids the division.
    if (engine::Image* bar = img_ChefDebriSliSder.Get())
        bar->SetFillAmount(needed > 0 ? static_cast<float>(held) / static_cast<float>(needed) : 1.0f);
    SetText(txt_SliderDebrisNum, std::to_string(held) + " / " + std::to_string(needed));
    // Whole minutes, rounded down: 600 seconds show as 10 and 90 as 1.
    const int minutes = std::atoi(data.GetGlableDateValue(GlableKey::ChefTrialTimer).c_str()) / 60;
    SetText(txt_TrialTimer, ChefRules::FillIn(data.GetLanguage(TrialTimeText), std::to_string(minutes)));
    // Ends a pulse left from an earlier opening. It also sets the button's scale to 1, so the
    // resting scale has to be set after it.
    StopPulse();
    if (engine::Button* trial = btn_Trial.Get()) trial->GetNode().SetLocalScale(RestScale);
    NimSDK::Instance().FireBaseAdsEvent("Ad_Reward_FreeChef_Appear", true);
}

// The pulse waits for the pop-up to end, and a panel that is already closing gets none. The tween
// is kept because it loops without end and StopPulse needs it to stop the loop.
void ChefTrialPanel::OnPoppedUp() {
    engine::Button* trial = btn_Trial.Get();
    if (!trial || IsClosing()) return;
    tween_BtnTrial =
        &engine::Tw::Scale(trial->GetNode(), PulseScale, PulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

// Without a running pulse this only resets the button's scale.
void ChefTrialPanel::StopPulse() {
    if (engine::Tween* pulse = tween_BtnTrial.Get()) pulse->Kill();
    tween_BtnTrial = nullptr;
    if (engine::Button* trial = btn_Trial.Get()) trial->GetNode().SetLocalScale(1);
}

engine::Tween& ChefTrialPanel::CloseAnimation(std::function<void()> done) {
    // The offer fades away rather than shrinking.
    return FadeChefPanel(*this, {img_Chef.Get(), img_BG.Get()}, group_.Get(), std::move(done));
}

void ChefTrialPanel::RestoreDim() {
    // The mask has gone back under the chef panel: its usual dim again.
    ReplacementChefPanel* chefs = ReplacementChefPanel::Instance();
    // The dim is set only while the chef panel is open; otherwise the mask stays as it is.
    if (GameMaskPanel* mask = GameMaskPanel::Instance(); mask && chefs && chefs->IsOpen())
        mask->ShowMask(GameMaskPanel::StandardAlpha);
}

void ChefTrialPanel::OnBtnClick(engine::Button* button) {
    if (!button) return;
    NimSDK& sdk = NimSDK::Instance();
    if (button == btn_Close.Get()) {
        SoundManager::Instance().Close();
        // Nothing is counted: the trials of the day and the offer's countdown stay as they are.
        Close([] {
            RestoreDim();
            MainMenuPanel::RecheckHold();
        });
        return;
    }
    SoundManager::Instance().Click();
    // Sent before the check for a video, so a click counts even when none is available.
    sdk.FireBaseAdsEvent("Ad_Reward_FreeChef_Click", true);
    // Checked before the pulse is stopped, so after the dialog the button goes on pulsing and can
    // be tried again.
    if (!sdk.HasVideoAD(VideoPage)) {
        if (MessageDialog* dialog = MessageDialog::Instance())
            dialog->ShowDialog(DialogType::TYPEONE, MessageDialog::ChefTrialPanelType,
                               GameData::Instance().GetLanguage(NoVideoText));
        return;
    }
    StopPulse();
    // Sent before the video is requested, so it precedes the finish event that the callback sends.
    sdk.FireBaseAdsEvent("Ad_Reward_FreeChef_Show", true);
    // The panel can be destroyed while the video plays, so the callback holds a reference and does
    // nothing once the panel is gone.
    sdk.ShowVideoAD(VideoPage, [self = engine::Ref<ChefTrialPanel>(*this)] {
        if (ChefTrialPanel* panel = self.Get()) panel->OnVideoFinsh();
    });
}

// A trial needs a video played to its end, a chef set by SetData and a panel still open. The test
// for closing also stops a repeated callback during the fade from starting, and counting, a second
// trial.
void ChefTrialPanel::OnVideoFinsh() {
    if (!NimSDK::Instance().isVideoPlayFinish || !currentChefData || IsClosing() || !IsActive()) return;
    // The trial starts before the closing, because the callback below hands the new ChefTrialId to
    // the chef panel and has the bar redraw its chef.
    ChefRules::StartTrial(currentChefData->id);
    // The callback captures nothing and looks up each panel when it runs, so it does not depend on
    // this one still existing.
    Close([] {
        RestoreDim();
        MainMenuPanel::RecheckHold();
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangeChefGraphic(true);
        if (ReplacementChefPanel* chefs = ReplacementChefPanel::Instance())
            chefs->FreshView(PlayerInfo::Instance().ChefTrialId);
    });
    // Sent without waiting in the callback for the fade to end.
    NimSDK::Instance().FireBaseAdsEvent("Ad_Reward_FreeChef_Finish", true);
}

}  // namespace ladle
