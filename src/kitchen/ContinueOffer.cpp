/*
 * Shows an item offer, takes its payment and applies the item to the level. The layout functions
 * only write to the nodes they are given and keep no state. PayGems changes the player's gems and
 * item count at once and leaves just the counter to a tween, while Apply is a separate step that
 * spends one owned item, or none for a video, and then acts through ContinueLevel. Debounce is the
 * one part with state of its own, and Take both tests and sets its lock.
 */
#include "kitchen/ContinueOffer.h"
#include "foundation/widgets/Shown.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/GemPackOffer.h"
#include "platform_bridge/NimSDK.h"
#include "store/BoosterPackOffer.h"

#include <cmath>

namespace ladle::ContinueOffer {

namespace {
void SetText(engine::Node* root, std::string_view path, const std::string& text) {
    // A path without a text is skipped, so a layout may lack one of these lines.
    if (auto* t = Tools::Find<engine::Text>(root, path)) t->SetText(text);
}
}  // namespace

void FillItem(engine::Node& layout, const FailureProcess& row, int infoId, int owned, bool showPack) {
    SetText(&layout, "PlusCount/Num", std::to_string(row.number));
    SetShownAt(&layout, "PlusCount", showPack);
    if (auto* icon = Tools::Find<engine::Rig>(&layout, "SpineIcon")) {
        icon->SetSkin(row.spineAnimName);
        icon->Initialize(true);
        icon->SetAnimation(0, "idle1", false);
    }
    SetText(&layout, "PropInfo", GameData::Instance().GetLanguage(infoId));
    SetText(&layout, "UseCount", GemPackOffer::Format(OwnedText, std::to_string(owned)));
}

void PopOwned(engine::Node& layout, int owned) {
    engine::Node* line = layout.Find("UseCount");
    if (!line) return;
    SetText(&layout, "UseCount", GemPackOffer::Format(OwnedText, std::to_string(owned)));
    line->SetActive(true);
    // An earlier pop may still be running; it is ended first so that two tweens do not drive the
    // same scale.
    engine::Tw::Kill(*line);
    line->SetLocalScale(engine::vec3{0, 0, 1});
    engine::Tw::Scale(*line, 1.0f, 0.3f).SetEase(engine::Ease::OutCubic);
}

void ShowPrice(engine::Node& btnOk, const FailureProcess& row, bool useOwned) {
    SetShownAt(&btnOk, "OKText", useOwned);
    SetShownAt(&btnOk, "PriceCount", !useOwned);
    if (!useOwned) SetText(&btnOk, "PriceCount", std::to_string(row.price_item));
}

std::string BuyEventName(int propId) {
    const BoosterPackOffer::BuyEvents* events = BoosterPackOffer::BuyEventsOf(propId);
    return events ? events->beforeLevel : std::string();
}

bool PayGems(const FailureProcess& row, engine::Text* gemText, const engine::Object& owner) {
    PlayerInfo& player = PlayerInfo::Instance();
    const int before = player.PlayerGem;
    // A balance equal to the price is enough: 100 gems pay for a price of 100 and leave 0.
    if (before < row.price_item) return false;
    player.PlayerGem = before - row.price_item;
    const int after = player.PlayerGem;
    if (gemText) {
        // The tween outlives this call, so it holds a Ref and checks it on each step instead of
        // keeping the raw pointer.
        engine::Ref<engine::Text> text = *gemText;
        engine::Tw::Float(owner, static_cast<float>(before), static_cast<float>(after), 0.5f, [text](float v) {
            if (engine::Text* t = text.Get()) t->SetText(std::to_string(static_cast<int>(std::lround(v))));
        }).SetDelay(0.3f);
    }
    // SetPropNum takes a change, not a new total: the pack size is added here, and SpendOne passes
    // -1.
    player.SetPropNum(row.prop_id, row.number);
    return true;
}

void SendBuyEvent(int propId) {
    const std::string name = BuyEventName(propId);
    if (!name.empty()) NimSDK::Instance().FireBaseEvent(name, "");
}

namespace {
void SpendOne(int propId, bool counted) {
    PlayerInfo::Instance().SetPropNum(propId, -1);
    if (counted) TaskManager::Instance().CheckAchievement(1, propId, 1);
}
}  // namespace

void Apply(ContinueLevel& level, int failureId, int propId, bool isAd, bool atQuit) {
    NimSDK& sdk = NimSDK::Instance();
    switch (propId) {
        case SecondChance:
            if (isAd)
                sdk.FireBaseAdsEvent("Ad_Reward_FreeChance_Finish", true);
            else
                SpendOne(propId, !atQuit);
            // With the target reached, a clock at 5 resumes the level and a clock at 0 settles it;
            // a missed target resumes it at either value.
            if (atQuit || !level.TargetReached() || level.ClockNumber() > 0) {
                if (failureId == 15) level.RefillPatience();
                // Food and patience are restored before Resume, so that play does not go on with
                // the state that caused the failure.
                if (failureId == 13) {
                    level.ResetBurntFood();
                    level.RefillPatience();
                }
                level.Resume();
                level.HideMask();
            } else {
                // This branch leaves the mask as it is and restores neither food nor patience.
                level.CheckGameWin();
            }
            return;
        case MoreCustomers:
            if (isAd) {
                level.AddCustomers(1);
                sdk.FireBaseAdsEvent("Ad_Reward_FreeGuest_Finish", true);
            } else {
                SpendOne(propId, !atQuit);
                level.AddCustomers(3);
            }
            level.HideMask();
            return;
        case MoreTime:
            if (isAd) {
                level.AddTime(15);
                sdk.FireBaseAdsEvent("Ad_Reward_FreeTime_Finish", true);
            } else {
                SpendOne(propId, !atQuit);
                level.AddTime(30);
            }
            level.HideMask();
            return;
        // Nothing is spent and no event is sent for an item not handled above.
        default:
            level.HideMask();
            return;
    }
}

bool Debounce::Take(const engine::Object& owner) {
    if (nextClick > 0) return false;
    // Locked before the tween starts, so a second tap in the same frame is refused. The lock falls
    // evenly: 0.1 s after a taken tap it is about 0.67, and a tap is still refused.
    nextClick = 1;
    // The tween writes through this pointer, so the Debounce must live at least as long as the
    // owner the tween is tied to.
    engine::Tw::Float(owner, 1, 0, 0.3f, [this](float v) { nextClick = v; }).SetEase(engine::Ease::Linear);
    return true;
}

}  // namespace ladle::ContinueOffer
