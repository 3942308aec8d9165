#include "foundation/startup/GameLoading.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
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

// The pot: the lid rattles, bubbles rise out of it.
constexpr float LidTilt = 5;
constexpr float LidLift = 10;
constexpr float LidBeat = 0.16f;
constexpr float BubbleRise = 150;
constexpr float BubbleSeconds = 1.6f;

}  // namespace

std::string GameLoading::ProgressText(int percent) {
    return "<size=25>" + GameData::Instance().GetLanguage(TextId::Loading) + "</size>" + std::to_string(percent) + "%";
}

void GameLoading::OnCreate() {
    // The engine has no upload budget to raise: textures are made when first drawn.
    const engine::Node* node = &GetNode();
    progress = Tools::Find<engine::Text>(node, ProgressTextPath);
    tips = Tools::Find<engine::Text>(node, TipsPath);
    progressImg = Tools::Find<engine::Image>(node, BarPath);
    loadingSpine = Find(PotPath);
    obj_BackGround1 = Find("BackGround1");
    obj_BackGround2 = Find("BackGround2");
    obj_BackGround3 = Find("BackGround3");
    if (engine::Image* bar = progressImg.Get()) barWidth_ = bar->GetNode().Size().x;
    ShowTip();
    ChooseLook();
    SetProgress(0);
    isDelity = GameManager::Instance().IsFirstEnterGame;
}

void GameLoading::OnStart() {
    AnimatePot();
    StartRoutine(LoadScene());
}

void GameLoading::ShowTip() {
    engine::Text* text = tips.Get();
    if (!text) return;
    const std::optional<std::vector<int>> range =
        ParseIntList(GameData::Instance().GetGlableDateValue(GlableKey::LoadingTips));
    if (!range || range->size() != 2) return;
    const int id = engine::app().Rand().Range((*range)[0], (*range)[1] + 1);
    text->SetText(GameData::Instance().GetLanguage(id));
}

void GameLoading::ChooseLook() {
    GameManager& game = GameManager::Instance();
    engine::Node* restaurant = obj_BackGround1.Get();
    engine::Node* holiday = obj_BackGround3.Get();
    if (game.IsFirstEnterGame) return ShowOnly(Tools::GetHolidayDataByLocalTime() ? holiday : restaurant);
    if (game.IsMapEnterHoliday || game.IsHolidayEnterMap) return ShowOnly(holiday);
    switch (game.GameType) {
        case GameType::NormalGame:
            return ShowOnly(restaurant);
        case GameType::ActivityGame:
            return ShowOnly(obj_BackGround2.Get());
        case GameType::Holiday:
            return ShowOnly(holiday);
        case GameType::None:
            return;  // as the scene was built
    }
}

void GameLoading::ShowOnly(engine::Node* background) {
    for (engine::Node* each : {obj_BackGround1.Get(), obj_BackGround2.Get(), obj_BackGround3.Get()})
        if (each) each->SetActive(each == background);
}

void GameLoading::AnimatePot() {
    engine::Node* pot = loadingSpine.Get();
    if (!pot) return;
    if (engine::Node* lid = pot->Find("PotLid")) {
        const engine::vec2 rest = lid->AnchoredPosition();
        lid->SetLocalRotation(-LidTilt);
        engine::Tw::Rotate(*lid, LidTilt, LidBeat)
            .SetEase(engine::Ease::InOutSine)
            .SetLoops(-1, engine::LoopType::Yoyo);
        engine::Tw::AnchorPosY(*lid, rest.y + LidLift, LidBeat * 1.5f)
            .SetEase(engine::Ease::OutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
    }
    for (int i = 1; i <= 3; ++i) {
        engine::Node* bubble = pot->Find("Bubble" + std::to_string(i));
        auto* image = bubble ? bubble->Get<engine::Image>() : nullptr;
        if (!image) continue;
        const float delay = BubbleSeconds * static_cast<float>(i - 1) / 3;
        engine::Tw::AnchorPosY(*bubble, bubble->AnchoredPosition().y + BubbleRise, BubbleSeconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::OutSine)
            .SetLoops(-1, engine::LoopType::Restart);
        engine::Tw::Fade(*image, 0, BubbleSeconds)
            .SetDelay(delay)
            .SetEase(engine::Ease::InQuad)
            .SetLoops(-1, engine::LoopType::Restart);
    }
}

void GameLoading::SetProgress(int percent) {
    if (engine::Text* text = progress.Get()) text->SetText(ProgressText(percent));
    engine::Image* bar = progressImg.Get();
    if (!bar) return;
    bar->SetActive(percent > 0);
    const float share = static_cast<float>(percent) / 100;
    bar->GetNode().SetWidth(MinBarWidth + (barWidth_ - MinBarWidth) * share);
}

engine::Routine GameLoading::LoadScene() {
    GameManager& game = GameManager::Instance();
    if (game.IsFirstEnterGame)
        co_await engine::Seconds{FirstLoadWait};
    else
        co_await engine::NextFrame{};

    async = engine::app().Scenes().LoadAsync(SceneName::TargetScene);
    if (engine::LoadOperation* load = async.Get()) load->SetAllowActivation(false);

    // The bar counts up a step at a time, never past what has really been loaded.
    toProgress = 100;
    while (displayProgress < toProgress) {
        const engine::LoadOperation* load = async.Get();
        const bool held = !load || load->Progress() >= HeldLoadDone;
        const int loaded = held ? toProgress : static_cast<int>(load->Progress() * 100);
        if (displayProgress >= loaded) {
            co_await engine::NextFrame{};
            continue;
        }
        SetProgress(++displayProgress);
        if (displayProgress > FirstLoadPauseAt && isDelity) {
            isDelity = false;
            co_await engine::Seconds{FirstLoadPause};
        }
        if (engine::app().Rand().Range(0, 100) < StepWaitPercent) co_await engine::NextFrame{};
    }
    if (game.GameType == GameType::ActivityGame) co_await engine::Seconds{EventRestaurantWait};

    game.LoadingInsertAdType = InsertAdType::None;
    game.IsVideoProtection = false;
    game.StartRenewPlayerLift = true;
    PlayerInfo::Instance().SetGuideFireBaseEvent("LoadingEnd_Newuser");
    if (engine::LoadOperation* load = async.Get()) load->SetAllowActivation(true);
}

}  // namespace ladle
