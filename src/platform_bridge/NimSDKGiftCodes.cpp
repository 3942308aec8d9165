// Gift codes: an accepted code waits (saved) for its activation reply, which names the product it gives; the
// product is delivered like a missing order, without the first-purchase doubling and without bookkeeping.
#include "engine/core/Log.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "menu/MenuUIManager.h"
#include "platform_bridge/BridgeText.h"
#include "platform_bridge/NimSDK.h"

namespace ladle {

namespace {
constexpr const char* Accepted = "0";
/// With no platform layer every code is refused with this error.
constexpr const char* Refused = "1";
/// Shown when an accepted code cannot be paid out (its product unknown, unreadable or not payable now).
constexpr const char* Unusable = "2";
constexpr float DesktopReplyDelay = 0.5f;
constexpr int PiggyType = 7;
}  // namespace

void NimSDK::QueryGameCode(const std::string& code) {
    if (OnAndroid()) return void(CallJava("QueryGameCode", {code}));
    if (OnNone()) Invoke([this] { QueryGameCodeComplete(Refused); }, DesktopReplyDelay);
}

void NimSDK::QueryGameCodeComplete(const std::string& text) {
    const std::vector<std::string> fields = SplitFields(text, ',');
    const std::string& err = fields[0];
    if (err.empty()) return engine::Log::Warning("A gift-code query reply without an error code was dropped");
    if (err != Accepted) return ShowGiftCodeResult(err, nullptr);
    if (fields.size() < 2 || fields[1].empty())
        return engine::Log::Warning("An accepted gift-code reply without its code was dropped");
    PlayerInfo::Instance().AddGameCode(fields[1]);
}

void NimSDK::ActivateGameCodeComplete(const std::string& text) {
    const std::vector<std::string> fields = SplitFields(text, ',');
    const std::string& err = fields[0];
    // Only the error code: the code and the product are the player's.
    if (Debug()) engine::Log::Debug("查询兑换码返回====> {}", err);
    if (err.empty() || fields.size() < 2 || fields[1].empty())
        return engine::Log::Warning("A gift-code activation reply without \"error,code\" was dropped");
    const std::string& code = fields[1];
    PlayerInfo& player = PlayerInfo::Instance();
    if (err != Accepted) {
        player.RemoveGameCode(code);
        return ShowGiftCodeResult(err, nullptr);
    }
    const std::string productId = fields.size() >= 3 ? Tools::GetSkuByAesEncrypt(fields[2]) : std::string();
    const InAppPurchase* product = GameData::Instance().GetInAppPurchaseDataBySku(productId);
    if (!product) {
        engine::Log::Warning("An accepted gift code names no product of the tables");
        player.RemoveGameCode(code);
        return ShowGiftCodeResult(Unusable, nullptr);
    }
    // A piggy bank pays out of the current record; without one the code stays pending for the next menu start.
    if (product->type == PiggyType && !GameManager::Instance().currPiggyBank)
        return ShowGiftCodeResult(Unusable, nullptr);
    player.RemoveGameCode(code);
    DeliverProduct(*product, true);
    GameManager& game = GameManager::Instance();
    if (game.CheckMainScene()) {
        game.ShowGameCodeTips_InAppId = 0;
        ShowGiftCodeResult(Accepted, product);
    } else {
        game.ShowGameCodeTips_InAppId = product->voucher;
    }
}

void NimSDK::ShowGiftCodeResult(const std::string& errcode, const InAppPurchase* product) {
    // Results are shown in the menu only.
    if (!GameManager::Instance().CheckMainScene()) return;
    if (OnGiftCodeResult) OnGiftCodeResult(errcode, product);
    if (MenuUIManager* menu = MenuUIManager::Instance())
        TipsSystem::ShowGiftCodeTips(menu->GetNode(), errcode, product);
}

}  // namespace ladle
