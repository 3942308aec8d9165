// What the restaurant level tells its customers, machines and plates: dishes, rows, levels, cooking and burning
// times, and the reports of burnt, thrown-away and served food and of progress.
#include "kitchen/ShopManager.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideItem.h"
#include "foundation/tutorial/GuideManager.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestManager.h"

#include <algorithm>

namespace ladle {

namespace {

/// Restaurant 1's scene gives done food two seconds more before it burns.
constexpr float Shop1ExtraBurn = 2;

}  // namespace

const ShopUpgradeData* ShopManager::UpgradeRow(int groupId, int level) const {
    GameManager& game = GameManager::Instance();
    switch (game.GameType) {
        case GameType::NormalGame:
            return GameData::Instance().GetShopUpgradeData(game.ShopLevel(), groupId, level);
        case GameType::Holiday:
            return GameData::Instance().GetHolidayUpgradeData(HolidayManager::Instance().HolidayShopLevel(), groupId,
                                                              level);
        default:
            return nullptr;
    }
}

int ShopManager::IngredientLevel(int groupId, int) const {
    // In a restaurant a container comes at the player's level of its own group, whatever was added to it.
    return GroupLevel(groupId);
}

float ShopManager::MachineTime(const ShopUpgradeData& row) const {
    return static_cast<float>(row.seconds);
}

float ShopManager::CookingTime(const ShopUpgradeData& makerRow) const {
    // A tutorial step may cook its food in a time of its own, so that the player is not kept waiting.
    GuideManager& guide = GuideManager::Instance();
    if (guide.CheckGuideNode())
        if (const GuideData* step = guide.curGuide(); step && step->NextProductionTime > 0)
            return static_cast<float>(step->NextProductionTime);
    return static_cast<float>(makerRow.seconds);
}

float ShopManager::BurnTime(const ShopUpgradeData&, const BaseMachineTools* maker) const {
    if (TutorialRunning() || thermostat || (maker && maker->isBuffThermostat)) return 0;
    GameManager& game = GameManager::Instance();
    return game.gameBurnUpDur + (game.CheckShop1() ? Shop1ExtraBurn : 0);
}

bool ShopManager::IsNewGoods(int groupId) const {
    return Tools::CurIsUnlock(groupId, 2);
}

void ShopManager::FoodBurnt(engine::Node& where) {
    guideTarget = &where;
    gameNotBurnFood = true;
    if (GuideManager::Instance().CheckGuideData(GuideEventType::FoodBurnt, 0, 0, 0, 0, 0)) GamePauseRestart(true);
    KitchenDriver::FoodBurnt(where);
}

void ShopManager::OfferFood(const std::vector<const ShopUpgradeData*>& rows, BaseFoodPlate* plate, bool& isPlayerSound,
                            bool automatic) {
    isPlayerSound = !automatic;
    if (GuestManager* guests = GuestManager::Instance()) guests->WantFood(rows, plate, isPlayerSound, automatic);
}

void ShopManager::FoodReadyInTutorial() {
    // The step being shown lets the next tap through to its target.
    if (GuideItem* overlay = engine::app().Scenes().FindOfType<GuideItem>()) StartRoutine(overlay->EventPenetration());
}

engine::Node* ShopManager::CreateSkillFigure(const std::string& skillIcon) {
    engine::Node* figure = ResourcesManager::Instance().GetObject(skillIcon);
    if (!figure) return nullptr;
    if (GameUIManager* hud = GameUIManager::Instance()) figure->SetParent(&hud->GetNode());
    figure->SetPosition(GameUIManager::Instance() ? GameUIManager::Instance()->GetSkillPosition() : engine::vec3{});
    return figure;
}

// --- what the customers ask

const FoodData* ShopManager::FoodById(int id) const {
    GameData& data = GameData::Instance();
    if (GameManager::Instance().GameType == GameType::Holiday)
        return data.GetHolidayFoodDataBy(HolidayManager::Instance().HolidayShopLevel(), id);
    return data.GetFoodDataBy(GameManager::Instance().ShopLevel(), id);
}

int ShopManager::GroupLevel(int group) const {
    PlayerInfo& player = PlayerInfo::Instance();
    return GameManager::Instance().GameType == GameType::Holiday ? player.GetHolidayMateriaLv(group)
                                                                 : player.GetMateriaLv(group);
}

void ShopManager::ReportProgress(int type, int num) {
    AchievingSchedule(type, num);
}

void ShopManager::ShowCustomersLeft(int left, bool init) {
    if (GameUIManager* hud = GameUIManager::Instance()) hud->GameProgress(1, left, init);
}

engine::Node* ShopManager::HudNode() {
    GameUIManager* hud = GameUIManager::Instance();
    return hud ? &hud->GetNode() : nullptr;
}

int ShopManager::ComboTo() {
    GameUIManager* hud = GameUIManager::Instance();
    return hud ? hud->ComboTo() : 0;
}

}  // namespace ladle
