/*
 * Runs the menu scene's UI root: a start chain, two watches run each frame, and the tests and
 * lookups that panels and the tutorial ask for. OnCreate raises the input mask and sets the icons;
 * OnStart then calls GameStart or leaves that to the consent panel, and the routine begun there
 * leads through the celebration to GameMenuStart, unless the player comes back from the holiday.
 * Most answers are read from the live scene tree: a child's position tells a layer from a panel,
 * its active flag tells open from closed, and an icon's visibility stands for its unlock. Icon
 * tests are therefore only as fresh as the last UnlockMainIcon, and renaming or moving a node
 * changes results here.
 */
#include "menu/MenuUIManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "event_screens/ActivityShopPanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/Layers.h"
#include "foundation/widgets/Popup.h"
#include "foundation/widgets/RewardPopup.h"
#include "menu/DaliyRewardPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/Map.h"
#include "menu/MenuPanels.h"
#include "menu/MessageDialog.h"
#include "menu/PrivacyPolicyPanel.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/RemoteConfigKeys.h"
#include "restaurant_info/ChefAndDaliyChangePanel.h"
#include "restaurant_info/FoodPanelControl.h"
#include "restaurant_info/FoodPanelItemControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "store/FirstPurchPanel.h"
#include "store/GameStorePanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace ladle {

namespace {

// Compared with node names to leave the mask out of the open-panel tests, so it must equal the
// mask node's name in the scene.
constexpr const char* MaskName = "GameMaskPanel";
constexpr const char* TestPanelName = "TestPanel";  // the developer test panel of debug mode

/// A panel popping down is no longer open: the mask handed to it would be left on top once it is gone.
bool Leaving(const engine::Node& panel) {
    // A panel that carries a Popup is judged by it alone; RewardPopup is looked at only without
    // one. A panel with neither never counts as leaving and stays open until its node is inactive.
    if (const Popup* popup = panel.Get<Popup>()) return popup->IsClosing();
    if (const RewardPopup* reward = panel.Get<RewardPopup>()) return reward->IsClosing();
    return false;
}

// These paths are looked up from the menu's root and must match the scene's node names; a path
// that finds nothing simply reads as not shown.
constexpr const char* MapBgPath = "Map/Viewport/Content/MapBg";
constexpr const char* DailyTaskInfoPath = "MainMenuPanel/TopRightContainer/DailyTask/DailyTask_Info";
// The opened restaurant's number fills the placeholder: 4 gives House_4_User.
constexpr const char* HouseUserEvent = "House_{0}_User";
constexpr const char* GrowthFundGuideEvent = "Guide_user";
constexpr const char* FreeCoinsSwitch = RemoteKey::FreeCoins;
constexpr int FreeGemVideoAd = 3;
constexpr int ContinueChallengeText = 11017;
constexpr int ContinueChallengeDialog = 3;

// The icons of the menu bar that the unlock tests look at, under the menu's root.
constexpr const char* FirstPurchIcon = "MainMenuPanel/LeftContainer/FirstPurch";
constexpr const char* StoreIcon = "MainMenuPanel/BottomRightContainer/btnGameStore";
constexpr const char* SigninIcon = "MainMenuPanel/TopRightContainer/Btn_Signin";
constexpr const char* ActivityShopIcon = "MainMenuPanel/BottomLeftContainer/ActivityShop";
constexpr const char* GrowthFundIcon = "MainMenuPanel/BottomLeftContainer/GrowthFund";
constexpr const char* GrowthFundHint = "MainMenuPanel/BottomLeftContainer/GrowthFund/Hint";
constexpr const char* FreeCoinsIcon = "MainMenuPanel/TopContainer/GameCoin/BtnPlus";
constexpr const char* CookingSprintIcon = "MainMenuPanel/TopRightContainer/CookingSprint";
constexpr const char* PiggyBankIcon = "MainMenuPanel/LeftContainer/PiggyBank";

bool IsActiveNode(const engine::Node* node) {
    // The node's own flag is read, not the one that includes its parents, so an unlocked icon
    // still counts as shown while the container around it is hidden.
    return node && node->ActiveSelf();
}

/// The menu's tutorial rectangles: an object path under the menu's root. Targets that the restaurant info panel
/// answers itself (an upgrade row, the open list's upgrade button, a level button, the hinted tab) have no path
/// here; the store's tabs resolve to none until the store is in the menu.
struct GuideTarget {
    int id;
    const char* path;  ///< null: the panel that holds it is not in the menu yet
};
// Searched from the top by PathOf, so the ids need no order or gaps filled, but the first entry of
// a repeated id wins. The entries with a null path are the ids GetUIMapTarget answers before it
// looks here.
constexpr GuideTarget GuideTargets[] = {
    {503, "ShopInfoPanel/TypeListPanel/btnShopLevel"},
    {504, "ShopInfoPanel/TypeListPanel/btnShopFood"},
    {505, "ShopInfoPanel/TypeListPanel/btnShopItem"},
    {506, nullptr},  // the upgrade row of group 28, asked of the restaurant info panel
    {507, nullptr},  // the same of group 29
    {508, nullptr},  // the upgrade button of the open upgrade list
    {510, nullptr},  // the level button of level 7, asked of the restaurant info panel
    {521, "Map/Viewport/Content/MapBg/Shop1"},
    {522, "Map/Viewport/Content/MapBg/Shop2"},
    {530, "ShopInfoPanel/LVPanel/LevelInfo/Begin"},
    {531, "ShopInfoPanel/LVPanel/LevelInfo/ItemPanel/Thermostat"},
    {532, "ShopInfoPanel/LVPanel/LevelInfo/ItemPanel/DoubleIntegral"},
    {533, "ShopInfoPanel/LVPanel/LevelInfo/ItemPanel/FastCooker"},
    {534, "ShopInfoPanel/LVPanel/LevelInfo/ItemPanel/AutomaticService"},
    {535, "MainMenuPanel/LeftContainer/PiggyBank"},
    {536, "PiggyPanel/Background/GetBtn"},
    {537, StoreIcon},
    {538, "MainMenuPanel/TopRightContainer/DailyTask"},
    {539, "MainMenuPanel/TopContainer/ReplacementChef"},
    {540, "MainMenuPanel/BottomLeftContainer/ActivityShop"},
    {541, "MainMenuPanel/LeftContainer/FirstPurch"},
    {542, "GameStorePanel/SwitchButton/Normal/BtnGem/BtnGemNormal"},
    {543, "MainMenuPanel/LeftContainer/BeginnersPackage"},
    {544, "MainMenuPanel/BottomLeftContainer/GrowthFund"},
    {545, "GameStorePanel/SwitchButton/Normal/BtnPackage/BtnPackageNormal"},
    {547, SigninIcon},
    {548, nullptr},  // the upgrade tab that carries the info panel's upgrade hint, asked of that panel
    {600, "ShopInfoPanel/LVPanel/LevelView/Viewport/Content/GiftBox"},
    {601, "RewardPanel/Background/Canvas/ButtonGroup/GetRewardOne"},
    {602, "ShopInfoPanel/Close"},
};

/// The menu's tutorial circles: the world position of an object under the menu's root.
constexpr GuideTarget GuidePoints[] = {
    {501, "MainMenuPanel/TopContainer/GameLove/NormalIcon"},
    {502, "MainMenuPanel/TopContainer/GameLove/Num"},
    {546, "DaliyRewardPanel/DayReward/Day_Contain"},
    {603, "ReplacementChefPanel/ChefPanel/ChefSkill"},
    {604, "ReplacementChefPanel/GuidePoint"},
};

const char* PathOf(std::span<const GuideTarget> table, int id) {
    for (const GuideTarget& t : table)
        if (t.id == id) return t.path;
    // An id that is not listed gives the same null as an entry without a path, so callers need one
    // test for both.
    return nullptr;
}

}  // namespace

MenuUIManager* MenuUIManager::Instance() {
    // The scene is searched only while the reference is empty. A search that finds nothing stores
    // null again, so the next call repeats it.
    if (MenuUIManager* cached = _instance.Get()) return cached;
    MenuUIManager* found = engine::app().Scenes().Current().FindOfType<MenuUIManager>(true);
    _instance = found;
    return found;
}

void LogMissingMenuPanel(const MenuPanelPath& at) {
    // A path entry may bring its own wording for the log, which then replaces the general message.
    if (!at.missing.empty()) {
        engine::Log::Error("{}", at.missing);
        return;
    }
    // Only the last part of the path is logged: "A/B/C" is reported as C, and a path without a
    // slash is reported whole.
    const size_t slash = at.path.rfind('/');
    engine::Log::Error("Get Panel Instance Is Null: {}",
                       slash == std::string_view::npos ? at.path : at.path.substr(slash + 1));
}

bool MenuUIManager::ConditionReached(std::string_view condition) {
    const std::optional<Condition> c = ParseCondition(condition);
    // Text that does not parse counts as not reached, so a broken table cell keeps its feature
    // locked.
    if (!c) return false;
    const PlayerInfo& player = PlayerInfo::Instance();
    // All three parts must hold. For "3,5,2" the player needs restaurant 3 opened, level 5 opened
    // in it and 2 orders finished in that level. Progress in a later restaurant does not replace
    // the level and orders of restaurant 3.
    return GameManager::Instance().OpenedShop() >= c->shop && player.GetOpenedLv(c->shop) >= c->level &&
           player.GetFinishOrde(c->shop, c->level) >= c->orde;
}

// --- the menu start

void MenuUIManager::OnCreate() {
    // Known at once: the scene may still be loading behind the loading screen, and the panels ask for it.
    _instance = *this;
    // The map and the bar lie under every panel.
    for (int i = 0; i < FirstPanelIndex && i < GetNode().ChildCount(); ++i)
        Layers::Put(GetNode().Child(i), Layer::Scene);
    // Nothing can be touched until the start chain has shown what it shows.
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->ShowMaskClick();
    mapImg = Tools::Find<engine::Image>(&GetNode(), MapBgPath);
    // Decides the icons before any pop-up of the start chain asks for them, since several unlock
    // tests read the icons' visibility.
    UnlockMainIcon();
    // Parsed into a local first because from_chars writes the number even when text follows it:
    // "15s" puts 15 here but fails the end test, so delayTime keeps its default of 10. Empty text
    // fails through the error code.
    int setting = DefaultDelayTime;
    const std::string value = GameData::Instance().GetGlableDateValue(DelayTimeSetting);
    if (const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), setting);
        ec == std::errc() && end == value.data() + value.size())
        delayTime = setting;
    // Kept as a reference because DailyTaskInfoOpen reads the card every frame.
    dailyTaskInfo = GetNode().Find(DailyTaskInfoPath);
    // Runs after the unlock rows, so a set IsGetFirst has the last word in OnCreate.
    if (PlayerInfo::Instance().IsGetFirst) SetShown(FirstPurchIcon, false);
}

void MenuUIManager::OnStart() {
    // The bar hides its free-coins button as it is made, which may come after the icon unlocking: the remote
    // switch has the last word.
    SetShown(FreeCoinsIcon, NimSDK::Instance().TrygetConfigValue(FreeCoinsSwitch) == "true");
    // The consent gate: until the player agrees on Android, the rest of the start waits for the agree button.
    if (PlayerInfo::Instance().IsAgreenPrivacyPolicy || NimSDK::Instance().platformType == PlatformType::iOS) {
        GameStart();
        return;
    }
    if (PrivacyPolicyPanel* privacy = PrivacyPolicyPanel::Instance()) privacy->Show(false);
}

void MenuUIManager::GameStart() {
    // The holiday look is applied before the start routine begins, so the celebration and pop-ups
    // open over the right map.
    ChangeMapBgByHoliday();
    PlayerInfo::Instance().SetGuideFireBaseEvent(fmt::format(HouseUserEvent, GameManager::Instance().OpenedShop()));
    GameManager::Instance().CheckCanDownChefTrialShowTime();
    StartRoutine(_gameStart());
}

engine::Routine MenuUIManager::_gameStart() {
    GameManager& game = GameManager::Instance();
    game.IsEnterMap = true;
    // The flag is cleared before the names are queued, so later menu loads skip this. The queue is
    // filled here, ahead of GameMenuStart, which opens the first pop-up.
    if (game.IsFirstEnterGame) {
        game.IsFirstEnterGame = false;
        AddFirstEntryPopViews();
    }
    co_await engine::EndOfFrame{};

    // This branch never reaches GameMenuStart, so it takes the start mask down itself; without
    // that the menu would stay blocked.
    if (game.IsHolidayEnterMap) {
        // Back from the holiday: no celebration and no pop-ups, only fresh counters.
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
            bar->ChangePlayerCoin();
            bar->ChangePlayerGem();
        }
        if (ChefAndDaliyChangePanel* toast = ChefAndDaliyChangePanel::InMenu()) toast->SetData();
        FreshGameGoldIcon_Anima(2);
    } else {
        // The callback is handed over, not awaited: the lines below go on while the celebration
        // may still be playing.
        OnShopReward([this] { GameMenuStart(); });
    }
    // Cleared after the branch has read it, so one return from the holiday affects one menu load.
    game.IsHolidayEnterMap = false;
    // Copy: an answer may change the list while it is walked.
    const std::vector<std::string> codes = PlayerInfo::Instance().GetGameCodeList();
    for (const std::string& code : codes)
        NimSDK::Instance().QueryGameCode(code);
}

// --- each frame

void MenuUIManager::OnFrame(float dt) {
    // Both calls see the same back press: the idle timer takes it as a touch and restarts, then
    // the exit prompt is considered.
    CheckNotOperation(dt);
    MobilePhoneEscClick();
}

bool MenuUIManager::DailyTaskInfoOpen() const {
    const engine::Node* card = dailyTaskInfo.Get();
    // The card can be folded by scaling it to 0 in x while its node stays active, so the active
    // flag alone would report a folded card as open.
    return card && card->ActiveInHierarchy() && card->LocalScale().x != 0;
}

void MenuUIManager::CheckNotOperation(float dt) {
    const engine::EventSystem& input = engine::app().Events();
    // A true CheckPanelHide means that a panel is open. A held pointer clears the count in every
    // frame, so the waiting time starts at the release, not at the press.
    if (CheckPanelHide(std::string_view(MaskName)) || input.PointerHeld() || input.BackPressed() ||
        GuideManager::Instance().CheckGuideNode() || DailyTaskInfoOpen()) {
        delyTimer = 0;
        isCheckAch = false;
        return;
    }
    // Two marks share this timer. With the defaults the achievement hint is tried after 1 second;
    // if one is shown the count restarts and the restaurant opens about 11 seconds after the last
    // touch, otherwise after 10.
    delyTimer += dt;
    if (delyTimer >= static_cast<float>(checkAchievement) && !isCheckAch) {
        // Set before asking, and cleared only by a touch or an open panel, so the hint is tried
        // once per idle stretch even though the timer may restart.
        isCheckAch = true;
        if (TaskManager::Instance().HintFinishAchievement()) delyTimer = 0;
    }
    if (delyTimer >= static_cast<float>(delayTime)) {
        GameManager& game = GameManager::Instance();
        // The restaurant is capped at the last one developed: with 6 opened and 5 developed,
        // number 5 opens.
        if (Map* map = Map::Instance()) map->OnGameShopClick(std::min(game.OpenedShop(), game.DevelopedShops()), true);
        // Restarted even when there is no map, so the next attempt comes after a full delay and
        // not in the next frame.
        delyTimer = 0;
    }
}

void MenuUIManager::MobilePhoneEscClick() {
    if (!engine::app().Events().BackPressed()) return;
    // The same blockers as for the idle timer: while one of them is up, the press belongs to it
    // and must not bring up the exit prompt.
    if (CheckPanelHide(std::string_view(MaskName)) || GuideManager::Instance().CheckGuideNode() || DailyTaskInfoOpen())
        return;
    NimSDK::Instance().MobilePhoneEsc();
}

bool MenuUIManager::BackKeyFor(const engine::Node& panel) {
    GameManager& game = GameManager::Instance();
    // Tested before any scene lookup, because panels can ask this every frame and most frames have
    // no press.
    if (!engine::app().Events().BackPressed()) return false;
    MenuUIManager* menu = game.CheckMainScene() ? Instance() : nullptr;
    if (!menu) return game.CheckGameRevert();
    // The dialog goes last when it opens and the panels keep their scene order, so above is later.
    if (!menu->BackKeyReaches(panel)) return false;
    return game.CheckGameRevert();
}

bool MenuUIManager::BackKeyReaches(const engine::Node& panel) {
    // Climbs from a part of a panel to the root's direct child, as only those share one sibling
    // order. A node outside the root ends at null and is never held back here.
    const engine::Node* own = &panel;
    while (own && own->Parent() != &GetNode())
        own = own->Parent();
    const engine::Node* top = own ? TopOpenPanel() : nullptr;
    // With the asking panel at position 5 and the top one at 7 the key is refused; the panel at 7
    // itself gets it. A null own leaves top null as well, so own is not read then.
    return !top || top->SiblingIndex() <= own->SiblingIndex();
}

// --- panel state

bool MenuUIManager::CheckPanelHide(std::string_view maskPanel) const {
    // True means some panel is open, which is the opposite sense of the overload that takes a
    // node. It has no exception for the toast, so an active toast also counts as a panel here.
    const engine::Node& root = GetNode();
    for (int i = FirstPanelIndex; i < root.ChildCount(); ++i) {
        const engine::Node& child = root.Child(i);
        if (child.ActiveSelf() && child.Name() != maskPanel) return true;
    }
    return false;
}

bool MenuUIManager::CheckPanelHide(const engine::Node* except) const {
    if (!except) return false;
    // Looks through every root of the scene, since the test panel need not lie under the menu's
    // root, and comes before the panel scan so that it overrides any open panel.
    for (const auto& root : engine::app().Scenes().Current().Roots())
        if (root->Name() == TestPanelName || root->FindDeep(TestPanelName)) return true;
    const engine::Node& root = GetNode();
    for (int i = FirstPanelIndex; i < root.ChildCount(); ++i) {
        const engine::Node& child = root.Child(i);
        // The excepted panel is matched by identity, the mask and the toast by name.
        if (child.ActiveSelf() && child.Name() != MaskName && &child != except &&
            child.Name() != MenuPanels::ChefAndDaliyChangePanel.path)
            return false;
    }
    return true;
}

engine::Node* MenuUIManager::TopOpenPanel(const engine::Node* except) {
    engine::Node& root = GetNode();
    // Goes from the last child down because later siblings lie above earlier ones, so the first
    // match is the top one.
    for (int i = root.ChildCount() - 1; i >= FirstPanelIndex; --i) {
        engine::Node& child = root.Child(i);
        // Skipping a panel that is popping down lets the one beneath it take the mask and the back
        // key during the closing animation.
        if (&child == except || !child.ActiveSelf() || Leaving(child)) continue;
        // An open panel whose name is not in the watched list is passed over, and the search goes
        // on below it.
        for (const char* name : GameManager::panelActiveNames)
            if (child.Name() == name) return &child;
    }
    return nullptr;
}

bool MenuUIManager::CheckAnimPanel() const {
    for (const char* name : GameManager::panelActiveNames) {
        const engine::Node* panel = GetNode().Find(name);
        if (!panel) {
            if (GameManager::Instance().IsDebug) engine::Log::Debug("Not Find UI Panel:{}", name);
            continue;
        }
        // Unlike TopOpenPanel, this also counts a panel that is still popping down.
        if (panel->ActiveSelf()) return true;
    }
    return false;
}

// --- unlocks

bool MenuUIManager::Shown(std::string_view path) const {
    return IsActiveNode(GetNode().Find(path));
}

void MenuUIManager::SetShown(std::string_view path, bool shown) {
    // A path that is not in the scene is ignored, so a table row may name an icon the menu does
    // not have.
    if (engine::Node* icon = GetNode().Find(path)) icon->SetActive(shown);
}

// Can be called again whenever progress changes: icon visibility is worked out afresh, while the
// one-time steps are guarded by flags kept in PlayerInfo. The steps after the loop depend on the
// visibility it has just set.
void MenuUIManager::UnlockMainIcon() {
    PlayerInfo& player = PlayerInfo::Instance();
    for (const OpeniconData* entry : GameData::Instance().GetOpeniconDatas()) {
        const OpeniconData& row = *entry;
        // Skips the row instead of ending the loop, so the table need not be sorted by id.
        if (row.id > LastIconRow) continue;
        if (row.control.empty()) {
            engine::Log::Error("Field is null,Canvas is hidden!");
            continue;
        }
        const bool reached = ConditionReached(row.condition);
        const std::string& path = row.control;
        // Once the state has left -1, later calls do not restart the offer window.
        if (path.find("BeginnersPackage") != std::string::npos && player.NoviceState == -1 && reached) {
            player.NoviceShow = engine::app().DeviceNow();  // the offer window starts now
            player.NoviceState = 0;
            GameManager::Instance().CheckNoviceTime();
        }
        bool shown = reached;
        // This icon needs a second test: its row may be reached while the gift has been taken, and
        // then it must stay hidden.
        if (path.find("FirstPurch") != std::string::npos) shown = reached && !player.IsGetFirst;
        SetShown(path, shown);
        if (!reached) continue;
        if (path.find("DailyTask") != std::string::npos && !player.CheckDailyStarting) player.CheckDailyStarting = true;
        if (path == PiggyBankIcon && !player.CheckPiggyStarting) {
            // The start time is recorded together with the flag, so later unlock passes leave the
            // running time alone.
            player.PiggyHasTime = engine::app().DeviceNow();
            player.CheckPiggyStarting = true;
            if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangePiggyHasGem();
        }
    }
    // Must follow the loop, as it gives up at once while the fund's icon is hidden.
    RefreshGrowthFundHint();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
        bar->ChangeNoviceState();
        bar->RefreshFirstPurchBtnShow();
    }
    // The flag is set with the event, so the event is sent on the first unlock and not on each
    // pass.
    if (Shown(GrowthFundIcon) && !player.GrowthFundOpen) {
        player.GrowthFundOpen = true;
        NimSDK::Instance().FireBaseAdsEvent(GrowthFundGuideEvent, true);
    }
    // Comes after the rows and overrides any that names this button. Only the exact text "true"
    // shows it; a missing or different value hides it.
    SetShown(FreeCoinsIcon, NimSDK::Instance().TrygetConfigValue(FreeCoinsSwitch) == "true");
    GameManager& game = GameManager::Instance();
    // Data is requested only with the icon shown, network time working and none held yet, so
    // repeated passes do not fetch it again.
    if (Shown(CookingSprintIcon) && NetWorkTime::Instance().CheckWork() && !game.CurSprintData)
        game.GetCurrentSprintData();
}

bool MenuUIManager::CheckUnlockIcon(int unlockType, std::string_view targetArg) const {
    // Opens every type, even one the switch below does not know.
    if (GameManager::Instance().UnlockAllActivity) return true;
    switch (unlockType) {
        case -1:
            return true;
        case 1:
            return ConditionReached(targetArg);
        case 2:
            // The icon disappears once the gift is taken, so the flag keeps this unlock from being
            // lost along with it.
            return Shown(FirstPurchIcon) || PlayerInfo::Instance().IsGetFirst;
        case 3:
            return Shown(StoreIcon);
        case 4:
            return Shown(SigninIcon);
        default:
            return false;
    }
}

bool MenuUIManager::CheckGetUnlock(int sourceId) const {
    // These ids must match the cases of ShowGetUnlock: a new source needs an entry in both, or its
    // way is either never open or opens nothing.
    switch (sourceId) {
        case 13:
            return Shown(SigninIcon);
        case 31:
        case 34:
        case 35:
            return Shown(StoreIcon);
        case 32:
            return Shown(ActivityShopIcon);
        case 33:
            // Has no IsGetFirst alternative, unlike CheckUnlockIcon: with the gift taken the icon
            // is hidden and this way is closed.
            return Shown(FirstPurchIcon);
        default:
            return false;
    }
}

void MenuUIManager::ShowGetUnlock(int sourceId) {
    // Does not test the unlock itself, so callers should ask CheckGetUnlock first. If the panel is
    // not in the menu, nothing happens.
    switch (sourceId) {
        case 13:
            if (DaliyRewardPanel* signin = DaliyRewardPanel::Instance()) signin->ShowPanel();
            break;
        case 31:
        case 35:
            if (GameStorePanel* store = GameStorePanel::Instance())
                store->InitShopPanel(ShopType::Package, false, false);
            break;
        case 34:
            if (GameStorePanel* store = GameStorePanel::Instance()) store->InitShopPanel(ShopType::Gem, false, false);
            break;
        case 32:
            if (ActivityShopPanel* events = ActivityShopPanel::Instance()) events->InitActivityShop(true, false);
            break;
        case 33:
            if (FirstPurchPanel* gift = FirstPurchPanel::Instance()) gift->Show();
            break;
        default:
            break;
    }
}

void MenuUIManager::RefreshGrowthFundHint() {
    if (!Shown(GrowthFundIcon)) return;
    // Hidden first so that each way out below leaves the badge right. One waiting step is enough:
    // with steps 1 and 2 reached and 1 collected, step 2 shows it.
    SetShown(GrowthFundHint, false);
    const PlayerInfo& player = PlayerInfo::Instance();
    if (!player.IsBuyFund) return;
    for (const FundData* row : GameData::Instance().GetFundDatas()) {
        if (ConditionReached(row->condition) && !player.GetFundGet(row->id)) {
            SetShown(GrowthFundHint, true);
            return;
        }
    }
}

bool MenuUIManager::CheckFreeGemVideo() const {
    const AdData* row = GameData::Instance().GetAdDataBy(FreeGemVideoAd);
    const std::optional<Condition> c = row ? ParseCondition(row->condition) : std::nullopt;
    // A missing row and an unreadable condition both end here as locked.
    if (!c) return false;
    const PlayerInfo& player = PlayerInfo::Instance();
    // Tests level and orders only. Unlike ConditionReached, it does not compare the opened
    // restaurant.
    return player.GetOpenedLv(c->shop) >= c->level && player.GetFinishOrde(c->shop, c->level) >= c->orde;
}

// --- tutorial targets

engine::Node* MenuUIManager::GetUIMapTarget(int guideMapId) {
    // These targets depend on what the restaurant info panel currently shows, so a fixed path
    // cannot name them. Every other id falls through to the table.
    constexpr int RoasterRow = 506, BreadBoxRow = 507, UpgradeButton = 508, LevelSevenButton = 510,
                  HintedUpgradeTab = 548, LevelSeven = 7, RoasterGroup = 28, BreadBoxGroup = 29;
    switch (guideMapId) {
        case RoasterRow:
        case BreadBoxRow:
        case UpgradeButton:
        case LevelSevenButton:
        case HintedUpgradeTab: {
            ShopInfoPanel* info = Tools::Find<ShopInfoPanel>(&GetNode(), "ShopInfoPanel");
            if (!info) return nullptr;
            if (guideMapId == LevelSevenButton) return info->GetLevenTarget(LevelSeven);
            if (guideMapId == HintedUpgradeTab) return info->HintedUpgradeTab();
            // An upgrade group is listed on the tab of its type, so both lists are asked; the open one first.
            FoodPanelControl* lists[2] = {info->foodPanelCtrl.Get(), info->itemPanelCtrl.Get()};
            // Puts the open list first. When neither is open, the order stays dishes, then
            // machines.
            if (lists[1] && lists[1]->GetNode().ActiveInHierarchy()) std::swap(lists[0], lists[1]);
            if (guideMapId == UpgradeButton) {
                // The button is taken only from a list on screen; with both lists hidden the
                // answer is null rather than a button the player cannot see.
                FoodPanelControl* open = lists[0] && lists[0]->GetNode().ActiveInHierarchy() ? lists[0] : nullptr;
                return open ? open->GetNode().Find("Upgrade") : nullptr;
            }
            const int group = guideMapId == RoasterRow ? RoasterGroup : BreadBoxGroup;
            // A null list is skipped and the first list that has the group wins, even if it is the
            // hidden one.
            for (FoodPanelControl* list : lists)
                if (FoodPanelItemControl* row = list ? list->GetFoolPalelItem(group) : nullptr) return &row->GetNode();
            return nullptr;
        }
        default:
            break;
    }
    const char* path = PathOf(GuideTargets, guideMapId);
    return path ? GetNode().Find(path) : nullptr;
}

engine::vec3 MenuUIManager::GetTargetPoint(int guideMapId) {
    const char* path = PathOf(GuidePoints, guideMapId);
    const engine::Node* point = path ? GetNode().Find(path) : nullptr;
    // The zero point stands both for an unknown id and for an object missing from the scene, so
    // the caller cannot tell them apart.
    return point ? point->Position() : engine::vec3{0, 0, 0};
}

// --- the rest

void MenuUIManager::ChangeMapBgByHoliday() {
    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    MainMenuPanel* bar = MainMenuPanel::Instance();
    // Without a holiday, or before its chapter is unlocked, only the holiday button is hidden; the
    // map and music stay as they are.
    if (!holiday || !Tools::IsUnlockTargetChapter(holiday->condition)) {
        if (bar) bar->ShowHoliday(false);
        return;
    }
    if (!holiday->mapBg.empty()) {
        // The map is drawn in pieces along its lane: the cell names the pieces' pictures in order, joined by ",".
        if (engine::Image* background = mapImg.Get()) {
            // For "a,b,c" the map image itself gets a, its child Piece2 gets b and Piece3 gets c.
            // The names count from 2 because the first piece is the map image.
            const std::vector<std::string> pieces = Tools::StringSplit(holiday->mapBg, ",");
            background->SetSprite(ResourcesManager::Instance().GetRawImage(pieces.front()));
            for (std::size_t i = 1; i < pieces.size(); ++i)
                if (auto* piece = Tools::Find<engine::Image>(&background->GetNode(), fmt::format("Piece{}", i + 1)))
                    piece->SetSprite(ResourcesManager::Instance().GetRawImage(pieces[i]));
        }
        // Inside the background test, so a holiday that names music but no background does not
        // change the music.
        if (!holiday->mapBgm.empty()) SoundManager::Instance().PlayBackSound(holiday->mapBgm);
    }
    // Runs for any unlocked holiday, even one without its own background.
    if (Map* map = Map::Instance()) map->ChangeMapItemShowByHoliday();
}

void MenuUIManager::EnableMapScroll(bool on) {
    if (Map* map = Map::Instance()) map->EnableScrollRect(on);
}

void MenuUIManager::ShowDialog(DialogType type, const std::string& message) {
    if (MessageDialog* dialog = MessageDialog::Instance()) dialog->ShowDialog(type, message);
}

bool MenuUIManager::CheckContinueChallenge() {
    const PlayerInfo& player = PlayerInfo::Instance();
    if (!player.ActivityChallenge) return false;
    const GameData& data = GameData::Instance();
    const ShopActivityData* shop = data.GetShopActivityDataById(player.ActivityShop);
    // An unknown event restaurant leaves the name empty, and the question is still asked.
    const std::string name = shop ? data.GetLanguage(shop->name_id) : std::string();
    const std::string text = FillPlaceholder(FillPlaceholder(data.GetLanguage(ContinueChallengeText), "{0}", name),
                                             "{1}", std::to_string(player.ActivityLevel.Get()));
    if (MessageDialog* dialog = MessageDialog::Instance())
        dialog->ShowDialog(DialogType::TYPETWO, ContinueChallengeDialog, text);
    // Reports that a challenge is under way, even if there was no dialog to show the question in.
    return true;
}

void MenuUIManager::ShowMask(engine::Node& panel) {
    // The mask keeps itself below the top-most panel that holds it: a pop-up opening behind one already open (the
    // settings coming back under a message) is dimmed with it.
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
        // Placed before it is shown, so the dimming appears directly at its right depth.
        mask->PlaceBelow(panel);
        mask->ShowMask(GameMaskPanel::StandardAlpha);
    }
}

void MenuUIManager::HideMask() {
    // A pop-up asks once it is hidden.
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->Release();
}

}  // namespace ladle
