/*
 * Keeps a store box's controls in step with the saved counters and the web clock, and carries a
 * tap through to its prize. A video tap passes through NormalClick and OnVideoAnswer, a luxury tap
 * through LuxClick, and both end in Awarding. Awarding settles the prize in prizeId_ and
 * prizeCount_ and plays the clip on a cloned figure, whose end calls OnOpened to show the prize,
 * refresh the controls and finish in EndOpening. opening_ marks this box as busy while the static
 * openings_ counts busy boxes, so the two must change together. UpdateInfo can run at any time,
 * since it works everything out again from the player's data.
 */
#include "store/StoreBox.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/scene/EnumField.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/services/WeightRandomHelper.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/SpanText.h"
#include "foundation/widgets/Shown.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "store/GameStorePanel.h"

#include <fmt/format.h>
#include <cmath>
#include <vector>

namespace ladle {

namespace {
constexpr int NoVideoText = 8993;
constexpr int FreeLeftText = 11002;
constexpr int FreeInText = 11003;
constexpr int TooFewGemsText = 11004;
constexpr int DailyLimitText = 11005;
constexpr int NoWebClockText = 11010;
constexpr int WatchText = 12002;
constexpr int FreeText = 12003;
constexpr int OfflineText = 12013;
constexpr const char* VideoSwitch = RemoteKey::Normal;

bool English() {
    return GameManager::Instance().languageType() == LanguageType::English;
}

// Takes one size for English and one for every other language, because the same label differs in
// length between them.
void SetFontSize(const engine::Ref<engine::Text>& text, float english, float chinese) {
    if (engine::Text* t = text.Get()) t->SetFontSize(English() ? english : chinese);
}

void Dialog(int text) {
    if (MenuUIManager* menu = MenuUIManager::Instance()) menu->ShowDialog(DialogType::TYPEONE, Language(text));
}

// Builds the sprite name from the language, so "b1title" becomes "b1title_EN" in English and
// "b1title_CN" in any other language. The native size is applied after the swap, since the two
// pictures need not have the same dimensions.
void SetLocalized(const engine::Ref<engine::Image>& image, const std::string& name) {
    engine::Image* target = image.Get();
    if (!target) return;
    target->SetSprite(ResourcesManager::Instance().GetSprite(name + (English() ? "_EN" : "_CN")));
    target->SetNativeSize();
}

// A setting that does not parse as a number counts as 0, which for a cooldown means no wait.
int Setting(const char* key) {
    return ParseInt(GameData::Instance().GetGlableDateValue(key)).value_or(0);
}

/// The second comma field of the luxury box's price setting, as the button writes it.
std::string LuxPriceText() {
    // A setting of "2,50" gives "50", and one with fewer than two fields gives "0". LuxClick
    // parses this same text for the charge, so the price on the button and the price paid cannot
    // drift apart.
    const std::vector<std::string> fields =
        SplitCell(GameData::Instance().GetGlableDateValue("senior_gambling_consumption"), ",");
    return fields.size() > 1 ? fields[1] : std::string("0");
}

}  // namespace

// The type has to be loaded before OnCreate runs, because OnCreate already uses it to decide which
// controls to look up.
void StoreBox::Fields(engine::FieldVisitor& f) {
    engine::EnumField(f, "Boxtype", Boxtype, {{BoxType::Normal, "Normal"}, {BoxType::Luxury, "Luxury"}});
}

// Looks up the controls of this box's own kind and leaves the other kind's references empty. Code
// shared by both kinds therefore has to test a reference before using it.
void StoreBox::OnCreate() {
    engine::Node& root = GetNode();
    SkeletonGraphicBox = Tools::Find<engine::Rig>(&root, "box");
    if (engine::Rig* figure = SkeletonGraphicBox.Get()) figure->Initialize(true);
    Title = Tools::Find<engine::Image>(&root, "Title");
    Info = Tools::Find<engine::Image>(&root, "Info");
    if (IsNormal()) {
        NormalBtn = Tools::Find<engine::Button>(&root, "Button");
        btn_Normal_Dis = Tools::Find<engine::Button>(&root, "Btn_Dissable");
        txt_NormalBtnFree = Tools::Find<engine::Text>(&root, "Button/txt_Wacth");
        FreeNumber = Tools::Find<engine::Text>(&root, "FreeNumber");
        NotifyTxt = Tools::Find<engine::Text>(&root, "RedNotify/NotifyTxt");
        obj_DownTime = root.Find("Btn_DownTime");
        txt_NormalDownTime = Tools::Find<engine::Text>(&root, "Btn_DownTime/txt_DownTime");
        if (engine::Button* b = NormalBtn.Get()) b->onClick.Add(*this, [this] { NormalClick(); });
        if (engine::Button* b = btn_Normal_Dis.Get()) b->onClick.Add(*this, [this] { OnGreyClick(); });
        return;
    }
    LuxBtn = Tools::Find<engine::Button>(&root, "Button");
    FreeTimeImg = Tools::Find<engine::Image>(&root, "FreeTimer/FreeTime");
    FreeTimer = Tools::Find<engine::Text>(&root, "FreeTimer");
    BuyBtnTxt = Tools::Find<engine::Text>(&root, "Button/Text");
    LuxBtnGemImg = Tools::Find<engine::Image>(&root, "Button/Image");
    LuxBtnRedNotify = root.Find("RedNotify");
    txt_LuxBtnFree = Tools::Find<engine::Text>(&root, "Button/txt_Free");
    if (engine::Button* b = LuxBtn.Get()) b->onClick.Add(*this, [this] { LuxClick(); });
}

// Dresses the figure for its kind, plays the opening clip once and queues the looping idle clip
// behind it.
void StoreBox::OnStart() {
    if (engine::Rig* figure = SkeletonGraphicBox.Get()) {
        figure->SetSkin(IsNormal() ? "putong" : "haohua");
        figure->Initialize(true);
        figure->SetAnimation(0, Open, false);
        figure->AddAnimation(0, Idle, true, 0);
    }
    // The normal box lives on videos, so it is hidden unless the remote switch reads exactly
    // "true". The luxury box does not depend on that switch.
    if (IsNormal() && NimSDK::Instance().TrygetConfigValue(VideoSwitch) != "true") GetNode().SetActive(false);
}

// Puts the controls into a plain starting state and lets UpdateInfo, which comes last, override it
// with the countdown, the offline look or the price. Calling UpdateInfo earlier would let these
// defaults wipe out its result.
void StoreBox::OnEnable() {
    if (IsNormal()) {
        SetShown(btn_Normal_Dis, false);
        SetShown(obj_DownTime, false);
        SetShown(NormalBtn, true);
        SetLocalized(Title, "b1title");
        SetLocalized(Info, "b1info");
        SetText(txt_NormalBtnFree, Language(WatchText));
        SetFontSize(txt_NormalBtnFree, 34, 38);
    } else {
        allSecond = 0;
        SetLocalized(Title, "b2title");
        SetLocalized(Info, "b2info");
        SetText(txt_LuxBtnFree, Language(FreeText));
    }
    if (engine::Rig* figure = SkeletonGraphicBox.Get(); figure && figure->IsInitialized()) {
        figure->SetAnimation(0, Open, false);
        figure->AddAnimation(0, Idle, true, 0);
    }
    // A video whose reply never came does not keep the box shut once the store shows it again.
    if (!opening_) {
        SetButtonsInteractable(true);
        ShowOwnBox();
    }
    UpdateInfo();
}

void StoreBox::OnDestroy() {
    // A box that goes with its store mid-opening does not keep the store from closing for ever.
    if (opening_) --openings_;
    opening_ = false;
}

// The cooldown length minus the seconds since the last video: with 300 set and a stamp 120 seconds
// old, 180 remain. The result goes negative once the wait is over. limitTimer must be loaded
// first, as UpdateInfo and OnVideoAnswer do.
double StoreBox::CooldownLeft() const {
    return limitTimer - (NetWorkTime::Instance().WebDateTime - PlayerInfo::Instance().LastStroreBoxByAdTimer.Get());
}

// Shows the watch button even when no openings are left today; NormalClick then answers the tap
// with the daily limit message. The countdown is not touched here, so a caller that needs it
// changed does so itself.
void StoreBox::ShowNormalAvailable() {
    SetText(FreeNumber, FillPlaceholder(Language(FreeLeftText), "{0}",
                                        std::to_string(PlayerInfo::Instance().NormalBoxNumAD.Get())));
    SetShown(NormalBtn, true);
    SetShown(btn_Normal_Dis, false);
    // The badge is the parent node of its number, so switching the parent takes the picture and
    // the number together.
    if (engine::Text* badge = NotifyTxt.Get()) SetShown(badge->GetNode().Parent(), true);
}

// Swaps in the grey button, whose tap tries the clock again. Hiding the countdown also stops
// OnFrame, which ticks only while it is shown.
void StoreBox::ShowNormalOffline() {
    SetText(FreeNumber, Language(OfflineText));
    SetShown(NormalBtn, false);
    SetShown(btn_Normal_Dis, true);
    SetShown(obj_DownTime, false);
    if (engine::Text* badge = NotifyTxt.Get()) SetShown(badge->GetNode().Parent(), false);
}

void StoreBox::UpdateInfo() {
    if (!IsNormal()) {
        // The offline look is laid down first. UpdateLux then shows the button again in both of
        // its branches, but replaces the offline text only when the web clock works.
        SetShown(LuxBtn, false);
        SetShown(FreeTimeImg, false);
        SetText(FreeTimer, Language(OfflineText));
        SetFontSize(FreeTimer, 19, 24);
        UpdateLux();
        return;
    }
    const int left = PlayerInfo::Instance().NormalBoxNumAD.Get();
    SetText(NotifyTxt, std::to_string(left));
    // Without the web clock the time since the last video cannot be measured, so the countdown is
    // not even attempted.
    if (!NetWorkTime::Instance().CheckWork()) return ShowNormalOffline();
    ShowNormalAvailable();
    // With no openings left there is no next video to wait for, so no countdown is shown.
    if (left <= 0) return SetShown(obj_DownTime, false);
    limitTimer = Setting("ordinary_gambling_cd");
    allSecond = CooldownLeft();
    if (allSecond > 0) {
        SetShown(obj_DownTime, true);
        SetText(txt_NormalDownTime, DownTimeText(allSecond));
    } else {
        allSecond = 0;
        SetShown(obj_DownTime, false);
    }
}

// Fractions are cut off and negative values become zero: 125.9 gives "02:05", 3700 gives "61:40"
// and -3 gives "00:00".
std::string StoreBox::DownTimeText(double seconds) {
    const int whole = std::max(0, static_cast<int>(seconds));
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

// The tap doubles as a retry: if the web clock answers by now, the watch button comes back without
// the store being reopened.
void StoreBox::OnGreyClick() {
    Dialog(NoWebClockText);
    if (NetWorkTime::Instance().CheckWork()) ShowNormalAvailable();
}

void StoreBox::OnFrame(float dt) {
    // Once the countdown has run out allSecond is no longer positive, so the per-second work ends
    // until a refresh starts it again.
    if (!IsNormal() || !IsShown(obj_DownTime) || allSecond <= 0) return;
    timer += dt;
    if (timer < 1) return;
    // Dropping the remainder over one second does no harm, because the time left is worked out
    // afresh from the clock at each tick and not counted down from the last value.
    timer = 0;
    allSecond = CooldownLeft();
    SetText(txt_NormalDownTime, DownTimeText(allSecond));
    if (allSecond > 0) return;
    SetShown(obj_DownTime, false);
    SetText(NotifyTxt, std::to_string(PlayerInfo::Instance().NormalBoxNumAD.Get()));
    if (NetWorkTime::Instance().CheckWork())
        ShowNormalAvailable();
    else
        ShowNormalOffline();
}

void StoreBox::UpdateLux() {
    // Cleared before the clock is asked, so that a lost clock or a running wait cannot leave an
    // old free mark behind. LuxClick relies on this flag to choose between a free and a paid
    // opening.
    IsFreeLux = false;
    NetWorkTime& clock = NetWorkTime::Instance();
    if (clock.CheckWork()) {
        // Seconds until the next free opening; zero or less means it is already due.
        const double remaining = PlayerInfo::Instance().LuxBoxFreeTime.Get() - clock.WebDateTime;
        SetShown(LuxBtn, true);
        SetShown(FreeTimeImg, true);
        SetText(FreeTimer, "");
        if (remaining <= 0) {
            SetShown(FreeTimeImg, false);
            SetShown(FreeTimer, false);
            SetShown(LuxBtnGemImg, false);
            SetShown(BuyBtnTxt, false);
            SetShown(txt_LuxBtnFree, true);
            SetShown(LuxBtnRedNotify, true);
            IsFreeLux = true;
            // The price label is hidden in this state, so the price is not written.
            return;
        }
        SetShown(FreeTimer, true);
        SetShown(LuxBtnGemImg, true);
        SetShown(BuyBtnTxt, true);
        SetShown(txt_LuxBtnFree, false);
        SetShown(LuxBtnRedNotify, false);
        // Whole days, then the hours of the remainder: 100000 seconds is 1 day with 13600 seconds
        // over, which gives 3 hours. Minutes are dropped.
        const auto whole = static_cast<long long>(remaining);
        SetText(FreeTimer, SpanText::DaysHours(FreeInText, whole / 86400, whole % 86400 / 3600));
    } else {
        // A paid opening needs no clock, so the button stays on sale with its gem price while
        // offline.
        SetShown(FreeTimeImg, true);
        SetShown(FreeTimer, true);
        SetShown(LuxBtnGemImg, true);
        SetShown(BuyBtnTxt, true);
        SetShown(LuxBtn, true);
        SetShown(txt_LuxBtnFree, false);
        SetShown(LuxBtnRedNotify, false);
    }
    SetText(BuyBtnTxt, LuxPriceText());
}

void StoreBox::NormalClick() {
    SoundManager::Instance().Click();
    NimSDK& sdk = NimSDK::Instance();
    sdk.FireBaseAdsEvent("Ad_Reward_Normal_Click", true);
    PlayerInfo& player = PlayerInfo::Instance();
    // Both refusals come before the opening is spent, so a tap that cannot lead to a video costs
    // nothing.
    if (player.NormalBoxNumAD.Get() <= 0) return Dialog(DailyLimitText);
    if (!sdk.HasVideoAD(ADPAGE::MAIN)) return Dialog(NoVideoText);
    // Spent when the video starts and never given back.
    player.NormalBoxNumAD = player.NormalBoxNumAD.Get() - 1;
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangeStoreIcon();
    sdk.FireBaseAdsEvent("Ad_Reward_Normal_Show", true);
    // No second video until this one's reply: a reply can be held back, and two would open the box twice at once.
    SetButtonsInteractable(false);
    // The reply can arrive after the box is gone, so the callback holds a reference that can turn
    // empty and not a bare pointer. Which of the two methods runs is decided when the reply comes.
    engine::Ref<StoreBox> self = *this;
    sdk.ShowVideoAD(ADPAGE::MAIN, [self] {
        if (StoreBox* box = self.Get())
            box->OnVideoAnswer();
        else
            GrantUnopened();
    });
}

// A video cut short grants nothing. A finished one starts the cooldown and is reported even when
// the table has no row to draw from.
void StoreBox::GrantUnopened() {
    NimSDK& sdk = NimSDK::Instance();
    if (!sdk.isVideoPlayFinish) return;
    if (const struct GamblingData* row = RandomReward(RewardType::FREENORMAL))
        PlayerInfo::Instance().GrantReward(fmt::format("{},{}", row->item_id, row->item_number));
    StartVideoCooldown();
    sdk.FireBaseAdsEvent("Ad_Reward_Normal_Finish", true);
}

// The device's time stands in when the web clock is out, so that a finished video leaves a stamp
// in either case.
void StoreBox::StartVideoCooldown() {
    NetWorkTime& clock = NetWorkTime::Instance();
    PlayerInfo::Instance().LastStroreBoxByAdTimer = clock.CheckWork() ? clock.WebDateTime : engine::app().DeviceNow();
}

void StoreBox::OnVideoAnswer() {
    // A reply that comes while this box is opening (to an earlier request) opens nothing more: the running
    // opening keeps its copy and prize.
    if (opening_) return;
    // Undoes the lock set by NormalClick before any of the exits below, so a video cut short
    // leaves a working button.
    SetButtonsInteractable(true);
    NimSDK& sdk = NimSDK::Instance();
    // A video cut short opens nothing; the opening it used is shown as gone.
    if (!sdk.isVideoPlayFinish) return UpdateInfo();
    Awarding(RewardType::FREENORMAL);
    // Awarding can finish the whole opening within the call, in which case its refresh still saw
    // the previous stamp. The lines below therefore work out the countdown again from the new one.
    StartVideoCooldown();
    if (PlayerInfo::Instance().NormalBoxNumAD.Get() > 0) {
        limitTimer = Setting("ordinary_gambling_cd");
        allSecond = CooldownLeft();
        if (allSecond > 0) {
            SetShown(obj_DownTime, true);
            SetShown(btn_Normal_Dis, false);
            SetShown(NormalBtn, false);
            SetText(txt_NormalDownTime, DownTimeText(allSecond));
        } else {
            SetShown(obj_DownTime, false);
            allSecond = 0;
        }
    }
    sdk.FireBaseAdsEvent("Ad_Reward_Normal_Finish", true);
}

void StoreBox::LuxClick() {
    SoundManager::Instance().Click();
    NetWorkTime& clock = NetWorkTime::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    NimSDK& sdk = NimSDK::Instance();
    if (IsFreeLux) {
        // IsFreeLux dates from the last refresh and the clock may have been lost since. Without it
        // the next free time could not be stamped.
        if (!clock.CheckWork()) return Dialog(NoWebClockText);
        RewardType kind = RewardType::FREELUX;
        // Cleared before the opening starts, so the fixed first prize can be chosen only once.
        if (player.LuxBoxFreeFirst) {
            player.LuxBoxFreeFirst = false;
            kind = RewardType::FISTFREELUX;
        }
        // Stamped at the tap, while the clock is known to be good: the free opening is used up whatever follows.
        player.LuxBoxFreeTime = clock.WebDateTime.AddSeconds(Setting("senior_gambling_cd"));
        sdk.FireBaseEvent("Deluxe_free_click", "");
        return Awarding(kind);
    }
    const int price = ParseInt(LuxPriceText()).value_or(0);
    // A balance equal to the price is enough: 50 gems buy an opening priced at 50. The check
    // stands before the charge so that the balance does not fall below zero.
    if (player.PlayerGem.Get() < price) return Dialog(TooFewGemsText);
    player.ChangePropCount(2, -price);
    if (GameStorePanel* store = GameStorePanel::Instance()) store->ChangePlayerGem();
    sdk.FireBaseEvent("Deluxe_gems_click", "");
    // The paid route leaves LuxBoxFreeTime alone, so buying an opening does not put off the next
    // free one.
    Awarding(RewardType::PAYLUX);
}

// The numbers of RewardType are matched against the table's type column, so PAYLUX draws among the
// rows of type 3. Renumbering the enum would cut it off from the table. The result points at the
// table's own row and is not a copy.
const struct GamblingData* StoreBox::RandomReward(RewardType kind) {
    std::vector<const struct GamblingData*> rows;
    for (const struct GamblingData* row : GameData::Instance().GetGamblingDatas())
        if (row->type == static_cast<int>(kind)) rows.push_back(row);
    const std::optional<std::vector<const struct GamblingData*>> drawn =
        WeightRandomHelper::RandomTurntableWithRotate(rows, 1);
    return drawn && !drawn->empty() ? drawn->front() : nullptr;
}

void StoreBox::Awarding(RewardType kind) {
    if (kind == RewardType::REWARDTYPEMIN) return;
    GameStorePanel* store = GameStorePanel::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    if (kind != RewardType::PAYLUX && player.NormalBoxNumAD.Get() <= 0 && store) SetShown(store->hit_Gem, false);

    // The prize is settled now, with what was paid for it, and kept until the pop-up shows it.
    prizeId_ = -1;
    prizeCount_ = 0;
    // The first free opening takes its prize from a setting, with no draw. If that setting cannot
    // be read, or a draw below finds no row, the id stays at -1 and the opening runs without a
    // prize.
    if (kind == RewardType::FISTFREELUX) {
        const std::optional<ladle::Reward> first =
            ParsePropPair(GameData::Instance().GetGlableDateValue("senior_gambling_reward"));
        if (first) {
            prizeId_ = first->id;
            prizeCount_ = first->count;
        }
    } else if ((GamblingData = RandomReward(kind))) {
        prizeId_ = GamblingData->item_id;
        prizeCount_ = GamblingData->item_number;
    }
    // Written as "id,count", so 30 of item 2 is stored as "2,30". It has to be saved before the
    // animation starts, because the game may end while the clip runs.
    if (prizeId_ > 0) player.PendingReward = fmt::format("{},{}", prizeId_, prizeCount_);

    // Counted only if this box was not already opening, since EndOpening and OnDestroy take off
    // one per box.
    if (!opening_) ++openings_;
    opening_ = true;
    engine::Rig* figure = SkeletonGraphicBox.Get();
    // With nowhere to play the clip, the opening goes straight to its end under the clip name
    // OnOpened waits for. The prize is still shown and the count still goes back down.
    if (!store || !figure) return OnOpened(Reward);
    std::unique_ptr<engine::Node> detached = engine::app().Builder().Clone(figure->GetNode());
    engine::Node& copy = store->GetNode().Adopt(std::move(detached));
    copy.SetLocalPosition(engine::vec3(0, 0, 0));
    // The clone takes over the source's transform, and the source may have been shrunk to nothing
    // by CloseItem, so the scale has to be set back to 1.
    copy.SetLocalScale(1);
    copy.SetLocalRotation(0);
    copy.SetActive(true);
    copy_ = copy;
    // The box's own figure keeps its animation but is not drawn while its copy opens, so that no closed box
    // stands behind the opening one.
    figure->GetNode().SetLocalScale(0);
    // Over the whole store, so that nothing in it, its close button included, takes a tap until the prize shows.
    engine::Node& blocker = copy.AddChild("Blocker");
    blocker.SetSiblingIndex(0);
    blocker.SetAnchors(engine::vec2(0.5f), engine::vec2(0.5f));
    blocker.SetSize(engine::vec2(4000, 4000));
    // Fully transparent, so it catches taps without darkening anything. As a child of the copy it
    // goes away when EndOpening destroys the copy.
    blocker.Add<engine::Image>().SetColor(engine::Color{0, 0, 0, 0});
    store->ChangeStoreMask(true);
    if (engine::Rig* rig = copy.Get<engine::Rig>()) {
        rig->SetSkin(IsNormal() ? "putong" : "haohua");
        rig->Initialize(true);
        SoundManager::Instance().AwardOpenBox();
        // Attached before the clip starts, so that its end cannot be missed.
        rig->Complete.Add(*this, [this](const std::string& clip) { OnOpened(clip); });
        rig->SetAnimation(0, Reward, false);
    } else {
        OnOpened(Reward);
    }
    SetButtonsInteractable(false);
}

// Undoes the zero scale set by Awarding or CloseItem.
void StoreBox::ShowOwnBox() {
    if (engine::Rig* figure = SkeletonGraphicBox.Get()) figure->GetNode().SetLocalScale(1);
}

// A box has only one of these two buttons, so a single call serves both kinds.
void StoreBox::SetButtonsInteractable(bool on) {
    if (engine::Button* b = LuxBtn.Get()) b->SetInteractable(on);
    if (engine::Button* b = NormalBtn.Get()) b->SetInteractable(on);
}

void StoreBox::OnOpened(const std::string& clip) {
    SetButtonsInteractable(true);
    // The end of any other clip leaves the opening running; only the reward clip completes it.
    if (clip != Reward) return;
    if (prizeId_ > 0) ShowDialog(prizeId_, prizeCount_);
    UpdateInfo();
    // Comes last, so IsOpening stays true until the prize has been handed to the pop-up.
    EndOpening();
}

// Also works when no copy was made, because the reference is then simply empty. The count is
// lowered only if this box had raised it, so a second call changes nothing.
void StoreBox::EndOpening() {
    if (engine::Node* copy = copy_.Get()) copy->Destroy();
    copy_ = nullptr;
    ShowOwnBox();
    if (GameStorePanel* store = GameStorePanel::Instance()) store->ChangeStoreMask(false);
    if (opening_) --openings_;
    opening_ = false;
}

// The id and the number are replaced separately, so a caller can give one and take the other from
// the drawn row. An id that is still not positive shows no pop-up.
void StoreBox::ShowDialog(int itemID, int rewardNum) {
    if (itemID == -1 && GamblingData) itemID = GamblingData->item_id;
    if (rewardNum == -1 && GamblingData) rewardNum = GamblingData->item_number;
    if (itemID <= 0) return;
    if (RewardPanel* popup = RewardPanel::Instance())
        popup->OnShowPanel(
            1, 1, fmt::format("{},{}", itemID, rewardNum),
            [] {
                // The store's own counter shows what the prize added.
                if (GameStorePanel* store = GameStorePanel::Instance()) store->ChangePlayerGem();
            },
            true);
}

void StoreBox::CloseItem() {
    if (engine::Rig* figure = SkeletonGraphicBox.Get()) figure->GetNode().SetLocalScale(0);
}

}  // namespace ladle
