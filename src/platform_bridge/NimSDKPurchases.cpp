// Store purchases: an order is pending from its payment report until it is delivered, and every paid order is
// granted exactly once: by its buyer's callback when that buyer still waits for it, otherwise by the bridge itself
// as a missing order.
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "holiday/HalloweenPackagePanel.h"
#include "menu/MainMenuPanel.h"
#include "platform_bridge/BridgeText.h"
#include "platform_bridge/NimSDK.h"
#include "platform_bridge/VexHost.h"

#include <algorithm>

namespace ladle {

namespace {
constexpr int NoviceVoucher = 51;
constexpr int FundVoucher = 52;
constexpr int PiggyType = 7;
constexpr int NoAdsType = 5;
constexpr int HolidayPackUiType = 6;
constexpr int GemsRewardId = 2;
/// The platform layer's static method that consumes one owned order of a product: "true" when it held one.
constexpr const char* ConsumeMethod = "ConsumeInApp";

bool IsPending(const std::string& productId) {
    const std::vector<std::string>& pending = PlayerInfo::Instance().GetHistoryPurchaseInfos();
    return std::find(pending.begin(), pending.end(), productId) != pending.end();
}

float Dollars(const InAppPurchase& product) {
    try {
        return std::stof(product.dollar_Cost);
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void NimSDK::Purchase(PURCHASETYPE, const std::string& productId, Action onComplete, const engine::Object* owner) {
    purchaseItemComplete = std::move(onComplete);
    purchaseSkuHeld_ = productId;
    purchaseOwner_ = owner;
    purchaseOwned_ = owner != nullptr;
    if (OnAndroid()) return void(CallJava("PurchaseItem", {productId}));
    if (OnIos()) {
        if (Debug()) engine::Log::Debug("Type:  购买  SKU:  {}", productId);
        iosRequests_.push_back(productId);
        VexHost::invokeVex(VexHost::ZK_PURCHASE_PURCHASE_VERIFY, JsonBody({{"productId", productId}}));
        return;
    }
    OnPurchaseItemComplete(std::string("0,") + INAPP + "," + productId);
}

void NimSDK::OnPurchaseSuccess(const std::string& productId) {
    if (Debug()) engine::Log::Debug("订单付款成功===> {}", productId);
    if (productId.empty() || !GameData::Instance().GetInAppPurchaseDataBySku(productId)) return;
    PlayerInfo::Instance().AddPurchase(productId, PURCHASETYPE::PURCHASETYPE_INAPP);
}

bool NimSDK::BuyerWaitsFor(const std::string& productId) const {
    if (!purchaseItemComplete || productId != purchaseSkuHeld_) return false;
    return !purchaseOwned_ || purchaseOwner_;
}

void NimSDK::OnPurchaseItemComplete(const std::string& reply) {
    const std::vector<std::string> fields = SplitFields(reply, ',');
    const std::optional<int> code = fields.empty() ? std::nullopt : ParseInt(fields[0]);
    if (fields.size() < 3 || !code || fields[2].empty()) {
        engine::Log::Warning("A purchase reply without \"result,kind,product\" was dropped");
        return;
    }
    // The pending check comes first, so that a repeated or unasked-for reply changes nothing.
    if (!OnNone() && !IsPending(fields[2])) {
        engine::Log::Info("本地不包含缓存记录===>  {}", fields[2]);
        return;
    }
    result = *code;
    type = fields[1];
    sku = fields[2];
    const bool paid = result == 0;
    const InAppPurchase* product = GameData::Instance().GetInAppPurchaseDataBySku(sku);
    PlayerInfo& player = PlayerInfo::Instance();
    // A failed reply leaves a paid order pending: the store may still report it owned.
    if (paid) {
        player.CompletePurchase(sku);
        if (product) {
            AddDollars(*product);
            OnPurchaseComplete(*product);
            ApplyPurchaseState(*product);
        }
        if (!player.IsFirstPurch) player.IsFirstPurch = true;
    }
    engine::Log::Info("支付回调========> {}", sku);
    if (BuyerWaitsFor(sku)) {
        // Copied, so that a callback that starts the next purchase does not end its own call.
        const Action callback = purchaseItemComplete;
        engine::Guarded(this, callback);
        return;
    }
    // Nobody waits for these goods (no callback, another purchase replaced it, the panel is gone): the bridge
    // grants them itself.
    if (paid && product && type == INAPP) DeliverProduct(*product, false);
}

void NimSDK::AddDollars(const InAppPurchase& product) {
    PlayerInfo& player = PlayerInfo::Instance();
    player.PurchaseHistory = player.PurchaseHistory + Dollars(product);
}

void NimSDK::ApplyPurchaseState(const InAppPurchase& product) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (product.voucher == NoviceVoucher && player.NoviceState != 1) {
        player.NoviceState = 1;
        if (GameManager::Instance().CheckMainScene())
            if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ChangeNoviceTime(-1, -1);
    }
    if (product.voucher == FundVoucher && !player.IsBuyFund) player.IsBuyFund = true;
}

void NimSDK::QueryHistoryInApp() {
    if (!OnAndroid()) return;
    if (Debug()) engine::Log::Debug("发起查询历史订单信息====> ");
    CallJava("QueryHistoryInApp");
}

void NimSDK::OnQueryHistoryInAppComplete(const std::string& ids) {
    if (ids.empty()) return;
    if (Debug()) engine::Log::Debug("查询历史订单返回====> {}", ids);
    const std::vector<std::string> owned = SplitFields(ids, ',');
    const std::vector<std::string> missing =
        Tools::HasMissingOrder(owned, PlayerInfo::Instance().GetHistoryPurchaseInfos());
    if (Debug()) engine::Log::Debug("对比获得的漏单个数======> {0}", missing.size());
    // One entry per order, in the reply's order: a pending one is delivered as a missing order; one the game never
    // heard of (the app closed before its payment report came) only once the store gives it up, so that a stale
    // or repeated reply cannot deliver it twice. Either way the store consumes what was delivered.
    for (const std::string& id : owned) {
        if (IsPending(id)) {
            if (DeliverMissingOrder(id)) CallJava(ConsumeMethod, {id});
            continue;
        }
        const InAppPurchase* product = GameData::Instance().GetInAppPurchaseDataBySku(id);
        if (!product || !CanDeliverMissing(*product)) continue;
        if (!CallJavaBool(ConsumeMethod, {id})) continue;
        engine::Log::Info("An order owned without a payment report was delivered: {}", id);
        DeliverPaidOrder(*product);
    }
}

void NimSDK::OnMissingOrder(const std::string& productId) {
    DeliverMissingOrder(productId);
}

bool NimSDK::CanDeliverMissing(const InAppPurchase& product) const {
    // A piggy bank is paid out of the current record; without one the order waits for a later query.
    if (product.type == PiggyType && !GameManager::Instance().currPiggyBank) {
        engine::Log::Warning("A missing piggy-bank order waits: no piggy bank is current");
        return false;
    }
    return true;
}

bool NimSDK::DeliverMissingOrder(const std::string& productId) {
    if (!IsPending(productId)) return false;
    const InAppPurchase* product = GameData::Instance().GetInAppPurchaseDataBySku(productId);
    if (product && !CanDeliverMissing(*product)) return false;
    PlayerInfo::Instance().CompletePurchase(productId);
    if (Debug()) engine::Log::Debug("漏单sku ======> {}", productId);
    if (product)
        DeliverPaidOrder(*product);
    else if (!PlayerInfo::Instance().IsFirstPurch)
        PlayerInfo::Instance().IsFirstPurch = true;
    return true;
}

void NimSDK::DeliverPaidOrder(const InAppPurchase& product) {
    PlayerInfo& player = PlayerInfo::Instance();
    if (!player.IsFirstPurch) player.IsFirstPurch = true;
    AddDollars(product);
    ApplyPurchaseState(product);
    DeliverProduct(product, false);
}

bool NimSDK::DeliverProduct(const InAppPurchase& product, bool isGameCode) {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    if (product.type == PiggyType) {
        const PiggyBankData* piggy = game.currPiggyBank;
        if (!piggy) return false;
        const int id = player.FinishedId;
        const int saved = player.GetNumberPiggyHas(id);
        player.SetNumberPiggyHas(id, 0);
        if (game.CheckMainScene())
            if (MainMenuPanel* menu = MainMenuPanel::Instance()) menu->ChangePiggyHasGem();
        // A gift code pays the full ceiling, a purchase what was saved up to it.
        const int gems = isGameCode ? piggy->ceiling_max : std::min(saved, piggy->ceiling_max);
        game.PruchaseCompleteReward(fmt::format("{},{}", GemsRewardId, gems), product.voucher, isGameCode);
        Tools::FreshGameGem();
        return true;
    }
    if (product.type == NoAdsType) {
        player.HasAd = 1;
        return true;
    }
    if (product.UiType == HolidayPackUiType) {
        HolidayManager& holiday = HolidayManager::Instance();
        // The holiday pack panel asks for this when it next opens; an open one shows the pack at once.
        holiday.MissOrderPackageId = product.voucher;
        if (const HolidayData* running = holiday.CurrentHolidayData)
            player.SetHolidayBuyPackageIdDic(running->id, product.voucher);
        game.PruchaseCompleteReward(product.gem_Base, product.voucher, isGameCode);
        if (game.CheckHolidayHalloween())
            if (HalloweenPackagePanel* packs = HalloweenPackagePanel::Instance(); packs && packs->IsOpen()) {
                holiday.MissOrderPackageId = 0;
                packs->BuyPruchaseComplete(product);
            }
        Tools::FreshGameGem();
        return true;
    }
    if (product.voucher == FundVoucher) player.IsBuyFund = true;
    if (product.voucher == NoviceVoucher) player.NoviceState = 1;
    game.PruchaseCompleteReward(product.gem_Base, product.voucher, isGameCode);
    Tools::FreshGameGem();
    return true;
}

bool NimSDK::ClaimIosRequest(const std::string& productId) {
    const auto it = std::find(iosRequests_.begin(), iosRequests_.end(), productId);
    if (it == iosRequests_.end()) return false;
    iosRequests_.erase(it);
    return true;
}

void NimSDK::ValidateProductIds() {
    if (OnIos()) VexHost::invokeVex(VexHost::ZK_VALIDATE_PRODUCTID, "");
}

void NimSDK::ReStore() {
    if (OnIos()) VexHost::invokeVex(VexHost::ZK_SUB_ANDPURCHASE_RESTORE, "");
}

void NimSDK::ReStoreComplete(const std::string& reply) {
    const std::vector<std::string> fields = SplitFields(reply, ',');
    const std::optional<int> code = ParseInt(fields[0]);
    if (!code) return engine::Log::Warning("A restore reply without a code was dropped");
    if (*code != 0) {
        if (Debug()) engine::Log::Debug("恢复内购失败： Msg: {}", *code);
        return;
    }
    if (reStoreSku_GrowthFund.empty()) return;
    if (std::find(fields.begin() + 1, fields.end(), reStoreSku_GrowthFund) != fields.end())
        PlayerInfo::Instance().IsBuyFund = true;
}

}  // namespace ladle
