#pragma once
// What the two level drivers share: the restaurant's (ShopManager) and the event restaurant's (ActivityManager).
// Both hold the kitchen's machine slots and plate lists, the level's rows, the boosters in force and the trash
// lid, and answer the KitchenLevel questions that do not depend on which rules are played. What differs (the
// pause and settlement, the rows a station reads, the clock, the end check) each driver says itself.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "kitchen/KitchenLevel.h"

#include <array>
#include <vector>

namespace engine {
class Image;
class Node;
class Sprite;
}  // namespace engine

namespace ladle {

struct Chapter;
struct Chapter_target;
struct ShopBgData;
class BaseFoodPlate;
class BaseMachineController;
class BaseMachineTools;

class KitchenDriver : public engine::Component, public KitchenLevel {
public:
    // --- KitchenLevel
    const GameData::List<FoodData>& Foods() const override { return FoodDatas; }
    const GameData::List<ShopUpgradeData>& UpgradeRows() const override { return shopUpgradeDatas; }
    bool QuickCooker() const override { return quickCooker; }
    bool Thermostat() const override { return thermostat; }
    bool AutomaticService() const override { return automaticService; }
    bool DoubleScore() const override { return doubleIntegral; }
    bool TutorialRunning() const override;
    bool CanDiscard(int groupId) const override;
    /// Food burnt: the no-burnt-food constraint (101) breaks, with its hint (13) at the food.
    void FoodBurnt(engine::Node& where) override;
    /// Food thrown away: its coins are charged, and the nothing-thrown-away constraint (102) breaks, with its hint
    /// (14) ringing the food and the trash lid.
    void FoodDiscarded(int cost, engine::vec3 position) override;
    const Chapter* LevelChapter() const override { return chapter; }
    const ladle::ShopBgData* PictureRow() const override { return shopBgData_; }
    void RefillFood() override { CreateFood(); }

    // --- restaurant-specific operations (each restaurant overrides what it needs and runs the base body)
    /// Finds the machine groups and machines under "Content" and puts them in the slots.
    virtual void InitMachineTools() {}
    /// Fills `automaticPoints` with the points where the automatic service's mark shows.
    virtual void GetAutomaticPoints() {}
    /// Whether some machine shows a cooking timer, for the idle hint (the restaurants'; the event kitchens keep
    /// it empty).
    virtual void GetHasTimeBackShow() {}
    /// Makes a new plate at the drink machine (`machineTools1`) after a dish was served, and when a level
    /// tutorial ends.
    virtual void CreateFood();

    // --- the level's end and its marks
    /// The end check of the level's own rules.
    virtual void CheckGameWin() = 0;
    /// After a continue that left nothing to play, the end check; otherwise nothing.
    void CheckNext();
    /// Food thrown into the trash: charges `value` coins and opens the lid.
    virtual void ReduceGold(int value) = 0;
    /// Where the trash lid is, or the origin when the kitchen has none.
    engine::vec3 GetTrashPoint() const;
    /// The automatic service's mark popping up at a point.
    void AutomaticServiceAnim(engine::Node& point);

    // --- state read by customers, plates, machines, the HUD and the level screens
    GameData::List<FoodData> FoodDatas;
    GameData::List<ShopUpgradeData> shopUpgradeDatas;
    const Chapter* chapter = nullptr;
    const Chapter_target* Chapter_Target = nullptr;
    std::array<engine::Ref<engine::Sprite>, 2> trashSprites;
    engine::Ref<engine::Image> trash;
    /// Seconds until the trash lid closes again.
    float Timer = 0;
    float gameRestTime = 0;
    int targetNum = 0;
    int allComboEarn = 0;
    bool doubleIntegral = false;
    bool quickCooker = false;
    bool thermostat = false;
    bool automaticService = false;
    std::vector<engine::Ref<engine::Node>> automaticPoints;
    std::vector<engine::Ref<BaseFoodPlate>> allFoodDatas;
    std::vector<engine::Ref<BaseMachineTools>> allMachineTools;
    engine::Ref<BaseMachineController> machineController1, machineController2;
    engine::Ref<BaseMachineTools> machineTools1, machineTools2, machineTools3, machineTools4, machineTools5,
        machineTools6, machineTools7, machineTools8, machineTools9;
    engine::Ref<engine::Image> rawimg_Bg, rawimg_Desk;
    const ladle::ShopBgData* ShopBgData() const { return shopBgData_; }
    /// Upgrade groups whose plates a double tap may throw away.
    std::vector<int> CanDropLitterUpgradeIds{2, 4, 22, 32, 37, 48, 57, 65, 72, 78, 85, 87, 95, 99, 103};

protected:
    /// Counts the trash lid's open time down and closes it when the time is up.
    void CloseTrashWhenDue(float dt);

    const ladle::ShopBgData* shopBgData_ = nullptr;
};

}  // namespace ladle
