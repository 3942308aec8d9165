#include "menu/Map.h"

#include "menu/MenuPanels.h"

namespace ladle {

Map* Map::Instance() {
    return MenuPanel(_instance, MenuPanels::Map);
}

// The menu work draws the restaurants on the map.
void Map::InitMapShop() {}
void Map::ChangeMapItemShowByHoliday() {}
// The map work opens the restaurant, its locked pop-up or the coming-soon notice.
void Map::OnGameShopClick(int, bool) {}
void Map::EnableScrollRect(bool) {}

}  // namespace ladle
