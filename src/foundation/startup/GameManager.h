#pragma once
// The global state of a run, a component of the persistent root "GameManager". Only what the saved progress
// uses so far is here.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/startup/GameType.h"
#include "foundation/startup/LanguageType.h"

namespace ladle {

class GameManager final : public engine::Component {
public:
    static GameManager& Instance();
    /// The persistent root object that carries the single instances.
    static engine::Node& GetObject();

    /// The menu scene "002-GameMenu" is the active scene.
    bool CheckMainScene() const;
    /// The holiday scene "006-HolidayHolloween" is the active scene.
    bool CheckHolidayHalloween() const;
    /// A restaurant scene "004-GameShop<n>" is the active scene.
    bool CheckPlayGame() const;

    // --- settings; the music switch's setter tells the sound service
    bool GameMusicIsOn() const { return gameMusicIsOn_; }
    void SetGameMusicIsOn(bool on);
    float GameMusicVolume() const { return gameMusicVolume_; }
    void SetGameMusicVolume(float volume) { gameMusicVolume_ = volume; }
    bool GameEffectIsOn() const { return gameEffectIsOn_; }
    void SetGameEffectIsOn(bool on) { gameEffectIsOn_ = on; }
    float GameEffectVolume() const { return gameEffectVolume_; }
    void SetGameEffectVolume(float volume) { gameEffectVolume_ = volume; }

    LanguageType languageType = LanguageType::English;
    /// The kind of play in progress.
    ladle::GameType GameType = ladle::GameType::None;
    /// The daily task changed since the chef and task change panel last looked.
    bool DaliyHadChanged = false;
    /// The achievement hint is showing in the menu.
    bool IsAchievementPanel = false;

    /// The chef whose hint the menu shows next; 0 none.
    int ChefId_CurrentTips = 0;

private:
    void OnCreate() override;

    bool gameMusicIsOn_ = true;
    float gameMusicVolume_ = 1;
    bool gameEffectIsOn_ = true;
    float gameEffectVolume_ = 1;

    static inline engine::Ref<GameManager> instance_;
};

}  // namespace ladle
