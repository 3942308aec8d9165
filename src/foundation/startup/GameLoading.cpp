/*
 * Runs the loading screen between two scenes. OnCreate binds the parts and chooses tip,
 * background, rig and music from the game's state; OnStart then starts the rig's animation and the
 * routine that loads SceneName::TargetScene, which has to be set beforehand. The routine holds the
 * new scene back while the bar counts to 100, resets a few flags of the game and lets the scene
 * activate last. The counters displayProgress and toProgress and the flag isDelity carry the state
 * of the count.
 */
#include "foundation/startup/GameLoading.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/LanguageType.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"
#include "foundation/tables/TextIds.h"

namespace ladle {

namespace {

constexpr const char* ProgressTextPath = "Progressback/ProgresTips";
constexpr const char* TipsPath = "TipPanel/Tips";
constexpr const char* BarPath = "Progressback/Progress";
constexpr const char* PotPath = "LoadingSpine";

constexpr float FirstLoadWait = 2.5f;   // the first loads of a run show the title's tip a while
constexpr float FirstLoadPause = 1.5f;  // once, past 80 %
constexpr int FirstLoadPauseAt = 80;
constexpr float HeldLoadDone = 0.9f;  // a load with activation held back stops here
constexpr float EventRestaurantWait = 2;
constexpr int StepWaitPercent = 80;  // four steps in five wait for the next frame
constexpr float MinBarWidth = 40;    // the rounded ends of the bar's fill

constexpr const char* RestaurantLookPrefix = "loading";  // + the restaurant's number: a global setting
// The blank after the underscore belongs to the name: it is passed as it stands to look up the
// skeleton data.
constexpr const char* ActivityLook = "loading_ Activity";
constexpr const char* HolidayLook = "loading_ Holiday";
constexpr const char* MenuMusic = "GameMenu_BgSound";

}  // namespace

std::string GameLoading::ProgressText(int percent) {
    // The size tag closes before the number, so the percentage is drawn in the text's own size.
    return "<size=25>" + GameData::Instance().GetLanguage(TextId::Loading) + "</size>" + std::to_string(percent) + "%";
}

void GameLoading::OnCreate() {
    // The engine has no upload budget to raise: textures are made when first drawn.
    const engine::Node* node = &GetNode();
    progress = Tools::Find<engine::Text>(node, ProgressTextPath);
    tips = Tools::Find<engine::Text>(node, TipsPath);
    progressImg = Tools::Find<engine::Image>(node, BarPath);
    loadingSpine = Tools::Find<engine::Rig>(node, PotPath);
    obj_BackGround1 = Find("BackGround1");
    obj_BackGround2 = Find("BackGround2");
    obj_BackGround3 = Find("BackGround3");
    // Has to be read before the first SetProgress, which overwrites the width; later the shrunken
    // bar would be taken for the full one.
    if (engine::Image* bar = progressImg.Get()) barWidth_ = bar->GetNode().Size().x;
    ShowTip();
    ChooseLook();
    // Comes after ChooseLook, so that the rig is initialized with the data chosen there.
    if (engine::Rig* rig = loadingSpine.Get()) rig->Initialize(true);
    SetProgress(0);
    // The first text, as the count would write it.
    if (engine::Text* text = progress.Get())
        text->SetText("<size=25>" + GameData::Instance().GetLanguage(TextId::Loading) + "</size>0%");
    PlayMusic();
    // A copy of its own, which LoadScene clears once the pause has been made, without touching the
    // game's flag.
    isDelity = GameManager::Instance().IsFirstEnterGame;
}

void GameLoading::OnStart() {
    PlayLoadingAnimation();
    StartRoutine(LoadScene());
}

// The destination decides the music. The menu takes the current holiday's tune if it names one,
// else the standard one; the holiday scene changes it only during a holiday. For other targets the
// music is left as it is.
void GameLoading::PlayMusic() {
    const std::string& target = SceneName::TargetScene;
    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    if (target == SceneName::GameMenu)
        SoundManager::Instance().PlayBackSound(holiday && !holiday->mapBgm.empty() ? holiday->mapBgm : MenuMusic);
    else if (target == SceneName::HolidayHolloween && holiday)
        SoundManager::Instance().PlayBackSound(holiday->mapBgm);
}

void GameLoading::PlayLoadingAnimation() {
    engine::Rig* rig = loadingSpine.Get();
    if (!rig || !rig->Data()) return;
    rig->SetAnimation(0, animationName[0], false);
    rig->Complete.Add(*this, [this](const std::string& clip) {
        // Only restaurant 1's picture goes on boiling; the others stay on their last frame.
        GameManager& game = GameManager::Instance();
        // The test of the clip makes this answer to the end of the first clip alone, so the
        // looping second clip is not restarted by its own completion.
        if (game.GameType != GameType::NormalGame || clip != animationName[0] || game.ShopLevel() != 1) return;
        if (engine::Rig* shown = loadingSpine.Get()) shown->SetAnimation(0, animationName[1], true);
    });
}

void GameLoading::ShowTip() {
    engine::Text* text = tips.Get();
    if (!text) return;
    const std::optional<std::vector<int>> range =
        ParseIntList(GameData::Instance().GetGlableDateValue(GlableKey::LoadingTips));
    // Without exactly two integers the text stays as the scene was built.
    if (!range || range->size() != 2) return;
    // The setting holds the first and last text id, both included; Range leaves out its upper end,
    // hence the + 1. "101,105" draws from 101 to 105.
    const int id = engine::app().Rand().Range((*range)[0], (*range)[1] + 1);
    text->SetText(GameData::Instance().GetLanguage(id));
}

void GameLoading::ChooseLook() {
    GameManager& game = GameManager::Instance();
    // Before a restaurant has been chosen, the opened one supplies the number of the look.
    const int shop = game.ShopLevel() > 0 ? game.ShopLevel() : game.OpenedShop();
    engine::Node* restaurant = obj_BackGround1.Get();
    engine::Node* holiday = obj_BackGround3.Get();
    const std::string restaurantLook =
        GameData::Instance().GetGlableDateValue(RestaurantLookPrefix + std::to_string(shop));
    // The order of the tests is the priority: the first load of a run, then a move between map and
    // holiday in either direction, and last the game type.
    if (game.IsFirstEnterGame) {
        if (Tools::GetHolidayDataByLocalTime()) return ShowLook(holiday, HolidayLook);
        return ShowLook(restaurant, restaurantLook);
    }
    if (game.IsMapEnterHoliday || game.IsHolidayEnterMap) return ShowLook(holiday, HolidayLook);
    switch (game.GameType) {
        case GameType::NormalGame:
            return ShowLook(restaurant, restaurantLook);
        case GameType::ActivityGame:
            ShowLook(obj_BackGround2.Get(), ActivityLook);
            // The skin is set after ShowLook, since it is looked up in the data put in there.
            // Languages other than English share "cn".
            if (engine::Rig* rig = loadingSpine.Get())
                rig->SetSkin(game.languageType() == LanguageType::English ? "en" : "cn");
            return;
        case GameType::Holiday:
            return ShowLook(holiday, HolidayLook);
        case GameType::None:
            return;  // as the scene was built
    }
}

// Leaves at most one background active; a null background switches all of them off. If no skeleton
// data is found under the name, the rig keeps what it had.
void GameLoading::ShowLook(engine::Node* background, const std::string& rigName) {
    for (engine::Node* each : {obj_BackGround1.Get(), obj_BackGround2.Get(), obj_BackGround3.Get()})
        if (each) each->SetActive(each == background);
    engine::Rig* rig = loadingSpine.Get();
    if (!rig) return;
    if (engine::Ref<engine::RigData> data = ResourcesManager::Instance().GetSkeletonData(rigName)) rig->SetData(data);
}

void GameLoading::SetProgress(int percent) {
    if (engine::Text* text = progress.Get()) text->SetText(ProgressText(percent));
    engine::Image* bar = progressImg.Get();
    if (!bar) return;
    // Hidden at 0, because the minimum width would already show a piece of bar.
    bar->SetActive(percent > 0);
    const float share = static_cast<float>(percent) / 100;
    // Scales the part above the minimum: a full width of 540 gives 40 + 500 * 0.5 = 290 at 50 %
    // and 540 at 100 %.
    bar->GetNode().SetWidth(MinBarWidth + (barWidth_ - MinBarWidth) * share);
}

engine::Routine GameLoading::LoadScene() {
    GameManager& game = GameManager::Instance();
    if (game.IsFirstEnterGame)
        co_await engine::Seconds{FirstLoadWait};
    else
        co_await engine::NextFrame{};

    async = engine::app().Scenes().LoadAsync(SceneName::TargetScene);
    // Without this the new scene could take over before the bar is full and the flags below are
    // set.
    if (engine::LoadOperation* load = async.Get()) load->SetAllowActivation(false);

    // The bar counts up a step at a time, never past what has really been loaded (a held load stops at 90 %, two
    // frames in); meanwhile the scene, held back, reads what its first frame shows (in a window, draws it).
    toProgress = 100;
    while (displayProgress < toProgress) {
        const engine::LoadOperation* load = async.Get();
        // A missing load operation counts as loaded, so the count still ends instead of waiting
        // forever.
        const bool held = !load || load->Progress() >= HeldLoadDone;
        // At a progress of 0.45 the bar may go up to 45; from 0.9 on it may run to 100.
        const int loaded = held ? toProgress : static_cast<int>(load->Progress() * 100);
        // The bar has caught up with the load: wait a frame without counting, then ask again.
        if (displayProgress >= loaded) {
            co_await engine::NextFrame{};
            continue;
        }
        SetProgress(++displayProgress);
        // Passes at 81 on the first load of a run, then clears the flag so that the pause is made
        // once.
        if (displayProgress > FirstLoadPauseAt && isDelity) {
            isDelity = false;
            co_await engine::Seconds{FirstLoadPause};
        }
        // In about one step of five the count goes on within the same frame, so a full run takes
        // roughly 80 frames when the load is no brake, at an uneven pace.
        if (engine::app().Rand().Range(0, 100) < StepWaitPercent) co_await engine::NextFrame{};
    }
    if (game.GameType == GameType::ActivityGame) co_await engine::Seconds{EventRestaurantWait};

    // These are set before activation, so that the new scene finds them in place when it starts.
    game.LoadingInsertAdType = InsertAdType::None;
    game.IsVideoProtection = false;
    game.StartRenewPlayerLift = true;
    PlayerInfo::Instance().SetGuideFireBaseEvent("LoadingEnd_Newuser");
    // Stays last: from here on the new scene may replace this one.
    if (engine::LoadOperation* load = async.Get()) load->SetAllowActivation(true);
}

}  // namespace ladle
