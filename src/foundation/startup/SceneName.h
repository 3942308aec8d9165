#pragma once
// The scenes of the game, and the one way to change scene: through the loading scene.

#include <string>
#include <string_view>

namespace ladle {

class SceneName final {
public:
    SceneName() = delete;

    static constexpr const char* GameStart = "001-GameStart";
    static constexpr const char* GameMenu = "002-GameMenu";
    static constexpr const char* GameLoading = "003-GameLoading";
    static constexpr const char* GameShop1 = "004-GameShop1";
    static constexpr const char* GameShop2 = "004-GameShop2";
    static constexpr const char* GameShop3 = "004-GameShop3";
    static constexpr const char* GameShop4 = "004-GameShop4";
    static constexpr const char* GameShop5 = "004-GameShop5";
    static constexpr const char* GameShop6 = "004-GameShop6";
    static constexpr const char* GameShop7 = "004-GameShop7";
    static constexpr const char* GameShop8 = "004-GameShop8";
    static constexpr const char* ActivityShop1 = "005-ActivityShop1";
    static constexpr const char* ActivityShop2 = "005-ActivityShop2";
    static constexpr const char* ActivityShop3 = "005-ActivityShop3";
    static constexpr const char* ActivityShop4 = "005-ActivityShop4";
    static constexpr const char* ActivityShop5 = "005-ActivityShop5";
    static constexpr const char* ActivityShop6 = "005-ActivityShop6";
    static constexpr const char* ActivityShop7 = "005-ActivityShop7";
    static constexpr const char* ActivityShop8 = "005-ActivityShop8";
    static constexpr const char* HolidayHolloween = "006-HolidayHolloween";
    /// GameShop1 to GameShop8 for restaurants 1 to 8; the empty text for another number.
    static std::string GameShop(int shop);
    static bool IsGameShop(std::string_view scene);
    static bool IsActivityShop(std::string_view scene);

    /// The scene that the loading scene loads next.
    static std::string TargetScene;

    /// Records the target, clears the record of a level left by a loss, a quit or an event win, and loads the
    /// loading scene, which loads the target.
    static void LoadGame(const std::string& targetSceneName);
    /// The scene of the restaurant being played (by GameManager::ShopLevel, or by the holiday restaurant in
    /// holiday mode); the empty text for none. The argument is not used.
    static std::string GetGameShop(int chatper = 0);
};

}  // namespace ladle
