/*
 * Builds one tab's list of upgrade rows, compares the selected group's level with the next and
 * sells that next level. SetPanel filters the table rows, Init hands the old copies back to the
 * pool, and one frame later Rebuild creates the new rows, selects one and scrolls to it.
 * Selections end in ChangePanelUI, which records group, level and node; OnClick buys for whatever
 * was recorded last. Payment and the new saved level come first, then Upgraded redraws from the
 * saved progress. PlayerInfo holds the levels and balances, GameData the prices and maxima, and
 * ShopInfoPanel, when present, the recommendations and the locked notice.
 */
#include "restaurant_info/FoodPanelControl.h"
#include "foundation/widgets/Shown.h"

#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "menu/MainMenuPanel.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/FoodPanelItemControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "restaurant_info/UpgradeIcon.h"
#include "store/UIBuyGemPanel.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace ladle {

namespace {
constexpr const char* RowTemplate = "FoodItem";
// Marks the full price when the player's coins do not reach it.
constexpr const char* ShortfallColor = "#F27400";
// Progress for this achievement is counted in coins, so a purchase split with gems reports its
// coin part alone.
constexpr int AchievementCoinsSpent = 14;
constexpr engine::vec2 DetailIconSize{190, 150};
/// Upgrade groups have at most three levels; the detail area has three star slots a side.
constexpr int MaxStars = 3;
/// Where a value panel's present value sits beside the next one.
constexpr float OldValueX = -52;

void SetText(const engine::Ref<engine::Text>& text, int value) {
    if (engine::Text* t = text.Get()) t->SetText(std::to_string(value));
}

int OpenedLevel() {
    return PlayerInfo::Instance().GetOpenedLv(GameManager::Instance().ShopLevel());
}

// The lookup reads the saved level at each call, not a snapshot, so a level written just before is
// already seen.
std::function<int(int)> SavedLevels() {
    return [](int group) { return PlayerInfo::Instance().GetMateriaLv(group); };
}
}  // namespace

// The coin part never exceeds the balance: the gems cover at least what the whole tens leave open.
// With an assumed 100 coins a gem, a cost of 250 and 137 coins, 130 coins count, 120 are
// uncovered, ceil(1.2) gives 2 gems and 50 coins remain to pay.
FoodPanelControl::Price FoodPanelControl::SplitPrice(int gold, int cost) {
    Price price;
    if (gold >= cost) {
        price.coinsCover = true;
        return price;
    }
    price.gemP = static_cast<int>(std::ceil((cost - 10 * (gold / 10)) / static_cast<double>(Tools::GEMTOCOIN)));
    // Rounding the gems up can pass the whole cost, which would make the coin part negative. With
    // the same assumed rate, a cost of 250 and 5 coins gives 3 gems worth 300, and the coin part
    // stops at 0.
    price.coinP = std::max(0, cost - Tools::GEMTOCOIN * price.gemP);
    return price;
}

// The result is an index into `rows`, which SelectRow uses on its parallel list of items. Saved
// levels come through a function, so the choice itself depends on no player state.
int FoodPanelControl::ChooseRow(const std::vector<Candidate>& rows, const std::string& utensils,
                                const std::string& ingredients, int openedLv,
                                const std::function<int(int)>& savedLevel) {
    // Text that does not parse, a group that is not among the rows and a group already at the
    // recommended level all give -1. "4,3" picks the row of group 4 while its saved level is 1 or
    // 2, and nothing once it is 3.
    const auto recommended = [&](const std::string& text) {
        int group = 0;
        int level = 0;
        if (!ParseIntPair(text, group, level)) return -1;
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].groupId == group && savedLevel(group) < level) return static_cast<int>(i);
        return -1;
    };
    int found = recommended(utensils);
    // The ingredients side replaces the first result when it finds a row itself; a -1 from it
    // leaves the utensils choice standing.
    if (const int other = recommended(ingredients); other >= 0) found = other;
    if (found >= 0) return found;
    // The comparison with the opened level is strict: at opened level 5 a row with unlock
    // condition 4 qualifies here and one with 5 does not. If no row passes, the first one is
    // taken, whatever its state.
    for (size_t i = 0; i < rows.size(); ++i)
        if (savedLevel(rows[i].groupId) < rows[i].levelMax && rows[i].unlockConditions < openedLv)
            return static_cast<int>(i);
    return rows.empty() ? -1 : 0;
}

// Neighbouring rows of one group cost a single lookup. If a group's rows were scattered, the group
// would be judged again with the same outcome as long as its rows share one maximum. An empty list
// counts as all at maximum.
bool FoodPanelControl::AllAtMax(const std::vector<const ShopUpgradeData*>& rows,
                                const std::function<int(int)>& savedLevel) {
    const ShopUpgradeData* previous = nullptr;
    for (const ShopUpgradeData* row : rows) {
        if (!previous || row->group_id != previous->group_id)
            if (savedLevel(row->group_id) < row->level_max) return false;
        previous = row;
    }
    return true;
}

void FoodPanelControl::Fields(engine::FieldVisitor& f) {
    f("btnNormalUpgrade", btnNormalUpgrade);
    f("btnDisableUpgrade", btnDisableUpgrade);
}

// Looks up the children by path once and keeps references, so the scene's node names must match
// these strings. The upgrade button is bound here and not in Init, which runs again for every
// rebuild and would add a further handler each time.
void FoodPanelControl::OnCreate() {
    engine::Node& root = GetNode();
    upgradeInfo = root.Find("UpgradeInfo");
    mScrollViewContent = root.Find("ItemList/Viewport/Content");
    mUpgrade = Tools::Find<engine::Button>(&root, "Upgrade");
    mItemName = Tools::Find<engine::Text>(&root, "UpgradeInfo/UpgradeInfoName");
    mOldNumber = Tools::Find<engine::Text>(&root, "UpgradeInfo/UpgradeInfoChange/PanelNum/OldTxt");
    mNewNumber = Tools::Find<engine::Text>(&root, "UpgradeInfo/UpgradeInfoChange/PanelNum/NewTxt");
    mOldTimer = Tools::Find<engine::Text>(&root, "UpgradeInfo/UpgradeInfoChange/PanelTimer/OldTxt");
    mNewTimer = Tools::Find<engine::Text>(&root, "UpgradeInfo/UpgradeInfoChange/PanelTimer/NewTxt");
    mOldEarn = Tools::Find<engine::Text>(&root, "UpgradeInfo/UpgradeInfoChange/PanelEarn/OldTxt");
    mNewEarn = Tools::Find<engine::Text>(&root, "UpgradeInfo/UpgradeInfoChange/PanelEarn/NewTxt");
    upgradeInfoCost = root.Find("UpgradeInfo/UpgradeInfoCost");
    engine::Node* cost = upgradeInfoCost.Get();
    mUpgradeCoin = Tools::Find<engine::Text>(cost, "Coin/CoinNum");
    mUpgradeCoinP = Tools::Find<engine::Text>(cost, "CoinP/CoinNum");
    mUpgradeGemP = Tools::Find<engine::Text>(cost, "GemP/CoinNum");
    mCoinSignTxt = Tools::Find<engine::Text>(cost, "Coin_1/CoinNum");
    if (cost) {
        mCoinSign = cost->Find("Coin_1");
        mPanelCoin = cost->Find("Coin");
        mPanelCoinP = cost->Find("CoinP");
        mPanelGemP = cost->Find("GemP");
    }
    mPanelNum = root.Find("UpgradeInfo/UpgradeInfoChange/PanelNum");
    mPanelTimer = root.Find("UpgradeInfo/UpgradeInfoChange/PanelTimer");
    mPanelEarn = root.Find("UpgradeInfo/UpgradeInfoChange/PanelEarn");
    const auto child = [](const engine::Ref<engine::Node>& panel, const char* name) -> engine::Node* {
        return panel.Get() ? panel->Find(name) : nullptr;
    };
    mNumberNewImg = child(mPanelNum, "NewImg");
    mNumberArrow = child(mPanelNum, "Arrow");
    mTimerNewImg = child(mPanelTimer, "NewImg");
    mTimerArrow = child(mPanelTimer, "Arrow");
    mEarnNewImg = child(mPanelEarn, "NewImg");
    mEarnArrow = child(mPanelEarn, "Arrow");
    mOldIcon = root.Find("UpgradeInfo/UpgradeInfoIcon/OldImg");
    mNewIcon = root.Find("UpgradeInfo/UpgradeInfoIcon/NewImg");
    mMaxIcon = root.Find("UpgradeInfo/UpgradeInfoIcon/MaxImg");
    mArrow = root.Find("UpgradeInfo/UpgradeInfoIcon/Arrow");

    for (const auto* panel : {&mPanelNum, &mPanelTimer, &mPanelEarn})
        SetShown(*panel, true);
    // No price has been worked out yet, so these three stay hidden until ChangePanelUI knows
    // whether coins cover the cost.
    for (const auto* panel : {&mPanelCoin, &mPanelCoinP, &mPanelGemP})
        SetShown(*panel, false);
    if (engine::Button* b = mUpgrade.Get()) b->onClick.Add(*this, [this] { OnClick(); });
}

// Stores the choice without drawing it; the rows appear once Init has run. The pointers are kept
// as they are, so the table rows must outlive this list, and the restaurant is the one current at
// this call.
void FoodPanelControl::SetPanel(const std::vector<const ShopUpgradeData*>& rows, const std::vector<int>& types) {
    mFoodUpgradeDatas.clear();
    const int shop = GameManager::Instance().ShopLevel();
    for (const ShopUpgradeData* row : rows)
        if (row->chapter_id == shop && std::find(types.begin(), types.end(), row->type) != types.end())
            mFoodUpgradeDatas.push_back(row);
}

void FoodPanelControl::Init() {
    for (const engine::Ref<FoodPanelItemControl>& row : mFoolPalelItemC)
        if (FoodPanelItemControl* item = row.Get()) PoolManager::Instance().PoolObject(item->GetNode());
    mFoolPalelItemC.clear();
    // The selected node has just gone back to the pool, so holding on to it would leave the
    // selection pointing at a copy that may be reused for another group.
    FoodPanelItem = nullptr;
    // The copies handed back are destroyed at the end of this frame when pooling is off: the new ones come after.
    StopRoutine(rebuild_);
    rebuild_ = StartRoutine(Rebuild());
}

bool FoodPanelControl::Rebuilding() const {
    return IsRunning(rebuild_);
}

// The order matters: SelectRow chooses among the rows BuildRows has made and sets FoodPanelItem,
// which ScrollToSelected then reads.
engine::Routine FoodPanelControl::Rebuild() {
    co_await engine::NextFrame{};
    BuildRows();
    SelectRow();
    ScrollToSelected();
}

void FoodPanelControl::BuildRows() {
    engine::Node* content = mScrollViewContent.Get();
    PlayerInfo& player = PlayerInfo::Instance();
    for (const ShopUpgradeData* row : mFoodUpgradeDatas) {
        // The table has one row per level of a group, and the one at the saved level stands for
        // the group. With levels 1 to 3 and a saved level of 2, the rows for 1 and 3 are passed
        // over.
        if (row->level != player.GetMateriaLv(row->group_id)) continue;
        engine::Node* object = PoolManager::Instance().GetObject(RowTemplate);
        // Each row comes from the same template, so when one copy cannot be had the loop ends and
        // keeps the rows already made.
        if (!object) return;
        object->SetParent(content);
        // A pooled copy may arrive with the scale and active state of its last use, so both are
        // set anew under the list.
        object->SetLocalScale(1);
        object->SetActive(true);
        auto* item = object->Get<FoodPanelItemControl>();
        if (!item) continue;
        item->Init(row->group_id, row->level, this);
        mFoolPalelItemC.emplace_back(item);
    }
}

void FoodPanelControl::ScrollToSelected() {
    engine::Node* content = mScrollViewContent.Get();
    engine::Node* row = FoodPanelItem.Get();
    engine::Node* view = content ? content->Parent() : nullptr;
    // The scroll view is reached by walking up from the content through the viewport, matching the
    // "ItemList/Viewport/Content" path of OnCreate.
    engine::ScrollView* scroll = view && view->Parent() ? view->Parent()->Get<engine::ScrollView>() : nullptr;
    if (!content || !row || !view || !scroll) return;
    // The rows came this frame: lay them out now to know where the selected one lies.
    engine::LayoutSystem::RebuildNow(*content);
    const float room = content->Size().y - view->Size().y;
    // A list that fits its viewport has nothing to scroll, and a `room` of zero would be the
    // divisor below.
    if (room <= 0) return;
    // How far the row's middle lies below the viewport's, in the list's own units.
    const float middle = view->InverseTransformPoint(view->WorldRect().Center()).y;
    const float at = view->InverseTransformPoint(row->WorldRect().Center()).y;
    // Moving the content up by the row's distance below the middle centres the row, and the clamp
    // stops at the list's ends. With content 900 high, a viewport of 500 and the list at its top,
    // `room` is 400; a row 250 below the middle gives `wanted` 250 and a normalized position of
    // 0.375.
    const float wanted = std::clamp(content->AnchoredPosition().y + (middle - at), 0.0f, room);
    // Movement left over from an earlier drag would otherwise carry the list away from the
    // position set next.
    scroll->StopMovement();
    // The normalized position runs from 1 at the top to 0 at the bottom, the reverse of the
    // content's offset.
    scroll->SetVerticalNormalizedPosition(1.0f - wanted / room);
}

void FoodPanelControl::SelectRow() {
    std::vector<Candidate> candidates;
    // Filled in step with `candidates`: rows without data are skipped in both, so the chosen index
    // fits this list and not mFoolPalelItemC.
    std::vector<FoodPanelItemControl*> items;
    for (const engine::Ref<FoodPanelItemControl>& ref : mFoolPalelItemC) {
        FoodPanelItemControl* item = ref.Get();
        if (!item || !item->upgradeData) continue;
        candidates.push_back(
            {item->groupId, item->level, item->upgradeData->level_max, item->upgradeData->unlock_conditions});
        items.push_back(item);
    }
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    const int chosen = ChooseRow(candidates, info ? info->targetUtensilsCommend : std::string(),
                                 info ? info->targetIngredientsCommend : std::string(), OpenedLevel(), SavedLevels());
    // With no row to select, the detail area keeps what it last showed.
    if (chosen < 0) return;
    FoodPanelItemControl* item = items[static_cast<size_t>(chosen)];
    mGroupID = item->groupId;
    mLevelID = item->level;
    ChangePanelUI(&item->GetNode(), mGroupID, mLevelID);
}

FoodPanelItemControl* FoodPanelControl::GetFoolPalelItem(int id) const {
    for (const engine::Ref<FoodPanelItemControl>& ref : mFoolPalelItemC)
        if (FoodPanelItemControl* item = ref.Get(); item && item->groupId == id) return item;
    return nullptr;
}

void FoodPanelControl::ShowUnlockNotice(bool show) {
    if (ShopInfoPanel* info = ShopInfoPanel::Instance()) SetShown(info->unlockObj, show);
}

// Fills the whole detail area from the table row of this group and level. Selection, taps on
// unlocked rows and finished upgrades all come through here, so every part is set both ways, shown
// or hidden, and nothing lingers from the row before.
void FoodPanelControl::ChangePanelUI(engine::Node* go, int grupId, int levelId) {
    mGroupID = grupId;
    mLevelID = levelId;
    FoodPanelItem = go;
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    if (info) info->ChangeSelectTarget(go);

    const GameData& data = GameData::Instance();
    const int shop = GameManager::Instance().ShopLevel();
    const ShopUpgradeData* row = data.GetShopUpgradeData(shop, mGroupID, levelId);
    // The selection has already moved at this point; without a table row the detail area keeps its
    // old contents.
    if (!row) return;
    // A group opens at its own level: condition 6 is locked at opened level 5, condition 5 is not.
    // FoodPanelItemControl::Init uses the same comparison, so row and detail area agree.
    const bool locked = OpenedLevel() < row->unlock_conditions;
    SetShown(upgradeInfo, !locked);
    ShowUnlockNotice(locked);
    if (locked && info) info->UnlockPanel(true, *row);
    if (engine::Text* t = mItemName.Get()) t->SetText(data.GetLanguage(row->name_id));

    engine::Node* root = &GetNode();
    const auto star = [root](const char* side, int i) {
        return root->Find(std::string("UpgradeInfo/UpgradeInfoIcon/") + side + "/Image/Star_" + std::to_string(i));
    };
    // All three slots a side are reset first, since the lighting loop further down stops at this
    // group's maximum and would leave stars of a longer group lit.
    for (int i = 1; i <= MaxStars; ++i)
        for (const char* side : {"OldImg", "NewImg"})
            if (engine::Node* slot = star(side, i)) {
                slot->SetActive(i <= row->level_max);
                if (engine::Node* lit = slot->Find("Star")) lit->SetActive(false);
            }

    const bool below = row->level < row->level_max;
    for (const auto* node : {&mOldIcon, &mNewIcon, &mArrow, &mNumberNewImg, &mTimerNewImg, &mEarnNewImg, &mNumberArrow,
                             &mTimerArrow, &mEarnArrow, &upgradeInfoCost})
        SetShown(*node, below);
    for (const auto* text : {&mNewNumber, &mNewTimer, &mNewEarn})
        if (engine::Text* t = text->Get()) t->GetNode().SetActive(below);
    SetShown(mMaxIcon, !below);
    if (engine::Button* b = mUpgrade.Get()) b->GetNode().SetActive(!locked && below);

    const ShopUpgradeData* next = below ? data.GetShopUpgradeData(shop, row->group_id, row->level + 1) : row;
    if (!next) next = row;
    // At level 1 of 3 the old side lights one star and the new side two.
    for (int i = 1; i <= row->level_max; ++i) {
        if (engine::Node* slot = star("OldImg", i))
            if (engine::Node* lit = slot->Find("Star")) lit->SetActive(i <= mLevelID);
        if (engine::Node* slot = star("NewImg", i))
            if (engine::Node* lit = slot->Find("Star")) lit->SetActive(i <= next->level);
    }

    const auto icon = [](const engine::Ref<engine::Node>& node, const std::string& sprite) {
        if (engine::Node* n = node.Get())
            if (auto* image = n->Get<engine::Image>()) UpgradeIcon::Set(*image, sprite, DetailIconSize);
    };
    icon(mOldIcon, row->img_upgrade);
    icon(mMaxIcon, row->img_upgrade);
    icon(mNewIcon, next->img_upgrade);

    SetText(mOldNumber, row->number1);
    SetText(mOldTimer, row->seconds1);
    SetText(mOldEarn, row->price);
    SetText(mNewNumber, next->number1);
    SetText(mNewTimer, next->seconds1);
    SetText(mNewEarn, next->price);
    struct Stat {
        const engine::Ref<engine::Node>& panel;
        const engine::Ref<engine::Node>& newImg;
        const engine::Ref<engine::Node>& arrow;
        const engine::Ref<engine::Text>& newText;
        bool changes;
    };
    // If number1 goes from 1 to 2 while seconds1 stays 8, the first panel shows both values with
    // an arrow and the timer panel shows a single centred 8.
    const Stat stats[] = {
        {mPanelNum, mNumberNewImg, mNumberArrow, mNewNumber, next->number1 != row->number1},
        {mPanelTimer, mTimerNewImg, mTimerArrow, mNewTimer, next->seconds1 != row->seconds1},
        {mPanelEarn, mEarnNewImg, mEarnArrow, mNewEarn, next->price != row->price},
    };
    for (const Stat& stat : stats) {
        SetShown(stat.panel, true);
        // Alone at the maximum, or where the upgrade leaves it as it is, the value sits in the middle of its panel.
        const bool pair = below && stat.changes;
        SetShown(stat.newImg, pair);
        SetShown(stat.arrow, pair);
        if (engine::Text* t = stat.newText.Get()) t->GetNode().SetActive(pair);
        if (engine::Node* p = stat.panel.Get())
            for (const char* part : {"OldTxt", "OldBg"})
                if (engine::Node* n = p->Find(part)) {
                    engine::vec3 at = n->LocalPosition();
                    n->SetLocalPosition(engine::vec3(pair ? OldValueX : 0.0f, at.y, at.z));
                }
    }
    // A value of -1 takes its panel away. This has to follow the loop above, which shows all three
    // panels.
    if (row->number1 == -1) SetShown(mPanelNum, false);
    if (row->seconds1 == -1) SetShown(mPanelTimer, false);
    if (row->price == -1) SetShown(mPanelEarn, false);

    const int cost = row->upgrade_gold;
    // This is the price for display at the present balance. A coin change does not redraw it,
    // which is why OnClick works the split out again.
    const Price price = SplitPrice(PlayerInfo::Instance().PlayerGold, cost);
    SetShown(mPanelGemP, !price.coinsCover);
    SetShown(mPanelCoinP, !price.coinsCover);
    SetShown(mPanelCoin, !price.coinsCover);
    SetShown(mCoinSign, price.coinsCover);
    if (price.coinsCover) {
        SetText(mCoinSignTxt, cost);
    } else {
        // The colour needs no resetting, because this text sits in the panel shown for a
        // shortfall; a covered price uses the Coin_1 text instead.
        if (engine::Text* t = mUpgradeCoin.Get()) t->SetColor(engine::Color::Hex(ShortfallColor));
        GemP = price.gemP;
        CoinP = price.coinP;
        SetText(mUpgradeGemP, GemP);
        SetText(mUpgradeCoinP, CoinP);
    }
    SetText(mUpgradeCoin, cost);
}

// Pays and saves before anything is redrawn, because Upgraded and the rows read the saved level
// and the remaining balance. The row of the present level carries the cost of leaving that level.
void FoodPanelControl::OnClick() {
    SoundManager::Instance().Click();
    const int shop = GameManager::Instance().ShopLevel();
    const ShopUpgradeData* row = GameData::Instance().GetShopUpgradeData(shop, mGroupID, mLevelID);
    if (!row) return;
    PlayerInfo& player = PlayerInfo::Instance();
    const int cost = row->upgrade_gold;
    // The new level is the saved one plus one, capped at the group's maximum: at 2 of 3 it becomes
    // 3, and at 3 it would stay 3.
    const int newLevel = std::min(player.GetMateriaLv(mGroupID) + 1, row->level_max);
    const int gold = player.PlayerGold;
    if (gold >= cost) {
        player.SetMateriaLv(mGroupID, newLevel);
        player.ChangePropCount(1, -cost);
        // Upgraded reads this for the achievement, so it must be set before the call.
        upgradeCost_ = cost;
        Upgraded(newLevel, true);
        return;
    }
    // The split follows the balance at the tap, so a balance that moved since the detail area was drawn never
    // goes below zero.
    const Price price = SplitPrice(gold, cost);
    GemP = price.gemP;
    CoinP = price.coinP;
    // Nothing has been deducted yet, so leaving here costs the player nothing. Having exactly GemP
    // gems is enough to go on.
    if (GemP > player.PlayerGem) {
        // The info panel waits hidden while the gem offers are open; without them it stays.
        if (UIBuyGemPanel* buy = UIBuyGemPanel::Instance()) {
            if (ShopInfoPanel* info = ShopInfoPanel::Instance()) info->Hide();
            buy->InitBuyGem(UIBuyGemPanel::Caller::FoodPanelControl);
        }
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
            bar->ChangePlayerCoin();
            bar->ChangePlayerGem();
        }
        return;
    }
    player.PlayerGem = player.PlayerGem - GemP;
    player.PlayerGold = gold - CoinP;
    // Reported here because Upgraded leaves out the spending report when coinPath is false.
    TaskManager::Instance().CheckAchievement(AchievementCoinsSpent, -1, CoinP);
    player.SetMateriaLv(mGroupID, newLevel);
    Upgraded(newLevel, false);
}

void FoodPanelControl::Upgraded(int newLevel, bool coinPath) {
    // The recommendations are refreshed first, since the rows' Init below reads them to decide
    // which row carries the mark.
    if (ShopInfoPanel* info = ShopInfoPanel::Instance()) info->GetShopUpgrade();
    // The balance has already been charged, so the price drawn for the following level reflects
    // what is left.
    ChangePanelUI(FoodPanelItem.Get(), mGroupID, newLevel);
    if (coinPath) {
        const int cost = upgradeCost_;
        TaskManager::Instance().CheckAchievement(AchievementCoinsSpent, -1, cost);
    }
    // The effect plays on the bought row. Its look at whether the whole restaurant is finished
    // relies on the level OnClick has saved.
    if (engine::Node* selected = FoodPanelItem.Get())
        if (auto* item = selected->Get<FoodPanelItemControl>())
            item->UpgradePropAnim(mUpgrade.Get(), btnNormalUpgrade, btnDisableUpgrade);
    PlayerInfo& player = PlayerInfo::Instance();
    // All rows are filled again, not just the bought one, because the recommendation mark may have
    // moved to another group. This also gives the bought row its new level, which its next tap
    // passes on.
    for (const engine::Ref<FoodPanelItemControl>& ref : mFoolPalelItemC)
        if (FoodPanelItemControl* item = ref.Get()) item->Init(item->groupId, player.GetMateriaLv(item->groupId), this);
    if (coinPath) {
        const int shop = GameManager::Instance().ShopLevel();
        const int opened = player.GetOpenedLv(shop);
        // The three values stand in the order of the name's placeholders: restaurant, opened level
        // and one more than the finished count.
        NimSDK::Instance().FireBaseEventByParam("Level_{0}_{1}_{2}_CostCoins",
                                                {shop, opened, player.GetFinishOrde(shop, opened) + 1});
    }
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
        bar->ChangePlayerCoin();
        bar->ChangePlayerGem();
    }
}

}  // namespace ladle
