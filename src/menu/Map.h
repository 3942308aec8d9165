#pragma once
// The menu's restaurant map. Only what other screens call is here so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class Map final : public engine::Component {
public:
    /// The map of the menu scene, or null outside it.
    static Map* Instance();
    /// Redraws the restaurants from the opened one: locked, current with its keys, open.
    void InitMapShop();
    /// The restaurants drawn again, then the holiday's decorations or the everyday ones.
    void ChangeMapItemShowByHoliday();
    /// A tap on restaurant `level`: its info panel (as a window when `iswindow`), the locked pop-up, or the
    /// notice that it is still to come.
    void OnGameShopClick(int level, bool iswindow);
    /// Lets the map scroll or holds it still.
    void EnableScrollRect(bool isEnabled);

private:
    static inline engine::Ref<Map> _instance;
};

}  // namespace ladle
