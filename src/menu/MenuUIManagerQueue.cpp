// The menu's pop-ups after its start: the queue of names in GameManager, what may join it on a first entry,
// and the pop-up each name opens. A name whose pop-up the menu does not have is passed over.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "event_screens/FirstEnterChallengePanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tutorial/GuideManager.h"
#include "holiday/Holiday_HalloweenPanel.h"
#include "menu/DaliyRewardPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RatePanel.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "restaurant_info/UnlockChefPanel.h"
#include "store/BeginnerPackagePanel.h"
#include "store/FirstPurchPanel.h"
#include "store/GameStorePanel.h"
#include "store/GrowthFundPanel.h"

#include <algorithm>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace ladle {

namespace {

constexpr const char* CookingSprintIcon = "MainMenuPanel/TopRightContainer/CookingSprint";

/// A queued name: the unlock row that gates it (0: none) and whether the menu has its pop-up yet.
struct PopView {
    const char* name;
    int gate;
};
// Names are matched by text against this table. The second number is the id of the unlock row
// handed to GetOpeniconDataById, so Signin is judged by row 13 and both store names share row 6.
constexpr PopView PopViews[] = {
    {PopViewType::FirstPurchaes_open, 10},
    {PopViewType::NovicePack_open, 4},
    {PopViewType::GrowthFund_open, 9},
    {PopViewType::Rate_open, 0},
    {PopViewType::FirstEnterActivityShop_open, 12},
    {PopViewType::ActivityShopChallageTips_open, 12},
    {PopViewType::Store_Package_open, 6},
    {PopViewType::Store_Gem_open, 6},
    {PopViewType::ChefTrial_open, 0},
    {PopViewType::UnlockChef, 0},
    {PopViewType::Signin, 13},
    {PopViewType::Holiday_Halloween, 0},
};
constexpr int HalloweenId = 1;
constexpr int FirstChefId = 100;

}  // namespace

// A name that is not in the table gives 0, the same as a listed name without a gate, so a caller
// cannot tell the two apart by the result.
int MenuUIManager::PopViewGate(std::string_view popViewName) {
    for (const PopView& view : PopViews)
        if (popViewName == view.name) return view.gate;
    return 0;
}

// Goes from the name to its gate, from the gate to the unlock row, and from the row's condition to
// ConditionReached. For NovicePack_open that is gate 4, then row 4. A row that cannot be found
// counts as locked and is logged.
bool MenuUIManager::UnlockPopView(std::string_view popViewName) const {
    const OpeniconData* row = GameData::Instance().GetOpeniconDataById(PopViewGate(popViewName));
    if (!row) {
        engine::Log::Debug("没有获得解锁数据：  {}", popViewName);
        return false;
    }
    return ConditionReached(row->condition);
}

// Nothing opens here; names are put at the back of the shared queue, so whatever already waits
// there comes first. With everything due, the order is the Halloween invitation, then sign-in,
// then one offer. The event restaurants' invitation takes the first place when no Halloween entry
// is queued.
void MenuUIManager::AddFirstEntryPopViews() {
    GameManager& game = GameManager::Instance();
    const PlayerInfo& player = PlayerInfo::Instance();
    std::deque<std::string>& queue = game.Que_GameShowPopView;
    const HolidayData* holiday = Tools::GetHolidayDataByLocalTime();
    if (holiday && holiday->id == HalloweenId) queue.emplace_back(PopViewType::Holiday_Halloween);
    // The holiday's invitation and the event restaurants' never both come on one entry.
    const bool holidayQueued = std::find(queue.begin(), queue.end(), PopViewType::Holiday_Halloween) != queue.end();
    if (!player.ActivityChallenge && UnlockPopView(PopViewType::FirstEnterActivityShop_open) && !holidayQueued)
        queue.emplace_back(PopViewType::FirstEnterActivityShop_open);
    // The purchase offers are gathered apart from the queue so that one call adds at most one of
    // them, however many are open to the player.
    std::vector<const char*> offers;
    if (!player.IsGetFirst && UnlockPopView(PopViewType::FirstPurchaes_open))
        offers.push_back(PopViewType::FirstPurchaes_open);
    if (player.NoviceState != 1 && UnlockPopView(PopViewType::NovicePack_open))
        offers.push_back(PopViewType::NovicePack_open);
    if (!player.IsBuyFund && UnlockPopView(PopViewType::GrowthFund_open))
        offers.push_back(PopViewType::GrowthFund_open);
    if (UnlockPopView(PopViewType::Signin) && CanSignin()) queue.emplace_back(PopViewType::Signin);
    // The draw needs at least one offer, because an empty list has no element to index. With two
    // offers the call is Range(0, 2). Sign-in was queued on the line before, so it opens ahead of
    // the offer.
    if (!offers.empty()) queue.emplace_back(offers[engine::app().Rand().Range(0, static_cast<int>(offers.size()))]);
}

// The network clock has to work before its date is used. A reward already taken on the clock's day
// refuses, and so does an interval since RetentionTime that is smaller than RetentionCount: with a
// count of 3, an interval of 3 passes and 2 does not.
bool MenuUIManager::CanSignin() const {
    const NetWorkTime& clock = NetWorkTime::Instance();
    if (!clock.CheckWork()) return false;
    const PlayerInfo& player = PlayerInfo::Instance();
    if (Tools::IsSameDayByDataTime(clock.WebDateTime, player.LastGetDaliyAwardTime)) return false;
    return Tools::GetDateTimeInterval(clock.WebDateTime, player.RetentionTime) >= player.RetentionCount;
}

// Returns whether a chef was found, not the id, which is left in ChefId_CurrentUnlock. The call
// has a lasting effect: the chef is recorded as announced at once, before any pop-up, so call it
// only when that is wanted. It takes the first match in table order, so two newly reached chefs
// need two calls.
bool MenuUIManager::GetCurrentChefId() {
    GameManager& game = GameManager::Instance();
    // Cleared first, so that a search that finds nobody does not leave the id of an earlier chef
    // behind.
    game.ChefId_CurrentUnlock = 0;
    PlayerInfo& player = PlayerInfo::Instance();
    const std::vector<int>& announced = player.GetUnlockChefIds();
    for (const ChefData* row : GameData::Instance().GetAllChefData()) {
        if (!row || row->id == FirstChefId || !CheckUnlockIcon(row->unlock_type, row->target_Arg)) continue;
        if (std::find(announced.begin(), announced.end(), row->id) != announced.end()) continue;
        game.ChefId_CurrentUnlock = row->id;
        player.AddUnlockChefIds(row->id);
        // Leaving right after the record is added also means that `announced` is not read again
        // once the player's list has changed.
        return true;
    }
    return false;
}

bool MenuUIManager::CanAnnounceChefs() const {
    // Without the new chef's pop-up in the menu, newly reached chefs stay unannounced until it is.
    return GetNode().Find(MenuPanels::UnlockChefPanel.path) != nullptr;
}

// False covers both a pop-up that is not in the menu and one whose Show declines; the callers then
// go on to the queue.
bool MenuUIManager::ShowNewChef() {
    UnlockChefPanel* panel = CanAnnounceChefs() ? UnlockChefPanel::Instance() : nullptr;
    return panel && panel->Show();
}

// True means that a panel was told to show and ends the search in OpenNextPopView; false sends
// that search on to the next name. A new name needs a branch here as well as its row in PopViews.
bool MenuUIManager::OpenPopView(std::string_view popViewName) {
    // Only pop-ups that are in the menu open; the others' unlock rows stay shut until they are.
    if (popViewName == PopViewType::Store_Package_open || popViewName == PopViewType::Store_Gem_open) {
        if (!GetNode().Find(MenuPanels::GameStorePanel.path)) return false;
        GameStorePanel* store = GameStorePanel::Instance();
        if (!store) return false;
        store->InitShopPanel(popViewName == PopViewType::Store_Gem_open ? ShopType::Gem : ShopType::Package, true,
                             false);
        return true;
    }
    if (popViewName == PopViewType::FirstPurchaes_open) {
        if (!GetNode().Find(MenuPanels::FirstPurchPanel.path)) return false;
        FirstPurchPanel* gift = FirstPurchPanel::Instance();
        if (!gift) return false;
        gift->Show();
        return true;
    }
    if (popViewName == PopViewType::NovicePack_open) {
        if (!GetNode().Find(MenuPanels::BeginnerPackagePanel.path)) return false;
        BeginnerPackagePanel* pack = BeginnerPackagePanel::Instance();
        if (!pack) return false;
        pack->InitBeginnerPackage();
        return true;
    }
    if (popViewName == PopViewType::Signin) {
        DaliyRewardPanel* signin =
            GetNode().Find(MenuPanels::DaliyRewardPanel.path) ? DaliyRewardPanel::Instance() : nullptr;
        if (!signin) return false;
        signin->ShowPanel();
        return true;
    }
    if (popViewName == PopViewType::GrowthFund_open) {
        GrowthFundPanel* fund =
            GetNode().Find(MenuPanels::GrowthFundPanel.path) ? GrowthFundPanel::Instance() : nullptr;
        if (!fund) return false;
        fund->Show();
        return true;
    }
    if (popViewName == PopViewType::FirstEnterActivityShop_open) {
        FirstEnterChallengePanel* invitation =
            GetNode().Find(MenuPanels::FirstEnterChallengePanel.path) ? FirstEnterChallengePanel::Instance() : nullptr;
        if (!invitation) return false;
        invitation->Show(false);
        return true;
    }
    if (popViewName == PopViewType::Holiday_Halloween) {
        Holiday_HalloweenPanel* invitation =
            GetNode().Find(MenuPanels::Holiday_HalloweenPanel.path) ? Holiday_HalloweenPanel::Instance() : nullptr;
        if (!invitation) return false;
        invitation->Show();
        return true;
    }
    if (popViewName == PopViewType::Rate_open) {
        RatePanel* rate = GetNode().Find(MenuPanels::RatePanel.path) ? RatePanel::Instance() : nullptr;
        if (!rate) return false;
        rate->InitRatePanel(false);
        return true;
    }
    // ChefTrial_open, UnlockChef and ActivityShopChallageTips_open are in the table but have no
    // branch above, so they end here and are passed over when queued.
    return false;
}

// Takes names off the front until one opens. With ChefTrial_open and then Signin queued, the first
// is dropped and logged, and sign-in is tried in the same call. False means the queue ran empty
// without opening anything.
bool MenuUIManager::OpenNextPopView() {
    std::deque<std::string>& queue = GameManager::Instance().Que_GameShowPopView;
    while (!queue.empty()) {
        // The name is moved out and its entry removed before the pop-up opens, so the string stays
        // valid for the call and the log even if the queue changes meanwhile.
        const std::string name = std::move(queue.front());
        queue.pop_front();
        if (OpenPopView(name)) return true;
        engine::Log::Debug("Queued pop-up {} has no panel in the menu; passing it over", name);
    }
    return false;
}

// At most one thing opens per start, in this order: gift code tip, new chef, queued pop-up, info
// panel. `opened` carries that decision down the steps. When CheckGuideNode returns true, all of
// them are skipped and the queue keeps its names, but the mask and the cooking sprint below are
// still handled.
void MenuUIManager::GameMenuStart() {
    GameManager& game = GameManager::Instance();
    if (!GuideManager::Instance().CheckGuideNode()) {
        bool opened = false;
        if (game.ShowGameCodeTips_InAppId > 0) {
            // The tip of a code redeemed away from the menu; the queue waits for a later visit.
            const int id = std::exchange(game.ShowGameCodeTips_InAppId, 0);
            if (const InAppPurchase* product = GameData::Instance().GetAppPurchaseBy(id))
                TipsSystem::ShowGiftCodeTips(GetNode(), "0", product);
            opened = true;
        }
        if (!opened && (CanAnnounceChefs() || game.GameType != GameType::NormalGame)) {
            // After an event restaurant a newly reached chef is recorded without its pop-up.
            if (GetCurrentChefId() && game.ChefId_CurrentUnlock != 0 && game.GameType == GameType::NormalGame)
                opened = ShowNewChef();
        }
        if (!opened && OpenNextPopView()) {
            // Counted here without testing the limit; _ShowGamePopView goes on from this number
            // and does the test.
            ++showPopViewCount;
            opened = true;
        }
        if (!opened) ReopenInfoPanel(true);
    }
    if (!CheckAnimPanel())
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    MainMenuPanel* bar = MainMenuPanel::Instance();
    if (!bar || !Shown(CookingSprintIcon)) return;
    bar->ShowCookingSprintDownTime(true);
    const PlayerInfo& player = PlayerInfo::Instance();
    // The glow says a gift can be claimed today: the clock is trusted, gifts are left and the target is met.
    bool claimable = NetWorkTime::Instance().CheckWork() && player.CookingSprintReceiveCount <= 2;
    if (claimable) {
        game.GetCurrentSprintData();
        // GetCurrentSprintData runs before this because CurSprintData is read here; a null one
        // means no glow. With a target of 20, progress of 20 glows and 19 does not.
        claimable = game.CurSprintData && player.CookingSprintProgess >= game.CurSprintData->target_Arg2;
    }
    bar->ShowCookingSprintEffect(claimable);
}

// Does nothing unless one of the three flags is set. A loss at menu start with guide count still
// below its number wins over the upgrade flags, then dishes come before machines. GameContinue on
// its own opens the level page at menu start, but nothing when called from _ShowGamePopView.
void MenuUIManager::ReopenInfoPanel(bool atMenuStart) {
    GameManager& game = GameManager::Instance();
    if (!game.ChackUpgradeFood && !game.GameContinue && !game.ChackUpgradeTool) return;
    // Not asked for before the panel is in the menu, so that its absence is not an error.
    ShopInfoPanel* info = GetNode().Find(MenuPanels::ShopInfoPanel.path) ? ShopInfoPanel::Instance() : nullptr;
    if (!info) return;
    const PlayerInfo& player = PlayerInfo::Instance();
    if (atMenuStart && !game.GameIsWin && player.FailureGuideCount < game.Failure_Guide_number)
        info->InitInfoPanel(InfoLevels, false, false, GameType::NormalGame, true);
    else if (game.ChackUpgradeFood)
        info->InitInfoPanel(InfoDishes, false, false, GameType::NormalGame, false);
    else if (game.ChackUpgradeTool)
        info->InitInfoPanel(InfoMachines, false, false, GameType::NormalGame, false);
    else if (atMenuStart)
        info->InitInfoPanel(InfoLevels, true, false, GameType::NormalGame, false);
}

void MenuUIManager::ShowGamePopView(bool isShieldUnlockChef) {
    StartRoutine(_ShowGamePopView(isShieldUnlockChef, PopViewDelay));
}

engine::Routine MenuUIManager::_ShowGamePopView(bool isShieldUnlockChef, float timer) {
    co_await engine::Seconds{timer};
    GameManager& game = GameManager::Instance();
    // The order of these tests matters: GetCurrentChefId records the chef, so it must come after
    // the shield flag and the check that the pop-up exists. A chef shown here ends the routine
    // without counting towards the limit.
    if (!isShieldUnlockChef && CanAnnounceChefs() && GetCurrentChefId() && game.ChefId_CurrentUnlock != 0 &&
        ShowNewChef())
        co_return;
    // With a limit of 3 and one pop-up already counted at menu start, the second leaves the queue
    // alone and the third empties it.
    if (OpenNextPopView()) {
        // The visit's limit: the last pop-up it allows takes the rest of the queue with it.
        if (++showPopViewCount >= game.PopViewLimitCount) game.Que_GameShowPopView.clear();
        co_return;
    }
    ReopenInfoPanel(false);
}

}  // namespace ladle
