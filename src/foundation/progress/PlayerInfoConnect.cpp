// What the table rules and helpers read of the saved progress, connected when the progress is created.
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/EncryptHelper.h"
#include "foundation/services/LiveState.h"

namespace ladle {

void PlayerInfo::OnCreate() {
    LiveState::Player& hooks = Live().player;
    hooks.GetFinishOrde.Set([](int shop, int level) { return Instance().GetFinishOrde(shop, level); });
    hooks.GetOpenedLv.Set([](int shop) { return Instance().GetOpenedLv(shop); });
    hooks.GetAllKey.Set([](int shop) { return Instance().GetAllKey(shop); });
    hooks.GetChefSkill.Set([](int chefId) { return Instance().GetChefSkill(chefId); });
    hooks.GetChefDebris.Set([](int chefId) { return Instance().GetChefDebris(chefId); });
    hooks.UnpurchasedGemIapIds.Set([] { return Instance().UnpurchasedGemIapIds.Get(); });
    hooks.SetUnpurchasedGemIapIds.Set([](const std::string& ids) { Instance().UnpurchasedGemIapIds = ids; });
    hooks.ActivityShop.Set([] { return Instance().ActivityShop.Get(); });
    hooks.ActivityLevel.Set([] { return Instance().ActivityLevel.Get(); });
    hooks.GetActivityScore.Set([](int shop) { return Instance().GetActivityScore(shop); });
    hooks.GetHolidayShopProgess.Set([](int holiday) { return Instance().GetHolidayShopProgess(holiday); });
    hooks.CookingSprintReceiveCount.Set([] { return Instance().CookingSprintReceiveCount.Get(); });
    hooks.GetHolidaySprintReceived.Set([](int holiday) { return Instance().GetHolidaySprintReceived(holiday); });
    hooks.PlayerGold.Set([] { return Instance().PlayerGold.Get(); });

    // A product id is never empty, so the empty text means the reply could not be decrypted.
    Live().crypto.AesDecrypt.Set([](const std::string& text) -> std::optional<std::string> {
        std::string clear = EncryptHelper::AesDecrypt(text);
        if (clear.empty()) return std::nullopt;
        return clear;
    });
}

}  // namespace ladle
