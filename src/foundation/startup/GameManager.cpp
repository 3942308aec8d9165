#include "foundation/startup/GameManager.h"

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/Persistent.h"

namespace ladle {

namespace {
constexpr const char* MenuScene = "002-GameMenu";
constexpr const char* HolidayScene = "006-HolidayHolloween";
constexpr std::string_view ShopScenePrefix = "004-GameShop";
}  // namespace

GameManager& GameManager::Instance() {
    return PersistentInstance(instance_);
}

engine::Node& GameManager::GetObject() {
    return PersistentRoot();
}

void GameManager::OnCreate() {
    // The tables and Tools read the language and the kind of play through these.
    Live().game.languageType.Set([] { return Instance().languageType; });
    Live().game.CurrentGameType.Set([] { return Instance().GameType; });
}

bool GameManager::CheckMainScene() const {
    return engine::app().Scenes().Current().Name() == MenuScene;
}

bool GameManager::CheckHolidayHalloween() const {
    return engine::app().Scenes().Current().Name() == HolidayScene;
}

bool GameManager::CheckPlayGame() const {
    return engine::app().Scenes().Current().Name().starts_with(ShopScenePrefix);
}

void GameManager::SetGameMusicIsOn(bool on) {
    gameMusicIsOn_ = on;
    SoundManager::Instance().ChangeBackSound();
}

}  // namespace ladle
