/*
 * Ties the shared sprint bar to the cooking sprint's saved points and claim count, and passes taps
 * and offers on to CookingSprintPanel. A claim raises the saved count, hands the award to the
 * reward pop-up and lays the gifts again, which may put the next one on offer.
 */
#include "menu/SprintProgess.h"

#include "engine/scene/Node.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "menu/CookingSprintPanel.h"
#include "menu/GameMaskPanel.h"
#include "menu/MainMenuPanel.h"
#include "menu/RewardPanel.h"
#include "platform_bridge/NimSDK.h"

namespace ladle {

namespace {
constexpr int SprintMaskAlpha = 180;

CookingSprintPanel* Panel() {
    return CookingSprintPanel::Instance();
}
}  // namespace

// The fill comes first, as FreshView lays the gifts from the rows and the highest target it
// stores.
void SprintProgess::Show() {
    ShowFill(GameManager::Instance().CurSprintList, PlayerInfo::Instance().CookingSprintProgess);
    FreshView();
}

void SprintProgess::FreshView() {
    const PlayerInfo& player = PlayerInfo::Instance();
    LayGifts(player.CookingSprintReceiveCount, player.CookingSprintProgess);
}

void SprintProgess::OfferGift() {
    if (CookingSprintPanel* panel = Panel()) panel->SetBtn_Type(CookingSprintPanel::ShowReceive);
}

void SprintProgess::OnItemClick(const Sprint& sprint, engine::Node* item) {
    if (CookingSprintPanel* panel = Panel()) panel->OnGiftItemClick(sprint.reward, item);
}

void SprintProgess::ReceiveAward() {
    // Only a gift on offer is claimed, one at a time: the next one waits until its reward pop-up has gone.
    if (Cur_Award.empty()) return;
    // The claim button may come back for the next gift while the pop-up is still up, so an active
    // pop-up blocks the claim.
    if (RewardPanel* popup = RewardPanel::Instance(); popup && popup->GetNode().ActiveSelf()) return;
    StopOffer();
    PlayerInfo& player = PlayerInfo::Instance();
    player.CookingSprintReceiveCount = player.CookingSprintReceiveCount + 1;
    const int count = player.CookingSprintReceiveCount;
    NimSDK::Instance().FireBaseParamEvent("FoodRush_GiftClaim", std::to_string(count), true);
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ShowCookingSprintEffect(false);
    CookingSprintPanel* panel = Panel();
    if (panel) panel->ReceiveAwardComplete();
    // A copy is taken because Cur_Award is cleared here and may be refilled with the next gift's
    // reward by FreshView below.
    const std::string award = Cur_Award;
    Cur_Award.clear();
    if (RewardPanel* popup = RewardPanel::Instance()) {
        // The follow-up runs after the reward is granted, and puts the mask back under the sprint
        // panel. It looks both panels up again, as either may be gone by then.
        popup->OnShowPanel(
            1, RewardPanel::TypeSprintGift, award,
            [] {
                GameMaskPanel* mask = GameMaskPanel::Instance();
                CookingSprintPanel* sprint = CookingSprintPanel::Instance();
                if (!mask || !sprint) return;
                mask->ChangeMaskaApha(SprintMaskAlpha);
                mask->PlaceBelow(sprint->GetNode());
            },
            false);
    }
    // The button is set before FreshView, which may override it through OfferGift. With targets
    // 20, 50 and 100 and 60 points, the first claim sets the start button, then FreshView offers
    // the second gift and the claim button returns. The third claim leaves the display button.
    if (panel) panel->SetBtn_Type(count >= MostGifts ? CookingSprintPanel::ShowDisplay : CookingSprintPanel::ShowStart);
    FreshView();
}

}  // namespace ladle
