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
    static constexpr const char* HolidayHolloween = "006-HolidayHolloween";
    /// "004-GameShop1" to "004-GameShop8" for restaurants 1 to 8.
    static std::string GameShop(int shop);
    /// "005-ActivityShop1" to "005-ActivityShop8" for the event restaurants 101 to 108 (by slot 1 to 8).
    static std::string ActivityShop(int slot);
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
