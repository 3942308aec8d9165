// The store's lists and tabs: which products each tab lists, the rows built from them, and the member page.
#include "store/GameStorePanel.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGridGroup.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/Shown.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/ProductKind.h"
#include "store/StoreItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

namespace ladle {

namespace {
constexpr const char* RowTemplate = "StoreRow";
constexpr float RowSpacing = 12;
constexpr float RowPadding = 8;
/// Products whose rows are built in a frame, at most (a column of the Gem tab is built whole): each row is a copy
/// of a large template, and a tab's list fills over a few frames rather than holding one up.
constexpr int ProductsAFrame = 2;
/// The reward pop-up's index and type for the member's reward.
constexpr int VipRewardIndex = 1;
constexpr int VipRewardType = -1;

/// Lays the live children of a horizontal list out from its left edge, each at its own width, and sizes the
/// list to hold them.
void LayOutRow(engine::Node& content) {
    float x = RowPadding;
    for (const auto& child : content.Children()) {
        // Rebuild destroys the old rows shortly before the new ones are laid out; one still listed
        // must not take up room.
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        // With anchor and pivot both on the left edge, x is the distance from the list's left side
        // to the child's, whatever the child's width.
        child->SetAnchors({0, 0.5f});
        child->SetPivot({0, 0.5f});
        child->SetAnchoredPosition({x, 0});
        x += child->Size().x + RowSpacing;
    }
    // The loop leaves a spacing after the last child, which is taken off before the right padding
    // is added. Children of 100 and 200 end at x = 332, and the width is 332 - 12 + 8 = 328. An
    // empty list comes to 4.
    content.SetWidth(std::max(0.0f, x - RowSpacing + RowPadding));
}

}  // namespace

// ---------------------------------------------------------------------------------------------------- lists

std::vector<std::vector<const InAppPurchase*>> GameStorePanel::GemColumns(
    const std::vector<const InAppPurchase*>& products) {
    std::vector<std::vector<const InAppPurchase*>> columns;
    // p counts every product in the list, those skipped below included, so the order of the whole
    // list decides the pairs. Gem products at positions 4 to 7 give two columns, 4 with 5 and 6
    // with 7.
    for (std::size_t p = 0; p < products.size(); ++p) {
        const InAppPurchase* row = products[p];
        if (!row ||
            (row->type != ProductKind::Gem && row->type != ProductKind::FreeGem && row->type != ProductKind::Piggy))
            continue;
        if (p % 2 == 0) columns.emplace_back();
        // A row at an odd position before any column is not shown.
        if (columns.empty()) continue;
        columns.back().push_back(row);
    }
    return columns;
}

std::vector<const InAppPurchase*> GameStorePanel::BoostRows() const {
    std::vector<const InAppPurchase*> rows;
    // boostSorts sets the order, not the product list. A voucher with no booster product leaves no
    // gap, and a second product with the same voucher is not listed.
    for (int voucher : boostSorts) {
        auto it = std::find_if(appPurchases.begin(), appPurchases.end(), [voucher](const InAppPurchase* row) {
            return row->type == ProductKind::Boost && row->voucher == voucher;
        });
        if (it != appPurchases.end()) rows.push_back(*it);
    }
    return rows;
}

std::vector<const InAppPurchase*> GameStorePanel::PackageRows() const {
    // Ownership is read when the list is made, so the no-ads row leaves the tab at the next
    // rebuild.
    const bool noAdsOwned = PlayerInfo::Instance().HasAd.Get() != 0;
    std::vector<const InAppPurchase*> rows;
    for (const InAppPurchase* row : appPurchases)
        if (row->type == ProductKind::Package || (row->type == ProductKind::NoAds && !noAdsOwned)) rows.push_back(row);
    return rows;
}

// ---------------------------------------------------------------------------------------------------- tabs

void GameStorePanel::ShowShopPanel(ShopType shopType) {
    currentShop = shopType;
    // All four marks go off first; the switch below then lights the one of the chosen tab.
    for (const auto* select : {&btnPackageSelect, &btnBoostSelect, &btnGemSelect, &btnMebershipSelect})
        SetShown(*select, false);
    SetShown(btnClose, true);
    RefreshGemHint();

    SetShown(packageObj, shopType == ShopType::Package);
    SetShown(gemObj, shopType == ShopType::Gem);
    SetShown(boostObj, shopType == ShopType::Boost);
    SetShown(membershipObj, shopType == ShopType::Membership);
    switch (shopType) {
        case ShopType::Package:
            SetShown(btnPackageSelect, true);
            InitPackage(true);
            break;
        case ShopType::Gem:
            SetShown(btnGemSelect, true);
            // Only the tab being opened is rebuilt. Each list has its own routine handle, so
            // switching tabs does not stop another list's build.
            Rebuild(gemContent, gemRebuild_, GemColumns(appPurchases), true);
            NimSDK::Instance().FireBaseEvent("Chest_show", "");
            break;
        case ShopType::Boost: {
            SetShown(btnBoostSelect, true);
            std::vector<std::vector<const InAppPurchase*>> rows;
            // Rebuild takes groups; without columns each product is a group of one, placed
            // straight in the list.
            for (const InAppPurchase* row : BoostRows())
                rows.push_back({row});
            Rebuild(boostContent, boostRebuild_, rows, false);
            break;
        }
        case ShopType::Membership:
            SetShown(btnMebershipSelect, true);
            ShowVip();
            // Not logged when the pop-up queue opened the store.
            if (!isPopviewEnter) NimSDK::Instance().FireBaseEvent("VIP_open", "");
            break;
    }
}

void GameStorePanel::RefreshGemHint() {
    engine::Rig* hit = hit_Gem.Get();
    if (!hit) return;
    PlayerInfo& player = PlayerInfo::Instance();
    NetWorkTime& clock = NetWorkTime::Instance();
    // Without a working network clock the hint stays hidden, even with ad openings left. Otherwise
    // one of the two is enough: a free time equal to the clock gives 0 and already counts as
    // reached.
    const bool show =
        clock.CheckWork() && (player.LuxBoxFreeTime.Get() - clock.WebDateTime <= 0 || player.NormalBoxNumAD.Get() > 0);
    hit->GetNode().SetActive(show);
    if (show) hit->SetAnimation(0, "idle", true);
}

void GameStorePanel::InitPackage(bool) {
    std::vector<std::vector<const InAppPurchase*>> rows;
    for (const InAppPurchase* row : PackageRows())
        rows.push_back({row});
    Rebuild(packageContent, packageRebuild_, rows, false);
}

void GameStorePanel::Rebuild(const engine::Ref<engine::Node>& list, engine::RoutineHandle& handle,
                             std::vector<std::vector<const InAppPurchase*>> rows, bool columns) {
    engine::Node* content = list.Get();
    if (!content) return;
    // A build runs over several frames; an older one left running would go on adding its rows to
    // the list cleared here.
    StopRoutine(handle);
    for (const auto& child : content->Children()) {
        const std::string& name = child->Name();
        // These entries are told apart by name alone, so renaming one in the template would have
        // it destroyed with the rows.
        if (name == "DayReward" || name == "NormalBox" || name == "LuxBox") continue;
        child->Destroy();
    }
    // The handle is kept so that the next Rebuild of this list can stop this build.
    handle = StartRoutine(BuildRows(list, std::move(rows), columns));
}

// The list and the rows are taken by value because the routine outlives the call that started it;
// references would dangle after the first wait.
engine::Routine GameStorePanel::BuildRows(engine::Ref<engine::Node> list,
                                          std::vector<std::vector<const InAppPurchase*>> rows, bool columns) {
    co_await engine::EndOfFrame{};
    ResourcesManager& res = ResourcesManager::Instance();
    int built = 0;
    for (const auto& group : rows) {
        // Checked between groups, so a group is never split. Five single rows come as 2, 2 and 1;
        // columns of two come one a frame.
        if (built >= ProductsAFrame) {
            // Places what has been built so far, so the rows do not lie on top of each other
            // during the wait.
            if (engine::Node* content = list.Get()) LayOutRow(*content);
            built = 0;
            co_await engine::NextFrame{};
            co_await engine::EndOfFrame{};
        }
        // Looked up again for each group, since the list may have been destroyed during a wait;
        // the build then ends.
        engine::Node* content = list.Get();
        if (!content) co_return;
        engine::Node* parent = content;
        if (columns) {
            engine::Node& column = content->AddChild("Column");
            column.SetLocalPosition(engine::vec3(0, 0, 0));
            column.SetLocalScale(1);
            // LayOutRow reads the size of each child, so the column needs its own. The height is
            // exactly two cells: 2 x 289.4 = 578.8.
            column.SetSize({GemColumnWidth, GemColumnHeight});
            auto& grid = column.Add<engine::GridLayoutGroup>();
            grid.SetCellSize({GemCellWidth, GemCellHeight});
            grid.SetStartAxis(engine::GridLayoutGroup::Axis::Vertical);
            parent = &column;
        }
        for (const InAppPurchase* product : group) {
            engine::Node* row = res.GetObject(RowTemplate);
            if (!row) co_return;
            // Each row is named after its product, so that it can be told apart from its neighbours.
            row->SetName(fmt::format("Item{}", product->voucher));
            // The parent comes first, so that the rotation and scale set next are relative to it.
            row->SetParent(parent);
            row->SetLocalRotation(0);
            row->SetLocalScale(1);
            StoreItem& item = row->GetOrAdd<StoreItem>();
            item.InitStoreItem(product, 0);
            // Counts products, not groups, so a full column uses up the frame's share by itself.
            ++built;
        }
    }
    // Covers the rows made since the last wait, and also a tab with no products, where only the
    // fixed entries remain.
    if (engine::Node* content = list.Get()) LayOutRow(*content);
}

// ---------------------------------------------------------------------------------------------------- member page

bool GameStorePanel::CanClaimVip() const {
    const engine::CivilTime last = PlayerInfo::Instance().ReceiveVip.Get();
    const engine::CivilTime now = engine::app().DeviceNow();
    // One claim a calendar day: the whole date is compared, so a claim on the 5th leaves the 5th of the next
    // month open.
    return last.Year() != now.Year() || last.Month() != now.Month() || last.Day() != now.Day();
}

void GameStorePanel::ShowVip() {
    const bool open = CanClaimVip();
    SetShown(btnGet, open);
    SetShown(BtnGetDisable, !open);
}

void GameStorePanel::OnClickAward() {
    SoundManager::Instance().Click();
    // Asked again here because the button shows the state of the moment the page was opened.
    if (!CanClaimVip()) return;
    // The date is written before the pop-up opens, so another press on the same day stops at the
    // check above.
    PlayerInfo::Instance().ReceiveVip = engine::app().DeviceNow();
    if (RewardPanel* reward = RewardPanel::Instance())
        reward->OnShowPanel(VipRewardIndex, VipRewardType, MemberReward, {}, true);
    SetShown(btnGet, false);
    SetShown(BtnGetDisable, true);
}

}  // namespace ladle
