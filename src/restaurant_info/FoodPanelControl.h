#pragma once
// One upgrade list of the restaurant info panel (the food tab or the item tab): a scrolling column of pooled
// "FoodItem" rows, one per upgrade group of the restaurant shown at the player's level, and a detail area that
// compares the selected group's level with the next one and carries the upgrade button with its price. Coins
// pay; when they are short the rest is paid in gems at Tools::GEMTOCOIN coins a gem, and when gems are short too
// the gem quick purchase opens.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct ShopUpgradeData;
class FoodPanelItemControl;

class FoodPanelControl final : public engine::Component {
public:
    /// What a price asks of a player with `gold` coins: all coins, or a gem part and a coin part.
    struct Price {
        bool coinsCover = false;
        int gemP = 0;
        int coinP = 0;
    };
    /// The split of `cost` for `gold` coins: coins alone when they cover it; otherwise the gems for what the
    /// coins' whole tens leave uncovered (rounded up) and the coins the gems leave (never below zero).
    static Price SplitPrice(int gold, int cost);

    /// What the choice of the selected row needs to know of one shown row.
    struct Candidate {
        int groupId = 0;
        int level = 0;
        int levelMax = 0;
        int unlockConditions = 0;
    };
    /// The row to select among `rows` (shown order), or -1 for none: the recommendation of the machine side,
    /// replaced by the other side's when that finds a row; else the first row still below its maximum that
    /// unlocked before the opened level `openedLv`; else the first row. A recommendation is "group,level" or
    /// empty and counts while the group's saved level is below its level.
    static int ChooseRow(const std::vector<Candidate>& rows, const std::string& utensils,
                         const std::string& ingredients, int openedLv, const std::function<int(int)>& savedLevel);
    /// True when every group among `rows` (a restaurant's rows in table order) has its saved level at its
    /// maximum; each group is judged at its first row after a row of another group.
    static bool AllAtMax(const std::vector<const ShopUpgradeData*>& rows, const std::function<int(int)>& savedLevel);

    /// The tab's rows: those of `rows` whose type is among `types`, of the current restaurant, in table order.
    void SetPanel(const std::vector<const ShopUpgradeData*>& rows, const std::vector<int>& types);
    /// Returns the shown rows to the pool and, on the next frame, lists each group once at the player's level and
    /// selects one. A second call before that frame replaces the first.
    void Init();
    /// Makes `go` the selected row and fills the detail area for that group and level.
    void ChangePanelUI(engine::Node* go, int grupId, int levelId);
    /// The upgrade button.
    void OnClick();
    /// The first shown row of group `id`, or null.
    FoodPanelItemControl* GetFoolPalelItem(int id) const;
    /// The rows are being rebuilt (their new copies come on the next frame).
    bool Rebuilding() const;

    engine::Ref<engine::Node> upgradeInfo;
    engine::Ref<engine::Node> mScrollViewContent;
    std::string btnNormalUpgrade = "ui/BtnGreen";
    std::string btnDisableUpgrade = "ui/BtnGrey";
    engine::Ref<engine::Button> mUpgrade;
    int mGroupID = 0;
    int mLevelID = 0;
    engine::Ref<engine::Text> mItemName;
    engine::Ref<engine::Text> mOldNumber;
    engine::Ref<engine::Text> mNewNumber;
    engine::Ref<engine::Text> mOldTimer;
    engine::Ref<engine::Text> mNewTimer;
    engine::Ref<engine::Text> mOldEarn;
    engine::Ref<engine::Text> mNewEarn;
    engine::Ref<engine::Node> upgradeInfoCost;
    engine::Ref<engine::Text> mUpgradeCoin;
    engine::Ref<engine::Text> mUpgradeCoinP;
    engine::Ref<engine::Text> mUpgradeGemP;
    engine::Ref<engine::Text> mCoinSignTxt;
    engine::Ref<engine::Node> mCoinSign;
    engine::Ref<engine::Node> mPanelNum;
    engine::Ref<engine::Node> mPanelTimer;
    engine::Ref<engine::Node> mPanelEarn;
    engine::Ref<engine::Node> mPanelCoin;
    engine::Ref<engine::Node> mPanelCoinP;
    engine::Ref<engine::Node> mPanelGemP;
    engine::Ref<engine::Node> mNumberNewImg;
    engine::Ref<engine::Node> mNumberArrow;
    engine::Ref<engine::Node> mTimerNewImg;
    engine::Ref<engine::Node> mTimerArrow;
    engine::Ref<engine::Node> mEarnNewImg;
    engine::Ref<engine::Node> mEarnArrow;
    engine::Ref<engine::Node> mOldIcon;
    engine::Ref<engine::Node> mNewIcon;
    engine::Ref<engine::Node> mMaxIcon;
    engine::Ref<engine::Node> mArrow;
    std::vector<const ShopUpgradeData*> mFoodUpgradeDatas;
    std::vector<engine::Ref<FoodPanelItemControl>> mFoolPalelItemC;
    int CoinP = 0;
    int GemP = 0;
    engine::Ref<engine::Node> FoodPanelItem;

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnCreate() override;
    engine::Routine Rebuild();
    void BuildRows();
    void SelectRow();
    /// Scrolls the list so that the selected row shows, a row chosen far down included.
    void ScrollToSelected();
    void ShowUnlockNotice(bool show);
    /// After a paid upgrade: the hints, the detail area, the effect, the rows, the counters (and, paid in coins,
    /// the spending and its analytics).
    void Upgraded(int newLevel, bool coinPath);

    engine::RoutineHandle rebuild_;
    int upgradeCost_ = 0;
};

}  // namespace ladle
