#include "kitchen/ShopManager.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"

namespace ladle {

ShopManager* ShopManager::Instance() {
    ShopManager* shop = engine::app().Scenes().Current().FindOfType<ShopManager>(true);
    if (!shop) engine::Log::Error("Get Shop Manager Is Null");
    return shop;
}

void ShopManager::GamePauseRestart(bool isGamePaused) {
    GamePause = isGamePaused;
    GamePauseEvent.Invoke(isGamePaused);
}

// --- set-up (filled by the level set-up work)
void ShopManager::OnCreate() {}
void ShopManager::OnFrame(float) {}
void ShopManager::ShopStart() {}
void ShopManager::SetShopBg() {}
void ShopManager::PropDoubleIntegral(bool on) {
    doubleIntegral = on;
}
void ShopManager::PropThermostat(bool on) {
    thermostat = on;
}
void ShopManager::GetLevel(const BaseMachineController&, int& level, int& foodLevel) const {
    level = foodLevel = 0;
}
void ShopManager::GetLevel(const BaseMachineTools&, int& level, int& foodLevel) const {
    level = foodLevel = 0;
}
bool ShopManager::IsUnLock(int, int) const {
    return true;
}
engine::Node* ShopManager::GetUIMapTarget(int) {
    return nullptr;
}

// --- play (filled by the clock and settlement work)
void ShopManager::RefreshEnergy(int) {}
engine::Routine ShopManager::WaitTimeCheckWin(float timer) {
    co_await engine::Seconds{timer};
}
void ShopManager::CheckGameWin() {}
void ShopManager::AchievingSchedule(int, int) {}
void ShopManager::CheckAchievementData(int, bool) {}
void ShopManager::ReduceGold(int) {}
engine::vec3 ShopManager::GetTrashPoint() const {
    return {};
}
void ShopManager::LoadHandTips() {}
void ShopManager::UnloadHandTips() {}
engine::Node* ShopManager::GetHandTagretPoint() {
    return nullptr;
}

// --- boosters, continues, special targets, food, buffs (filled by their work)
void ShopManager::PropFastCooker(bool on) {
    quickCooker = on;
}
void ShopManager::PropAutomaticService(bool on, bool) {
    automaticService = on;
}
bool ShopManager::CheckChapter_Target(int) const {
    return false;
}
void ShopManager::ChapterTargetHint(int) {}
void ShopManager::RetryBurnUp() {}
// Filled by the driver work.
void ShopManager::DoubleIntegralAnim(engine::Node*, engine::vec3, BaseFoodPlate*) {}
// Filled by the driver work.
engine::Node* ShopManager::ThermostatAnim(engine::Node*, const std::string&) {
    return nullptr;
}
void ShopManager::CheckNext() {}
// Filled by the boosters work.
void ShopManager::MatchingFood(const std::vector<int>&) {}
bool ShopManager::CheckSpawnFood() {
    return false;
}
void ShopManager::CreateGuideFood(const std::string&) {}
bool ShopManager::CheckBuff(int) {
    return false;
}
void ShopManager::ReleaseBuff(int, const std::string&, int, float) {}

}  // namespace ladle
