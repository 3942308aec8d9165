#include "event_screens/ActivityShopPanel.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "menu/MainMenuPanel.h"
#include "store/GameStorePanel.h"

namespace ladle {

void Tools::FreshGameGem() {
    GameManager& game = GameManager::Instance();
    if (game.CheckMainScene()) {
        // Each open counter on its own: the store lies over the menu bar, and both show gems.
        if (MainMenuPanel* menu = MainMenuPanel::Instance(); menu && menu->IsActive()) {
            menu->ChangePlayerCoin();
            menu->ChangePlayerGem();
        }
        if (GameStorePanel* store = GameStorePanel::Instance(); store && store->IsActive()) store->ChangePlayerGem();
        if (ActivityShopPanel* events = ActivityShopPanel::Instance(); events && events->IsActive())
            events->ChangePlayerGem();
        return;
    }
    if (game.CheckHolidayHalloween())
        if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->ChangePlayerGem();
}

}  // namespace ladle
