#pragma once
// Helpers used everywhere: components by child path, table cells, unlock tests on table conditions, recipe
// matching, dates, screen and text width, event-restaurant names, sprint tiers and platform texts. No state:
// each helper reads the live services it names when it is called.

#include "engine/core/CivilTime.h"
#include "engine/core/Math.h"
#include "engine/scene/Node.h"

#include <array>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace engine {
class Graphic;
}

namespace ladle {

struct Condition;
struct FoodData;
struct HolidayData;
struct ShopUpgradeData;
struct Sprint;

class Tools final {
public:
    Tools() = delete;

    /// Coins per gem when a coin price is covered with gems.
    static constexpr int GEMTOCOIN = 20;

    // --- the scene graph (ToolsScene.cpp); a path is child names joined by "/", "" the node itself

    /// The T on the node at path below `node`: a binding. When the node, the object or the T is missing it
    /// answers null and logs an error naming the function that binds (the component) and the path, so that a
    /// renamed object is found at once rather than quietly switching a feature off.
    template <class T>
    static T* Find(const engine::Node* node, std::string_view path,
                   std::source_location site = std::source_location::current()) {
        T* found = FindOptional<T>(node, path);
        if (!found) LogMissingBinding(node, path, engine::DemangledName(typeid(T).name()), site);
        return found;
    }
    /// The same for a binding that a component does without: null, and no log.
    template <class T>
    static T* FindOptional(const engine::Node* node, std::string_view path) {
        if (!node) return nullptr;
        engine::Node* target = node->Find(path);
        return target ? target->Get<T>() : nullptr;
    }
    /// The error of a binding that found nothing: "Missing binding in <Class::Function>: no <type> at "<path>"
    /// below <node's path>".
    static void LogMissingBinding(const engine::Node* node, std::string_view path, std::string_view type,
                                  const std::source_location& site);
    /// The children "Point1" to "Point<pointNum>" of the node at path, each null when absent; nothing when
    /// that node is missing.
    static std::optional<std::vector<engine::Node*>> FindingPoints(const engine::Node* node, std::string_view path,
                                                                   int pointNum);
    /// The point when it is active and holds exactly childCount objects, else null.
    static engine::Node* GetTargetPoint(engine::Node* point, int childCount);
    /// The particle systems on the children "System1" to "System3" of the node at path.
    template <class ParticleSystem>
    static std::optional<std::array<ParticleSystem*, 3>> FindingSystem(const engine::Node* node,
                                                                       std::string_view path) {
        const engine::Node* holder = node ? node->Find(path) : nullptr;
        if (!holder) return std::nullopt;
        std::array<ParticleSystem*, 3> systems{};
        for (int i = 0; i < 3; ++i)
            systems[i] = FindOptional<ParticleSystem>(holder, "System" + std::to_string(i + 1));
        return systems;
    }
    /// Every graphic of the node and below it drawn grey, or back in colour.
    static void SetGray(engine::Node& node);
    static void SetNomal(engine::Node& node);

    // --- texts and numbers (ToolsText.cpp)

    /// Cuts at every character of `separator`, keeping empty pieces.
    static std::vector<std::string> StringSplit(std::string_view text, std::string_view separator);
    /// The same without the empty pieces.
    static std::vector<std::string> StringSplitEx(std::string_view text, std::string_view separator);
    /// The width in pixels of a message set in a text widget's font, size and style: the sum of the
    /// characters' advances.
    static int CalculateLengthOfText(std::string_view message, const engine::Graphic& text);
    /// "RRGGBBAA" as a colour.
    static engine::Color HexToColor(std::string_view hex);
    /// The gems that cover what the player's coins lack for a price.
    static int ToGem(int coins);
    /// Every match of a regular expression, in order; nothing for a blank value or no match.
    static std::optional<std::vector<std::string>> GetPathPoint(std::string_view value, const std::string& pattern);
    static bool CheckEmail(std::string_view text);

    // --- dates and the screen (ToolsText.cpp)

    static bool IsSameDayByDataTime(engine::CivilTime a, engine::CivilTime b);
    /// Whole days from target to current, any part of a day counting as one.
    static int GetDateTimeInterval(engine::CivilTime current, engine::CivilTime target);
    /// 1.0 on screens at least 1.6 times as wide as high, else 0.8.
    static float GetScreenRate();
    /// Width over height divided by 2.1944444, clamped to 0..1: the scale of wide art on narrow screens.
    static float ScreenAdjust();
    /// The holiday running now by the device clock.
    static const HolidayData* GetHolidayDataByLocalTime();

    // --- unlock tests on table conditions (ToolsUnlock.cpp)

    /// Empty fails, "-1" passes, "shop,level,order" passes once that order of that level is finished.
    static bool IsUnlockTargetChapter(std::string_view condition);
    /// "shop,level,x": the player's event restaurant and event level have reached shop and level.
    static bool IsUnlockTargetActivityChapter(std::string_view condition);
    /// The current holiday's progress has reached the number in the text.
    static bool IsUnlockHolidayShop(std::string_view number);
    static bool IsUnlockActivityShop(int activityShop);
    /// The restaurant level that an event restaurant's table condition waits for, while the player has not reached
    /// it; nothing once it is reached or when there is none (a malformed condition is logged).
    static std::optional<Condition> ActivityShopWaitsFor(int activityShop);
    /// The event restaurant before this one (if any) has been played to its last level.
    static bool ActivityShopPreviousDone(int activityShop);
    /// A group that became available at the level just opened (the machines' new-item effect).
    static bool CurIsUnlock(int group, int level);
    static bool CurIsActivityUnlock(int group, int level);
    static bool IsThroughAllOrderByShop(int shopId);
    static int GetAllKey();

    // --- recipes (ToolsKitchen.cpp)

    /// The first dish of the level whose container and ingredient groups are exactly the rows' groups.
    static const FoodData* IsFoodProducts(const std::vector<const ShopUpgradeData*>& rows);
    static const FoodData* IsActivityFoodProducts(const std::vector<const ShopUpgradeData*>& rows);
    /// group_id and every row's group are among the integers of the list.
    static bool IsContainsItem(std::string_view list, int group_id, const std::vector<const ShopUpgradeData*>& rows);
    /// group_id and every row's group are among the dish's ingredient groups.
    static bool IsContains(const FoodData& food, const std::vector<const ShopUpgradeData*>& rows, int group_id);

    // --- event restaurants (ToolsEvent.cpp)

    /// "005-ActivityShop1" to "005-ActivityShop8" for 101 to 108; the empty text otherwise.
    static std::string GetActivitySceneName(int activityShop);
    static int GetActityShopGroup(int activityShop, int level);
    /// The first level of the group of a level: where a revived run restarts.
    static int GetResurrectionLevel(int activityShop, int level);
    static bool IsResurrectionLevel(int activityShop, int level);
    static bool IsLastRewardLevel(int activityShop, int level);

    // --- cooking sprints (ToolsEvent.cpp)

    /// The tier to play next, from the tiers already claimed; null when none.
    static const Sprint* GetCurrentSprintData(const std::vector<const Sprint*>& sprints);
    static const Sprint* GetCurHolidaySprintData(const std::vector<const Sprint*>& sprints);
    static int GetMaxTargetNum(const std::vector<const Sprint*>& sprints);

    // --- counters (ToolsRefresh.cpp)

    /// Brings the coin and gem counters on screen up to date after a grant from outside a screen's own flow;
    /// in a level, the title or the loading scene nothing is shown that would need it.
    static void FreshGameGem();

    // --- the platform (ToolsPlatform.cpp)

    /// The remote ad rate of a key: percent, the most per day and the condition; 0, 0 and "" when absent.
    static void GetDefConfigAdValue(const std::string& key, int& percentage_ordinary, int& maxCount,
                                    std::string& targetChapter);
    /// The purchase-history entries that are also cached orders, in history order.
    static std::vector<std::string> HasMissingOrder(const std::vector<std::string>& history,
                                                    const std::vector<std::string>& cached);
    /// The product id inside a gift-code reply; the empty text when it cannot be decrypted.
    static std::string GetSkuByAesEncrypt(const std::string& text);
};

}  // namespace ladle
