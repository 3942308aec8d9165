// The menu bar's life: binding its template, wiring its buttons, the way into the holiday, its language, and the
// slide of the edge groups. Its counters and badges are in MainMenuPanelCounters.cpp, the chef in
// MainMenuPanelChef.cpp.
#include "menu/MainMenuPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityShopPanel.h"
#include "event_screens/FirstEnterChallengePanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/JumpingNumber.h"
#include "foundation/widgets/Shown.h"
#include "menu/AchievementPanel.h"
#include "menu/CookingSprintPanel.h"
#include "menu/DailyTask.h"
#include "menu/DaliyRewardPanel.h"
#include "menu/GameSettingPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/MessageDialog.h"
#include "menu/RigClips.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/ReplacementChefPanel.h"
#include "store/BeginnerPackagePanel.h"
#include "store/FirstPurchPanel.h"
#include "store/FreeGemCoinPanel.h"
#include "store/GameStorePanel.h"
#include "store/GrowthFundPanel.h"
#include "store/PhysicalPanel.h"
#include "store/PiggyPanel.h"

#include <fmt/format.h>

namespace ladle {

namespace {

constexpr int FreeGemsText = 8997;     // the free-gem badge's words
// Shared by three ways in: sign-in and the cooking sprint show it in a dialog, the holiday in a
// toast.
constexpr int NoWebClockText = 11010;  // the clock could not be checked
constexpr int NoHolidayText = 12097;   // no holiday is running now
constexpr float HolidayTipLineSize = 4.3f;
// All four edge groups slide for this long, so the end of the bottom-left group's tween also
// stands for the end of the other three.
constexpr float SlideSeconds = 0.3f;
constexpr const char* HolidayScene = "006-HolidayHolloween";

/// Feature buttons that no unlock row gates, and the panel each leads to (the daily tasks: their refresh panel,
/// which comes with them): without that panel in the menu the button stays hidden (the chef button keeps its
/// figure and only stops taking taps).
struct ButtonPanel {
    const char* button;
    const char* panel;
};
// The paths start at the bar's own node and repeat the ones in Bind, so a button moved in the
// template has to be changed in both places. Two buttons depend on the same GameStorePanel: the
// gem plus and the member button.
constexpr ButtonPanel UngatedButtons[] = {
    {"TopContainer/GameLove/BtnPlus", "PhysicalPanel"},       {"TopContainer/GameDiamonds/BtnPlus", "GameStorePanel"},
    {"TopContainer/GameCoin/BtnPlus", "FreeGemCoinPanel"},    {"TopRightContainer/Achievement", "AchievementPanel"},
    {"TopRightContainer/DailyTask", "DailyTaskRefreshPanel"}, {"LeftContainer/PiggyBank", "PiggyPanel"},
    {"BottomRightContainer/MenuVip", "GameStorePanel"},
};
constexpr const char* ChefButtonPanel = "ReplacementChefPanel";

/// "{0:00} : {1:00}", hours and minutes to the next local midnight.
std::string TimeToMidnight() {
    // Read from the device's clock, not the web clock, so the countdown has a value even when the
    // web clock does not work.
    const engine::CivilTime now = engine::app().DeviceNow();
    // The difference is in seconds. At 21:30:30 it is 8970, which gives 149 whole minutes and the
    // text "02 : 29"; the odd seconds are dropped. At midnight exactly it is a full day and reads
    // "24 : 00".
    const double left = now.Date().AddDays(1) - now;
    const int minutes = static_cast<int>(left / 60);
    return fmt::format("{:02} : {:02}", minutes / 60, minutes % 60);
}

}  // namespace

MainMenuPanel* MainMenuPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::MainMenuPanel);
}

// --- creation

void MainMenuPanel::Bind() {
    // The bar's animated icons are optional: a drawn icon has no rig, and breathes or stays still instead.
    engine::Node& root = GetNode();
    // Paths are looked up from the bar's node. The result may be null when the template lacks the
    // node, which is why the code below tests a reference before using what it points to.
    auto node = [&root](std::string_view path) { return engine::Ref<engine::Node>(root.Find(path)); };
    loveCount = Tools::Find<engine::Text>(&root, "TopContainer/GameLove/NormalIcon/Count");
    loveIcon = node("TopContainer/GameLove/NormalIcon");
    infiniteLove = node("TopContainer/GameLove/InfiniteLove");
    loveTime = Tools::Find<engine::Text>(&root, "TopContainer/GameLove/Num");
    lovePlus = Tools::Find<engine::Button>(&root, "TopContainer/GameLove/BtnPlus");
    coinPoint = node("TopContainer/GameCoin/Icon");
    diamondsPoint = node("TopContainer/GameDiamonds/Icon");
    coinNum = Tools::Find<JumpingNumber>(&root, "TopContainer/GameCoin/JumpingTarget/JumpingNumber");
    diamondsNum = Tools::Find<JumpingNumber>(&root, "TopContainer/GameDiamonds/JumpingTarget/JumpingNumber");
    diamondsPlus = Tools::Find<engine::Button>(&root, "TopContainer/GameDiamonds/BtnPlus");
    achievement = Tools::Find<engine::Button>(&root, "TopRightContainer/Achievement");
    acHintObj = node("TopRightContainer/Achievement/Hint");
    gameSetting = Tools::Find<engine::Button>(&root, "TopRightContainer/GameSetting");
    dailyTask = node("TopRightContainer/DailyTask");
    piggyBank = Tools::Find<engine::Button>(&root, "LeftContainer/PiggyBank");
    btnMenuVip = Tools::Find<engine::Button>(&root, "BottomRightContainer/MenuVip");
    btnGameStore = Tools::Find<engine::Button>(&root, "BottomRightContainer/btnGameStore");
    storeDaily = node("BottomRightContainer/btnGameStore/storeDaily");
    freeLottery = node("BottomRightContainer/btnGameStore/FreeLottery");
    freeDiamond = node("BottomRightContainer/btnGameStore/FreeDiamond");
    mLeftPanel = node("LeftContainer");
    mRightPanel = node("TopRightContainer");
    mBottomLeftPanel = node("BottomLeftContainer");
    mBottomRightPanel = node("BottomRightContainer");
    mDailyTaskTimer = Tools::Find<engine::Text>(&root, "TopRightContainer/DailyTask/TimerBG/Timer");
    slider_Daliy = Tools::Find<engine::Image>(&root, "TopRightContainer/DailyTask/TimerBG/TaskSilder");
    mPiggyHasNum = Tools::Find<engine::Text>(&root, "LeftContainer/PiggyBank/info/Text");
    beginnersPackage = Tools::Find<engine::Button>(&root, "LeftContainer/BeginnersPackage");
    txtBeginners = Tools::Find<engine::Text>(&root, "LeftContainer/BeginnersPackage/info/Text");
    btnActivityShop = Tools::Find<engine::Button>(&root, "BottomLeftContainer/ActivityShop");
    btnGrowthFund = Tools::Find<engine::Button>(&root, "BottomLeftContainer/GrowthFund");
    Hint_GrowthFund = node("BottomLeftContainer/GrowthFund/Hint");
    btnFirstPurch = Tools::Find<engine::Button>(&root, "LeftContainer/FirstPurch");
    anim_FirstPurch = Tools::FindOptional<engine::Rig>(&root, "LeftContainer/FirstPurch/Anim_Icon");
    btnReplaceChef = Tools::Find<engine::Button>(&root, "TopContainer/ReplacementChef");
    chefGraphic = Tools::Find<engine::Rig>(&root, "TopContainer/ReplacementChef/CurChef");
    hint_Chef = node("TopContainer/ReplacementChef/Hint");
    challengeObj = node("BottomLeftContainer/ActivityShop/ChallengeNum");
    effect_PiggyBack = node("LeftContainer/PiggyBank/Effect_CanReward");
    btn_CoinPlug = Tools::Find<engine::Button>(&root, "TopContainer/GameCoin/BtnPlus");
    Btn_Signin = Tools::Find<engine::Button>(&root, "TopRightContainer/Btn_Signin");
    signin_hint = node("TopRightContainer/Btn_Signin/Hint");
    ChefTrialTips = node("TopContainer/ReplacementChef/ChefTrialTips");
    chefTrialTipsLight = Tools::FindOptional<engine::Rig>(&root, "TopContainer/ReplacementChef/ChefTrialTipLight");
    btn_CookingSprint = Tools::Find<engine::Button>(&root, "TopRightContainer/CookingSprint");
    ani_CookingSprint = Tools::FindOptional<engine::Rig>(&root, "TopRightContainer/CookingSprint/Icon");
    effect_CookingSprint = node("TopRightContainer/CookingSprint/Effect_CanReward");
    txt_CookingSprintTimeBack = Tools::Find<engine::Text>(&root, "TopRightContainer/CookingSprint/info/Text");
    Anima_GoldIcon_ = Tools::FindOptional<engine::Rig>(&root, "TopContainer/GameCoin/Icon");
    btn_Holiday_ = Tools::Find<engine::Button>(&root, "TopRightContainer/Holiday");
    anim_Holiday = Tools::FindOptional<engine::Rig>(&root, "TopRightContainer/Holiday/Icon");
}

// Bind has to come before everything else here, because the later steps reach the template only
// through the references it fills. Hiding the buttons that have no panel waits for OnStart.
void MainMenuPanel::OnCreate() {
    _instance = *this;
    Bind();
    // The button and the rig are tested before their nodes are taken, since GetNode on a null
    // reference would fail. A missing part therefore enters the list as null, and SetShown has to
    // accept that.
    for (engine::Node* hidden :
         {btn_CoinPlug.Get() ? &btn_CoinPlug->GetNode() : nullptr, effect_PiggyBack.Get(), Hint_GrowthFund.Get(),
          ChefTrialTips.Get(), chefTrialTipsLight.Get() ? &chefTrialTipsLight->GetNode() : nullptr, challengeObj.Get()})
        SetShown(hidden, false);
    SetText(mDailyTaskTimer, "");
    ChangePiggyHasGem();
    WireButtons();
    ChangeStoreIcon();
    CheckAchievementHint();
    CheckSigninHint();
    ChangeDailyTimer(TimeToMidnight());
    // Recorded together with the first ChangeLanguage, so that OnFrame sees no difference and does
    // not write the same texts again on the first frame.
    languageType = GameManager::Instance().languageType();
    ChangeLanguage();
    ChangeChefGraphic(false);
    ChangeChefHint();
    GameManager& game = GameManager::Instance();
    // A one-time request left in GameManager, which outlives this bar. It is cleared before the
    // shop is asked for; left set, it would open the event selection again each time a menu bar is
    // created.
    if (game.ActivitySettlementShowActivityShop) {
        game.ActivitySettlementShowActivityShop = false;
        ShowActivityShop(true, true);
    }
}

void MainMenuPanel::OnStart() {
    // After the menu's unlock rows have shown their icons: what is left without a panel goes.
    HideButtonsWithoutPanel();
    // Back from a won level the counters start at the amounts before it, so the coins that fly in roll them up
    // once instead of after a drop.
    const MenuUIManager::CounterAmounts start = MenuUIManager::StartAmounts();
    if (JumpingNumber* coins = coinNum.Get()) coins->Change(start.coins);
    if (JumpingNumber* gems = diamondsNum.Get()) gems->Change(start.gems);
}

// Goes by whether a node of that name exists under the menu's node; nothing is opened or created.
// Without a menu the answer is false, the same as for a missing panel.
bool MainMenuPanel::LeadsSomewhere(std::string_view panel) const {
    const MenuUIManager* menu = MenuUIManager::Instance();
    return menu && menu->GetNode().Find(panel);
}

// For the table's buttons this only hides and never shows, so it cannot bring back one that
// something else has hidden. The chef button is set both ways: it takes taps exactly when its
// panel is there.
void MainMenuPanel::HideButtonsWithoutPanel() {
    for (const ButtonPanel& entry : UngatedButtons)
        if (!LeadsSomewhere(entry.panel)) SetShown(GetNode().Find(entry.button), false);
    if (engine::Button* chef = btnReplaceChef.Get()) chef->SetInteractable(LeadsSomewhere(ChefButtonPanel));
}

// Every handler looks its panel up at the moment of the tap and does nothing more with it if
// Instance() gives null, so the bar holds no reference to the panels it opens.
void MainMenuPanel::WireButtons() {
    // A button the template lacks is skipped, leaving the others wired. With `click` true the
    // click sound plays before the handler runs; only the sign-in button turns it off.
    auto wire = [this](const auto& button, std::function<void()> handler, bool click = true) {
        if (engine::Button* b = button.Get())
            b->onClick.Add(*this, [handler = std::move(handler), click] {
                if (click) SoundManager::Instance().Click();
                handler();
            });
    };
    wire(lovePlus, [] {
        if (PhysicalPanel* lives = PhysicalPanel::Instance()) lives->InitPhysicalPanel();
    });
    wire(diamondsPlus, [] {
        if (GameStorePanel* store = GameStorePanel::Instance()) store->InitShopPanel(ShopType::Gem, false, false);
    });
    wire(btn_CoinPlug, [] {
        if (FreeGemCoinPanel* free = FreeGemCoinPanel::Instance()) free->OnShowPanel(2);
    });
    wire(btnReplaceChef, [this] {
        // The chef panel, with the trial offer on top while its bubble shows.
        ReplacementChefPanel* chefs = ReplacementChefPanel::Instance();
        // The bubble decides which way the panel opens, so it is read before
        // ShowChefTrialTips(false) takes it away. Opening the offer also uses it up: the time is
        // stored and the cool-down starts again from the table.
        if (ChefTrialTipsShown()) {
            if (chefs) chefs->InitReplacementChef(0, true);
            ShowChefTrialTips(false);
            PlayerInfo::Instance().LastShowChefTrialTimeDate = engine::app().DeviceNow();
            GameManager& game = GameManager::Instance();
            // The table holds the cool-down as text. atoi gives 0 for text that does not begin
            // with a number, so an empty entry means a cool-down of 0.
            // CheckCanDownChefTrialShowTime runs only after both the date and this value are new.
            game.ChefTrialShow_CDTimer = std::atoi(GameData::Instance().GetGlableDateValue("ChefTrial_CD").c_str());
            game.CheckCanDownChefTrialShowTime();
        } else if (chefs) {
            chefs->InitReplacementChef(0, false);
        }
    });
    wire(achievement, [] {
        GameManager::Instance().IsAchievementPanel = true;
        if (AchievementPanel* list = AchievementPanel::Instance()) list->InitPanel();
    });
    wire(gameSetting, [] {
        if (GameSettingPanel* settings = GameSettingPanel::Instance()) settings->InitSettingPanel();
    });
    wire(
        Btn_Signin,
        [] {
            // Without a working web clock the sign-in panel is not opened at all; the player gets
            // a dialog instead. The cooking sprint button below follows the same rule.
            if (!NetWorkTime::Instance().CheckWork()) {
                if (MenuUIManager* menu = MenuUIManager::Instance())
                    menu->ShowDialog(DialogType::TYPEONE, Language(NoWebClockText));
                return;
            }
            if (DaliyRewardPanel* signin = DaliyRewardPanel::Instance()) signin->ShowPanel();
        },
        false);
    wire(btn_CookingSprint, [] {
        if (!NetWorkTime::Instance().CheckWork()) {
            if (MenuUIManager* menu = MenuUIManager::Instance())
                menu->ShowDialog(DialogType::TYPEONE, Language(NoWebClockText));
            return;
        }
        if (CookingSprintPanel* sprint = CookingSprintPanel::Instance()) sprint->InitPanel();
    });
    wire(btn_Holiday_, [this] { OnHolidayClick(); });
    wire(piggyBank, [] {
        if (PiggyPanel* piggy = PiggyPanel::Instance()) piggy->Show(false);
    });
    wire(beginnersPackage, [] {
        NimSDK::Instance().FireBaseEvent("NovaPackage_open", "");
        if (BeginnerPackagePanel* pack = BeginnerPackagePanel::Instance()) pack->InitBeginnerPackage();
    });
    wire(btnFirstPurch, [] {
        NimSDK::Instance().FireBaseEvent("NovicePackage_open", "");
        if (FirstPurchPanel* gift = FirstPurchPanel::Instance()) gift->Show();
    });
    wire(btnActivityShop, [this] {
        PlayerInfo& player = PlayerInfo::Instance();
        // The first tap ever leads to the invitation instead of the event selection. The flag is
        // cleared before the panel is looked up, so the invitation gets one chance; if its panel
        // is missing, the tap falls through to the selection.
        if (player.FirstEnterChallenge) {
            player.FirstEnterChallenge = false;
            if (FirstEnterChallengePanel* invitation = FirstEnterChallengePanel::Instance()) {
                invitation->Show(false);
                return;
            }
        }
        ShowActivityShop(true, false);
    });
    wire(btnGrowthFund, [] {
        NimSDK::Instance().FireBaseEvent("Fund_Open", "");
        if (GrowthFundPanel* fund = GrowthFundPanel::Instance()) fund->Show();
    });
    wire(btnGameStore, [this] {
        // The page follows the badges the player sees on the button: with the free-gem or
        // free-lottery badge showing, the store opens on its gem page, otherwise on the packages.
        // ChangeStoreIcon must therefore have set the badges by the time of the tap.
        const bool free = IsShown(freeDiamond) || IsShown(freeLottery);
        if (GameStorePanel* store = GameStorePanel::Instance())
            store->InitShopPanel(free ? ShopType::Gem : ShopType::Package, false, false);
    });
    wire(btnMenuVip, [] {
        if (GameStorePanel* store = GameStorePanel::Instance()) store->InitShopPanel(ShopType::Gem, false, false);
    });
}

void MainMenuPanel::OnHolidayClick() {
    if (MenuUIManager* menu = MenuUIManager::Instance()) EnterHoliday(menu->GetNode());
}

bool MainMenuPanel::EnterHoliday(engine::Node& toastOver) {
    // Both the web clock and a holiday it has confirmed are needed before the holiday's scene can start.
    std::string refusal;
    // The clock is tested first, so when both are missing the player is told about the clock, and
    // CurrentHolidayData is not even read.
    if (!NetWorkTime::Instance().CheckWork())
        refusal = Language(NoWebClockText);
    else if (!HolidayManager::Instance().CurrentHolidayData)
        refusal = Language(NoHolidayText);
    if (!refusal.empty()) {
        TipsSystem::ShowTips(toastOver, refusal, HolidayTipLineSize);
        return false;
    }
    // Set before the load starts, so the flag is already in place for whatever runs in the
    // holiday's scene. A refused entry returns above and leaves it untouched.
    GameManager::Instance().IsMapEnterHoliday = true;
    SceneName::LoadGame(HolidayScene);
    return true;
}

// The language is polled rather than announced: a change made in the settings panel is noticed on
// the bar's next frame. While nothing changes, a frame costs one comparison.
void MainMenuPanel::OnFrame(float) {
    const LanguageType now = GameManager::Instance().languageType();
    if (now == languageType) return;
    ChangeLanguage();
    languageType = now;
}

void MainMenuPanel::ChangeLanguage() {
    // The range "2~6" is added here and is not part of the translated text, so it reads the same
    // in every language.
    if (engine::Node* badge = freeDiamond.Get())
        if (engine::Text* text = Tools::Find<engine::Text>(badge, "Text"))
            text->SetText(Language(FreeGemsText) + " 2~6");
    ChangeNoviceState();
}

// --- the edge groups

void MainMenuPanel::RecheckHold() {
    // Outside the menu scene there is no bar and the call does nothing, so panels may call it
    // without checking where they are.
    if (MainMenuPanel* bar = Instance()) bar->CheckHoldPanel();
}

void MainMenuPanel::CheckHoldPanel() {
    // Offsets are taken from where a group stands, so a second slide begun halfway would leave the
    // groups displaced for good. For example, a pop-up that closes 0.1 s into the slide out only
    // sets the flag; at 0.3 s OnSlideDone checks again and starts the slide in.
    if (isAnim) {
        // Answered when the slide ends, so a pop-up that closed meanwhile still brings the groups back.
        recheckHold_ = true;
        return;
    }
    const MenuUIManager* menu = MenuUIManager::Instance();
    // No menu counts as no open pop-up, so groups that are out come back.
    const bool open = menu && menu->CheckAnimPanel();
    // The state changes before the movement starts, so during a slide isOnPanelHide names where
    // the groups are going. When it already matches the pop-ups, neither branch runs; sliding
    // twice the same way would push the groups further out each time.
    if (open && isOnPanelHide == HoldIsOn::Shrinkage) {
        isAnim = true;
        isOnPanelHide = HoldIsOn::Expansion;
        // A null tween means that nothing will report the end, so the slide is ended here.
        // Otherwise isAnim would stay true and every later check would only be put off.
        if (!ChangeHoldPanel(false)) OnSlideDone();
    } else if (!open && isOnPanelHide == HoldIsOn::Expansion) {
        isAnim = true;
        isOnPanelHide = HoldIsOn::Shrinkage;
        if (!ChangeHoldPanel(true)) OnSlideDone();
    }
}

// isAnim is cleared first, or the repeated check would put itself off again. The request is
// cleared before that check too, so one request gives one repeat, even when the check ends its
// slide at once and comes back here.
void MainMenuPanel::OnSlideDone() {
    isAnim = false;
    if (!recheckHold_) return;
    recheckHold_ = false;
    CheckHoldPanel();
}

// Going out and coming in use the same offsets with opposite signs, so a pair of calls brings each
// group back to where it began. Callers must alternate the two directions and let one slide finish
// before the next; CheckHoldPanel sees to both.
engine::Tween* MainMenuPanel::ChangeHoldPanel(bool isShow) {
    const engine::Node& bar = GetNode();
    const float sign = isShow ? 1.0f : -1.0f;
    auto slide = [&](engine::Node* group, engine::vec2 offset) -> engine::Tween* {
        if (!group) return nullptr;
        const engine::vec3 local = group->LocalPosition();
        // The offset is added in the bar's own coordinates and the sum turned into a world
        // position, which is what MoveTo is given. This relies on the groups being direct children
        // of the bar. A left group 200 wide at local x -400 goes out to -600 and comes back to
        // -400. The depth is kept.
        const engine::vec2 world = bar.TransformPoint(engine::vec2(local.x, local.y) + offset);
        engine::Tween& tween = AnimTween::MoveTo(*group, engine::vec3(world, group->Position().z), SlideSeconds);
        tween.SetEase(isShow ? engine::Ease::InOutBack : engine::Ease::InCubic).SetOwner(*this);
        return &tween;
    };
    engine::Node* left = mLeftPanel.Get();
    engine::Node* right = mRightPanel.Get();
    engine::Node* bottomRight = mBottomRightPanel.Get();
    engine::Node* bottomLeft = mBottomLeftPanel.Get();
    if (left) slide(left, {sign * left->Size().x, 0});
    // Called for both directions, so the daily task's info does not stay open while its group
    // moves.
    if (DailyTask* daily = GetDailyTask()) daily->HideInfo();
    // This group travels twice its width, away from the left group: a width of 150 moves it 300 to
    // the right on the way out, and 300 back.
    if (right) slide(right, {-sign * 2 * right->Size().x, 0});
    if (bottomRight) slide(bottomRight, {0, sign * bottomRight->Size().y});
    engine::Tween* last = bottomLeft ? slide(bottomLeft, {0, sign * bottomLeft->Size().y}) : nullptr;
    if (last) last->OnComplete([this] { OnSlideDone(); });
    return last;
}

// --- the rest

void MainMenuPanel::ShowActivityShop(bool triggerstatistics, bool shopFinshEnter) {
    // The flags are passed as parameters, not captured. A coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, which is gone before the routine
    // resumes on the next frame.
    StartRoutine([](bool statistics, bool finished) -> engine::Routine {
        co_await engine::NextFrame{};
        // Looked up only after the wait, so a call from OnCreate does not need the panel to exist
        // yet, and one that has gone in the meantime is simply skipped.
        if (ActivityShopPanel* events = ActivityShopPanel::Instance()) events->InitActivityShop(statistics, finished);
    }(triggerstatistics, shopFinshEnter));
}

void MainMenuPanel::ShowHoliday(bool show) {
    engine::Button* button = btn_Holiday_.Get();
    if (!button) return;
    button->GetNode().SetActive(show);
    if (!show) return;
    if (engine::Rig* icon = anim_Holiday.Get()) {
        PlayClipOrIdle(icon, "animation", true);
        return;
    }
    // A drawn icon breathes instead, once.
    engine::Node* icon = button->GetNode().Find("Icon");
    // holidayBreath_ is the guard: while it holds a tween, another ShowHoliday(true) does not lay
    // a second one over the same icon. The icon owns the tween, not the bar.
    if (icon && !holidayBreath_.Get()) holidayBreath_ = AnimTween::Breathe(*icon).SetOwner(*icon);
}

}  // namespace ladle
