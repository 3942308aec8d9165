#include "event_screens/ActivityLevelPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/ui/Image.h"
#include "event_kitchen/ActivityManager.h"
#include "event_screens/ActivityUIManager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Moves.h"
#include "foundation/widgets/UIManagerBase.h"

namespace ladle {

namespace {

constexpr float UnitsX = 28;
// The English line "Level N": a digit's cell, the word's picture and the space between them.
constexpr float DigitWidth = 60;
constexpr float WordWidth = 200;
constexpr float WordGap = 22;

}  // namespace

ActivityLevelPanel* ActivityLevelPanel::Instance() {
    return CachedPanel(instance_, ActivityUIManager::Instance(), "ActivityLevelPanel",
                       "Get ActivityLevelPanel Panel Is Null");
}

void ActivityLevelPanel::Init() {
    engine::Node& root = GetNode();
    root.SetActive(true);
    root.SetLocalPosition(engine::vec3{0, 0, root.LocalPosition().z});
    AnimTween::WindowPopUp(root);
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->ShowMaskClick();

    const bool english = GameManager::Instance().languageType() == LanguageType::English;
    Moves* number = Tools::Find<Moves>(&root, "LevelNumber");
    const int level = PlayerInfo::Instance().ActivityLevel;
    if (number) {
        number->SetGameMoves(std::to_string(level));
        // One digit stands alone in the middle of the number.
        engine::Image* tens = number->DecadeImg();
        engine::Image* units = number->TheUnitImg();
        if (tens) tens->GetNode().SetActive(level > 9);
        if (units) units->GetNode().SetLocalPosition(engine::vec2{level > 9 ? UnitsX : 0, 0});
    }
    engine::Image* title = Tools::Find<engine::Image>(&root, "ActivityLevel");
    if (title) {
        title->SetSprite(ResourcesManager::Instance().GetSprite(english ? "ActivityLevel_EN" : "ActivityLevel_CN"));
        title->SetNativeSize();
    }
    // In English the word and the number stand side by side, a word's space apart, centred on the plate.
    const float digits = level > 9 ? DigitWidth + 2 * UnitsX : DigitWidth;
    const float line = WordWidth + WordGap + digits;
    const float wordX = english ? -line / 2 + WordWidth / 2 : 0;
    const float numberX = english ? line / 2 - digits / 2 : 0;
    if (number) number->GetNode().SetLocalPosition(engine::vec3{numberX, english ? -8.8f : 0, 0});
    if (title) title->GetNode().SetLocalPosition(engine::vec3{wordX, 0, 0});
    StartRoutine(SlideAway());
}

engine::Routine ActivityLevelPanel::SlideAway() {
    co_await engine::Seconds{StandSeconds};
    engine::Node& root = GetNode();
    const float width = engine::app().GetScreen().CanvasSize().x;
    engine::Tw::LocalMoveX(root, width, SlideSeconds);
    co_await engine::Seconds{SlideSeconds};
    root.SetActive(false);
    if (ActivityUIManager* hud = ActivityUIManager::Instance()) hud->HideMask();
    // Only the flag: the level's parts were never told that it paused.
    if (ActivityManager* driver = ActivityManager::Instance()) driver->ActivityGamePause = false;
}

}  // namespace ladle
