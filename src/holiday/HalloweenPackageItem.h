#pragma once
// One card of the holiday pack panel: the chef's pieces and the other rewards of its pack, the old and the
// current price, the bought stamp, and the purchase through the platform bridge. Pack 1 also shows the countdown
// to its next rotation; packs 2 and 3 carry a flag while they can be bought.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct InAppPurchase;

class HalloweenPackageItem final : public engine::Component {
public:
    /// Reward ids from this one up are a chef's pieces.
    static constexpr int ChefPiecesFrom = 100;
    static constexpr int BoughtTipsText = 12093;  // "already bought this holiday"
    static constexpr int TimeBackText = 12096;    // "New pack in {0}h {1}m"
    static constexpr float TipsLineSize = 4.3f;
    /// Reward cells of pack 1, and of packs 2 and 3.
    static constexpr int RotatingCells = 4;
    static constexpr int FixedCells = 6;

    /// The entries of a reward string summed per id, in the order the ids first appear.
    static std::vector<std::pair<int, int>> SumRewards(std::string_view gemBase);

    /// Binds the card for position `type` (1 to 3); its own button buys.
    void Init(int type);
    /// Shows the pack `row` (null hides the card).
    void SetData(const InAppPurchase* row);
    /// Pack 1's countdown text.
    void UpdateTime(int hour, int min);
    /// Buys the pack, or, when it is bought already, says so.
    void OnBtnClick();
    /// The store's reply to the purchase this card started.
    void OnPurchaseComplete();

    bool HadBuy() const;
    void SetHadBuy(bool bought);
    bool ShowTimeBack() const;
    void SetShowTimeBack(bool shown);
    const InAppPurchase* cur_InAppPurchases() const { return cur_InAppPurchases_; }

    int cur_Type = 0;
    engine::Ref<engine::Text> txt_TimeBack;
    engine::Ref<engine::Image> img_ChefIcon;
    engine::Ref<engine::Text> txt_ChefNum;
    std::vector<engine::Ref<engine::Image>> items;
    engine::Ref<engine::Text> txt_OldPrice;
    engine::Ref<engine::Text> txt_PriceNow;
    engine::Ref<engine::Node> obj_HadBuy;
    engine::Ref<engine::Node> obj_Lab;
    engine::Ref<engine::Button> btn_Self;
    /// Reward id to summed count, in order of first appearance.
    std::vector<std::pair<int, int>> rewardDic;

private:
    void ShowPrice(engine::Text* text, const std::string& price);
    void StrikeOldPrice();

    const InAppPurchase* cur_InAppPurchases_ = nullptr;
};

}  // namespace ladle
