#include "store/GameStorePanel.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGridGroup.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"
#include "store/BuyStoreProp.h"
#include "store/PhysicalPanel.h"
#include "store/ProductKind.h"
#include "store/StoreBox.h"
#include "store/StoreItem.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace ladle {

namespace {
constexpr int FullLivesText = 8016;
constexpr int OkText = 10109;
constexpr const char* RowTemplate = "StoreRow";
constexpr float CounterSeconds = 0.5f;
constexpr float CountUpDelay = 1.0f;
constexpr float RowSpacing = 12;
constexpr float RowPadding = 8;
/// The reward pop-up's index and type for the member's reward.
constexpr int VipRewardIndex = 1;
constexpr int VipRewardType = -1;

constexpr int HolidayUi = 6;

/// Lays the live children of a horizontal list out from its left edge, each at its own width, and sizes the
/// list to hold them.
void LayOutRow(engine::Node& content) {
    float x = RowPadding;
    for (const auto& child : content.Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        child->SetAnchors({0, 0.5f});
        child->SetPivot({0, 0.5f});
        child->SetAnchoredPosition({x, 0});
        x += child->Size().x + RowSpacing;
    }
    content.SetWidth(std::max(0.0f, x - RowSpacing + RowPadding));
}

void SetText(const engine::Ref<engine::Text>& ref, const std::string& text) {
    if (engine::Text* t = ref.Get()) t->SetText(text);
}

/// The shown number of a counter, when its text is a whole number.
std::optional<int> ShownNumber(const engine::Ref<engine::Text>& ref) {
    const engine::Text* t = ref.Get();
    return t ? ParseInt(t->GetText()) : std::nullopt;
}

}  // namespace

GameStorePanel* GameStorePanel::Instance() {
    return MenuPanel(_instance, MenuPanels::GameStorePanel);
}

// ---------------------------------------------------------------------------------------------------- lists

std::vector<std::vector<const InAppPurchase*>> GameStorePanel::GemColumns(
    const std::vector<const InAppPurchase*>& products) {
    std::vector<std::vector<const InAppPurchase*>> columns;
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
    for (int voucher : boostSorts) {
        auto it = std::find_if(appPurchases.begin(), appPurchases.end(), [voucher](const InAppPurchase* row) {
            return row->type == ProductKind::Boost && row->voucher == voucher;
        });
        if (it != appPurchases.end()) rows.push_back(*it);
    }
    return rows;
}

std::vector<const InAppPurchase*> GameStorePanel::PackageRows() const {
    const bool noAdsOwned = PlayerInfo::Instance().HasAd.Get() != 0;
    std::vector<const InAppPurchase*> rows;
    for (const InAppPurchase* row : appPurchases)
        if (row->type == ProductKind::Package || (row->type == ProductKind::NoAds && !noAdsOwned)) rows.push_back(row);
    return rows;
}

// ---------------------------------------------------------------------------------------------------- creation

void GameStorePanel::OnCreate() {
    for (const InAppPurchase* row : GameData::Instance().GetAllAppPurchases())
        if (row->UiType != HolidayUi) appPurchases.push_back(row);

    engine::Node* root = &GetNode();
    storeLove = root->Find("TopLeft/GameLove");
    loveCount = Tools::Find<engine::Text>(root, "TopLeft/GameLove/NormalIcon/Count");
    loveTime = Tools::Find<engine::Text>(root, "TopLeft/GameLove/Num");
    diamondsTxt = Tools::Find<engine::Text>(root, "TopLeft/GameDiamonds/Num");
    storeDiamonds = root->Find("TopLeft/GameDiamonds/Icon");
    infiniteLove = root->Find("TopLeft/GameLove/InfiniteLove");
    loveIcon = root->Find("TopLeft/GameLove/NormalIcon");
    btnLovePlus = Tools::Find<engine::Button>(root, "TopLeft/GameLove/BtnPlus");
    packageObj = root->Find("Package");
    boostObj = root->Find("Boost");
    gemObj = root->Find("Gem");
    membershipObj = root->Find("Membership");
    packageRect = Tools::Find<engine::ScrollView>(root, "Package/PackageView");
    packageContent = root->Find("Package/PackageView/Viewport/Content");
    boostContent = root->Find("Boost/BoostView/Viewport/Content");
    gemContent = root->Find("Gem/GemView/Viewport/Content");
    scrollRect_Gem = Tools::Find<engine::ScrollView>(root, "Gem/GemView");
    img_Arrow = Tools::Find<engine::Image>(root, "Gem/Arrow");
    btnPackage = Tools::Find<engine::Button>(root, "SwitchButton/Normal/BtnPackage/BtnPackageNormal");
    btnGem = Tools::Find<engine::Button>(root, "SwitchButton/Normal/BtnGem/BtnGemNormal");
    btnBoost = Tools::Find<engine::Button>(root, "SwitchButton/Normal/BtnBoost/BtnBoostNormal");
    btnMebership = Tools::Find<engine::Button>(root, "SwitchButton/Normal/BtnMembership/BtnMembershipNormal");
    btnPackageSelect = Tools::Find<engine::Image>(root, "SwitchButton/Normal/BtnPackage/BtnPackageSelect");
    btnBoostSelect = Tools::Find<engine::Image>(root, "SwitchButton/Normal/BtnBoost/BtnBoostSelect");
    btnGemSelect = Tools::Find<engine::Image>(root, "SwitchButton/Normal/BtnGem/BtnGemSelect");
    btnMebershipSelect = Tools::Find<engine::Image>(root, "SwitchButton/Normal/BtnMembership/BtnMembershipSelect");
    hit_Gem = Tools::Find<engine::Rig>(root, "SwitchButton/Normal/BtnGem/Hit");
    if (engine::Rig* hit = hit_Gem.Get()) hit->Initialize(true);
    btnClose = Tools::Find<engine::Button>(root, "btnClose");
    pruchaseComplete = root->Find("BuyPruchaseComplete");
    propInfo = Tools::Find<engine::Text>(root, "BuyPruchaseComplete/PropInfo");
    btnOk = Tools::Find<engine::Button>(root, "BuyPruchaseComplete/btnOk");
    pruchaseOk = Tools::Find<engine::Text>(root, "BuyPruchaseComplete/btnOk/Text");
    img_Bg = Tools::Find<engine::Image>(root, "Bg");

    if (engine::ScrollView* gems = scrollRect_Gem.Get())
        gems->ValueChanged.Add(*this, [this](engine::vec2 at) {
            if (engine::Image* arrow = img_Arrow.Get())
                arrow->SetColor(engine::Color::White().WithAlpha(std::clamp(1 - at.x, 0.0f, 1.0f)));
        });
    auto tab = [this](const engine::Ref<engine::Button>& button, const char* event, ShopType type) {
        if (engine::Button* b = button.Get())
            b->onClick.Add(*this, [this, event, type] {
                SoundManager::Instance().Click();
                NimSDK::Instance().FireBaseEvent(event, "");
                ShowShopPanel(type);
            });
    };
    tab(btnPackage, "Package_click", ShopType::Package);
    tab(btnGem, "Gem_click", ShopType::Gem);
    tab(btnBoost, "Booster_click", ShopType::Boost);
    tab(btnMebership, "VIPBotton_click", ShopType::Membership);
    if (engine::Button* b = btnClose.Get()) b->onClick.Add(*this, [this] { OnClickClose(); });
    if (engine::Button* b = btnOk.Get()) b->onClick.Add(*this, [this] { ConfirmDialog(); });
    if (engine::Button* b = btnLovePlus.Get())
        b->onClick.Add(*this, [] {
            SoundManager::Instance().Click();
            if (PhysicalPanel* lives = PhysicalPanel::Instance()) lives->InitPhysicalPanel();
        });

    // The last open-icon row gates one object of the store.
    const auto& icons = GameData::Instance().GetOpeniconDatas();
    if (!icons.empty()) {
        const OpeniconData& row = *icons.back();
        if (engine::Node* gated = root->Find(row.control)) {
            int shop = 0, level = 0, orders = 0;
            const auto fields = ParseIntList(row.condition);
            if (fields && fields->size() >= 3) {
                shop = (*fields)[0];
                level = (*fields)[1];
                orders = (*fields)[2];
            }
            gated->SetActive(fields && fields->size() >= 3 &&
                             PlayerInfo::Instance().GetFinishOrde(shop, level) >= orders);
        }
    }

    // The title moves right of the counters when they would reach it.
    if (engine::Image* title = Tools::Find<engine::Image>(root, "Title"); title && root->Parent()) {
        const float w = root->Parent()->Size().x;
        const engine::Node* topLeft = root->Find("TopLeft");
        const float l = topLeft ? topLeft->Size().x : 0;
        const float t = title->GetNode().Size().x;
        if (l + t / 2 >= w / 2) {
            const engine::vec3 at = title->GetNode().LocalPosition();
            title->GetNode().SetLocalPosition(engine::vec3(w / 2 - (w - l) + t / 2, at.y, at.z));
        }
    }

    if (engine::Node* vip = root->Find("Membership/VipBg")) vip->SetLocalScale(Tools::ScreenAdjust());
    btnGet = Tools::Find<engine::Button>(root, "Membership/VipBg/BtnGet");
    BtnGetDisable = root->Find("Membership/VipBg/BtnGetDisable");
    if (engine::Button* b = btnGet.Get()) {
        b->onClick.Clear();
        b->onClick.Add(*this, [this] { OnGetVipReward(); });
    }
    SetShown(btnGet, false);
    SetShown(BtnGetDisable, false);
}

// ---------------------------------------------------------------------------------------------------- opening

void GameStorePanel::InitShopPanel(ShopType shopType, bool ispopviewEnter, bool isActishopViewEnter) {
    engine::Node& root = GetNode();
    engine::Tw::Kill(root);
    closing_ = false;
    if (engine::Image* bg = img_Bg.Get()) {
        engine::Tw::Kill(*bg);
        bg->SetColor(engine::Color::White());
    }
    StayShopTime = 0;
    startDownTime = false;
    isStayTen = false;
    isStayTwenty = false;
    isPopviewEnter = ispopviewEnter;
    IsActivityShopEnter = isActishopViewEnter;

    root.SetActive(true);
    root.SetAsLastSibling();
    PlaceBelowOverlays();
    PlayerInfo& player = PlayerInfo::Instance();
    SetText(loveCount, std::to_string(player.Life));
    diamondsNum = player.PlayerGem.Get();
    SetText(diamondsTxt, std::to_string(diamondsNum));
    SetShown(pruchaseComplete, false);
    if (engine::Node* mask = root.Find("StoreMaskPanel")) mask->SetActive(false);

    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    AnimTween::WindowPopUp(root, [this] { startDownTime = true; });
    if (GameMaskPanel* mask = GameMaskPanel::Instance()) mask->HideMask();
    NimSDK::Instance().FireBaseEvent("Shop_open", "");
    ShowShopPanel(shopType);
}

void GameStorePanel::PlaceBelowOverlays() {
    // The store opens over every panel but the quick purchases, the lives panel, the grant's flight and the
    // dialogs, which stay above it; the mask and the message dialog stay last.
    engine::Node& root = GetNode();
    engine::Node* parent = root.Parent();
    if (!parent) return;
    static constexpr std::string_view Above[] = {"RewardPanel",        "PhysicalPanel",   "BuyPropPanel",
                                                 "BuyGemPanel",        "RewardAnimPanel", "PleaseExpectPanel",
                                                 "PrivacyPolicyPanel", "GameMaskPanel",   "MessageDialog"};
    int lowest = -1;
    for (std::string_view name : Above)
        if (engine::Node* n = parent->Find(name); n && n != &root) {
            const int index = n->SiblingIndex();
            if (lowest < 0 || index < lowest) lowest = index;
        }
    if (lowest < 0) return;
    int index = root.SiblingIndex();
    if (index < lowest) --lowest;
    root.SetSiblingIndex(lowest);
}

// ---------------------------------------------------------------------------------------------------- tabs

void GameStorePanel::ShowShopPanel(ShopType shopType) {
    currentShop = shopType;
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
            Rebuild(gemContent, gemRebuild_, GemColumns(appPurchases), true);
            NimSDK::Instance().FireBaseEvent("Chest_show", "");
            break;
        case ShopType::Boost: {
            SetShown(btnBoostSelect, true);
            std::vector<std::vector<const InAppPurchase*>> rows;
            for (const InAppPurchase* row : BoostRows())
                rows.push_back({row});
            Rebuild(boostContent, boostRebuild_, rows, false);
            break;
        }
        case ShopType::Membership:
            SetShown(btnMebershipSelect, true);
            ShowVip();
            if (!isPopviewEnter) NimSDK::Instance().FireBaseEvent("VIP_open", "");
            break;
    }
}

void GameStorePanel::RefreshGemHint() {
    engine::Rig* hit = hit_Gem.Get();
    if (!hit) return;
    PlayerInfo& player = PlayerInfo::Instance();
    NetWorkTime& clock = NetWorkTime::Instance();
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
    StopRoutine(handle);
    for (const auto& child : content->Children()) {
        const std::string& name = child->Name();
        if (name == "DayReward" || name == "NormalBox" || name == "LuxBox") continue;
        child->Destroy();
    }
    handle = StartRoutine(BuildRows(list, std::move(rows), columns));
}

engine::Routine GameStorePanel::BuildRows(engine::Ref<engine::Node> list,
                                          std::vector<std::vector<const InAppPurchase*>> rows, bool columns) {
    co_await engine::EndOfFrame{};
    engine::Node* content = list.Get();
    if (!content) co_return;
    ResourcesManager& res = ResourcesManager::Instance();
    for (const auto& group : rows) {
        engine::Node* parent = content;
        if (columns) {
            engine::Node& column = content->AddChild("Column");
            column.SetLocalPosition(engine::vec3(0, 0, 0));
            column.SetLocalScale(1);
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
            row->SetParent(parent);
            row->SetLocalRotation(0);
            row->SetLocalScale(1);
            StoreItem& item = row->GetOrAdd<StoreItem>();
            item.InitStoreItem(product, 0);
        }
    }
    LayOutRow(*content);
}

// ---------------------------------------------------------------------------------------------------- counters

void GameStorePanel::ChangePlayerLift(const std::string& liftStr, const std::string& timer, bool isInfinite) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (isInfinite) {
        SetText(loveTime, timer);
        SetShown(infiniteLove, true);
        SetShown(loveIcon, false);
        SetShown(btnLovePlus, false);
        SetShown(loveCount, false);
        return;
    }
    SetShown(loveIcon, true);
    SetShown(infiniteLove, false);
    SetShown(loveCount, true);
    SetText(loveCount, liftStr);
    if (player.Life < PlayerInfo::MaxLife) {
        SetText(loveTime, timer);
        SetShown(btnLovePlus, true);
    } else {
        SetShown(btnLovePlus, false);
        SetText(loveTime, GameData::Instance().GetLanguage(FullLivesText));
    }
}

void GameStorePanel::RollCounter(int from, int to, float delay) {
    engine::Text* text = diamondsTxt.Get();
    if (!text) return;
    engine::Tw::Kill(*text);
    num = from;
    engine::Ref<engine::Text> ref = *text;
    engine::Tw::Float(*text, float(from), float(to), CounterSeconds, [this, ref](float v) {
        num = static_cast<int>(std::lround(v));
        if (engine::Text* t = ref.Get()) t->SetText(std::to_string(num));
    }).SetDelay(delay);
}

void GameStorePanel::ChangePlayerGem() {
    const int gems = PlayerInfo::Instance().PlayerGem.Get();
    diamondsNum = gems;
    if (const std::optional<int> shown = ShownNumber(diamondsTxt))
        RollCounter(*shown, gems, 0);
    else
        SetText(diamondsTxt, std::to_string(gems));
}

void GameStorePanel::ChangePlayerProp(const std::string& rewardStr) {
    if (rewardStr.empty()) return;
    // The counter ends at the balance: the price already left it, so only what is truly owned shows.
    const int gems = PlayerInfo::Instance().PlayerGem.Get();
    const std::optional<std::vector<Reward>> entries = ParseRewards(rewardStr);
    if (!entries) return;
    const bool anyGems =
        std::any_of(entries->begin(), entries->end(), [](const Reward& r) { return r.id == StoreItem::GemsId; });
    if (!anyGems) return;
    const int from = ShownNumber(diamondsTxt).value_or(diamondsNum);
    RollCounter(from, gems, CountUpDelay);
    diamondsNum = gems;
}

void GameStorePanel::ChangePlayerProp(int consumeDia) {
    const int from = diamondsNum;
    RollCounter(from, from - consumeDia, 0);
    diamondsNum = PlayerInfo::Instance().PlayerGem.Get();
}

// ---------------------------------------------------------------------------------------------------- dialogs

void GameStorePanel::PruchaseCompleteItem(const InAppPurchase& appPurchase, int GemNum) {
    if (!IsActive()) return;
    std::string message = GameData::Instance().GetLanguage(appPurchase.info_id);
    if (GemNum != 0) message = FillPlaceholder(message, "{0}", std::to_string(GemNum));
    OpenDialog(message);
    PlayerInfo& player = PlayerInfo::Instance();
    SetText(loveCount, std::to_string(player.Life));
    diamondsNum = player.PlayerGem.Get();
    if (engine::Text* t = diamondsTxt.Get()) engine::Tw::Kill(*t);
    SetText(diamondsTxt, std::to_string(diamondsNum));
}

void GameStorePanel::ShowDialog(const std::string& info) {
    if (!IsActive()) return;
    OpenDialog(info);
}

void GameStorePanel::OpenDialog(const std::string& message) {
    engine::Node* box = pruchaseComplete.Get();
    if (!box) return;
    ChangeStoreMask(true);
    engine::Tw::Kill(*box);
    box->SetActive(true);
    box->SetAsLastSibling();
    AnimTween::WindowPopUp(*box);
    SetText(propInfo, message);
    SetText(pruchaseOk, GameData::Instance().GetLanguage(OkText));
}

void GameStorePanel::ConfirmDialog() {
    engine::Node* box = pruchaseComplete.Get();
    if (!box || !box->ActiveSelf() || dialogClosing_) return;
    SoundManager::Instance().Click();
    dialogClosing_ = true;
    engine::Ref<engine::Node> ref = *box;
    AnimTween::WindowPopDown(*box, [this, ref] {
        dialogClosing_ = false;
        if (engine::Node* n = ref.Get()) n->SetActive(false);
    });
    ChangeStoreMask(false);
}

void GameStorePanel::ChangeStoreMask(bool isActive) {
    engine::Image* mask = Tools::Find<engine::Image>(&GetNode(), "StoreMaskPanel");
    if (!mask) return;
    engine::Tw::Kill(*mask);
    engine::Node& node = mask->GetNode();
    if (isActive) {
        node.SetActive(true);
        engine::Tw::Fade(*mask, maskAlpha, AnimTween::WindowDuration);
        return;
    }
    if (engine::Text* t = diamondsTxt.Get()) engine::Tw::Kill(*t);
    diamondsNum = PlayerInfo::Instance().PlayerGem.Get();
    SetText(diamondsTxt, std::to_string(diamondsNum));
    engine::Ref<engine::Node> ref = node;
    engine::Tw::Fade(*mask, 0, AnimTween::WindowDuration).OnComplete([ref] {
        if (engine::Node* n = ref.Get()) n->SetActive(false);
    });
}

void GameStorePanel::BuyStorePropId(int storeId, StoreItem* targetItem) {
    ChangeStoreMask(true);
    if (BuyStoreProp* dialog = Tools::Find<BuyStoreProp>(&GetNode(), "BuyStoreProp"))
        dialog->InitBuyProp(storeId, targetItem);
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

void GameStorePanel::OnGetVipReward() {
    SoundManager::Instance().Click();
    if (!CanClaimVip()) return;
    PlayerInfo::Instance().ReceiveVip = engine::app().DeviceNow();
    if (RewardPanel* reward = RewardPanel::Instance())
        reward->OnShowPanel(VipRewardIndex, VipRewardType, MemberReward, {}, true);
    SetShown(btnGet, false);
    SetShown(BtnGetDisable, true);
}

// ---------------------------------------------------------------------------------------------------- closing

void GameStorePanel::OnClickClose() {
    // A treasure box that is opening keeps the store up until its prize shows.
    if (closing_ || !IsActive() || StoreBox::IsOpening()) return;
    closing_ = true;
    SoundManager::Instance().Close();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
        bar->ChangePlayerCoin();
        bar->ChangePlayerGem();
    }
    engine::Image* bg = img_Bg.Get();
    auto done = [this] {
        closing_ = false;
        GetNode().SetActive(false);
        // A dialog over the store leaves the mask below it; with the store gone the mask stays only below a panel
        // still open, and shows again there (the store took it away while it was up).
        if (GameMaskPanel* mask = GameMaskPanel::Instance()) {
            MenuUIManager* menu = MenuUIManager::Instance();
            if (engine::Node* below = menu ? menu->TopOpenPanel(&GetNode()) : nullptr)
                menu->ShowMask(*below);
            else
                mask->HideMask();
        }
        if (IsActivityShopEnter) {
            if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ShowActivityShop(false, false);
            return;
        }
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
        if (MenuUIManager* menu = MenuUIManager::Instance()) {
            menu->UnlockMainIcon();
            menu->ShowGamePopView(false);
        }
    };
    if (!bg) {
        done();
        return;
    }
    AnimTween::WindowBGHidle(*bg).OnComplete(done);
}

void GameStorePanel::PanelClose() {
    if (!IsActive()) return;
    closing_ = true;
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
        bar->ChangePlayerCoin();
        bar->ChangePlayerGem();
    }
    AnimTween::WindowPopDown(GetNode(), [this] {
        closing_ = false;
        GetNode().SetActive(false);
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->CheckHoldPanel();
    });
}

// ---------------------------------------------------------------------------------------------------- each frame

void GameStorePanel::OnFrame(float dt) {
    if (startDownTime) {
        StayShopTime += dt;
        if (!isStayTen && StayShopTime >= 10) {
            isStayTen = true;
            NimSDK::Instance().FireBaseEvent("Shop_stay10s", "");
        } else if (isStayTen && !isStayTwenty && StayShopTime >= 20) {
            isStayTwenty = true;
            startDownTime = false;
            NimSDK::Instance().FireBaseEvent("Shop_stay20s", "");
        }
    }
    if (closing_) return;
    const engine::Node* dialog = GetNode().Find("BuyStoreProp");
    const bool dialogOpen = IsShown(pruchaseComplete.Get());
    if (!dialogOpen && dialog && dialog->ActiveSelf()) return;
    // A pop-up over the store (a reward, the lives, a quick purchase) takes the press itself.
    if (!MenuUIManager::BackKeyFor(GetNode())) return;
    if (dialogOpen)
        ConfirmDialog();
    else
        OnClickClose();
}

}  // namespace ladle
