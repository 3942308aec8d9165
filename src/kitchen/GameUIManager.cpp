#include "kitchen/GameUIManager.h"

#include "engine/animation/Rig.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"
#include "kitchen/ShopManager.h"
#include "level_screens/PauseGamePanel.h"

#include <fmt/format.h>
#include <algorithm>
#include <cmath>

namespace ladle {

GameUIManager* GameUIManager::Instance() {
    engine::Scene& scene = engine::app().Scenes().Current();
    if (GameUIManager* cached = _instance.Get(); cached && cached->GetNode().GetScene() == &scene) return cached;
    GameUIManager* found = scene.FindOfType<GameUIManager>(true);
    _instance = found;
    return found;
}

bool GameUIManager::PanelShown(std::string_view name) {
    GameUIManager* hud = Instance();
    engine::Node* panel = hud ? hud->GetNode().Find(name) : nullptr;
    return panel && panel->ActiveInHierarchy();
}

void GameUIManager::Init() {
    isClose = false;
    InitCombo();

    engine::Node& root = GetNode();
    gameTitle = root.Find("Title");
    specialConditions = Find<engine::Image>("Title/GameShop/SpecialConditions");
    gold = root.Find("Title/GameShop/Gold");
    if (engine::Node* g = gold.Get()) {
        target1Icon = g->Find("icon") ? g->Find("icon")->Get<engine::Image>() : nullptr;
        goldSlider = g->Find("GoldSlider");
        obj_Effect = g->Find("GoldSlider/Effect");
        progress = g->Find("Progress") ? g->Find("Progress")->Get<engine::Text>() : nullptr;
    }
    obj_SkillReleaseEffect = root.Find("Title/Chef/effect_ReleaseSkill");
    comboTimer = Find<engine::Image>("Title/GameShop/Timer/TimerSlider");
    timerType = Find<engine::Image>("Title/GameShop/GameIcon");
    timerNum = Find<engine::Text>("Title/GameShop/GameTime");
    mClose = root.Find("Title/Close");
    btnGamePause = Find<engine::Button>("Title/GameShop/GamePause");
    comboTarget = root.Find("Title/GameShop/Combo");
    engine::Node* maskNode = root.Find("GameMask");
    gameMask = maskNode ? maskNode->Get<engine::Image>() : nullptr;

    if (engine::Node* bar = goldSlider.Get()) bar->SetSize({0, bar->Size().y});
    if (engine::Button* pause = btnGamePause.Get()) {
        pause->onClick.Clear();
        pause->onClick.Add(*this, [this] { OnGamePauseClick(); });
    }
    comboObjects.clear();
    if (engine::Node* lights = comboTarget.Get())
        for (int i = 1; i <= 5; ++i)
            if (engine::Node* light = lights->Find(fmt::format("Combo{}", i))) comboObjects.emplace_back(*light);
    SetCombo(0);
    if (engine::Image* bar = comboTimer.Get()) bar->SetFillAmount(0);
    if (maskNode) {
        const engine::vec2 screen = engine::app().GetScreen().CanvasSize();
        maskNode->SetSize({screen.x + 10, screen.y + 10});
    }

    ShopManager* shop = ShopManager::Instance();
    shop_ = shop;
    curChapter = shop ? shop->chapter : nullptr;
    ResourcesManager& res = ResourcesManager::Instance();
    if (const Chapter* c = curChapter) {
        if (engine::Image* icon = specialConditions.Get()) {
            if (c->Target_2 == -1)
                icon->GetNode().SetActive(false);
            else
                icon->SetSprite(res.GetTargetChapterInSprite(c->Target_2, 2));
        }
        if (engine::Image* icon = target1Icon.Get()) icon->SetSprite(res.GetTargetChapterInSprite(c->Target_1, 1));
        if (engine::Text* text = progress.Get()) text->SetText(fmt::format("0/{}", c->Target_1_Num));
        if (engine::Image* icon = timerType.Get()) icon->SetSprite(res.GetColdDown(c->ColdDown));
    }
    InitEnergy();
    firstFinshStarget1 = true;
    InitCookingSprint();
    isInit = true;
}

void GameUIManager::InitCookingSprint() {
    GameManager& game = GameManager::Instance();
    game.SprintTargetNum = 0;
    engine::Node* counter = GetNode().Find("Title/CookingSprint");
    Trans_CookingSprint = counter;
    img_CookingSprintTarget = Find<engine::Image>("Title/CookingSprint/img_Target");
    txt_CookingSprintTargetNum = Find<engine::Text>("Title/CookingSprint/txt_Num");
    if (!counter) return;
    PlayerInfo& player = PlayerInfo::Instance();
    HolidayManager& holiday = HolidayManager::Instance();
    const Sprint* sprint = nullptr;
    bool shown = false;
    if (game.GameType == GameType::NormalGame) {
        const OpeniconData* row = GameData::Instance().GetOpeniconDataById(15);
        sprint = game.CurSprintData;
        shown = NetWorkTime::Instance().CheckWork() && player.CookingSprintReceiveCount <= 2 && row &&
                Tools::IsUnlockTargetChapter(row->condition) && sprint;
    } else if (game.GameType == GameType::Holiday) {
        const HolidayData* running = holiday.CurrentHolidayData;
        sprint = holiday.CurSprint;
        shown = NetWorkTime::Instance().CheckWork() && running && player.GetHolidaySprintReceived(running->id) <= 2 &&
                Tools::IsUnlockTargetChapter(running->condition) && sprint;
    } else {
        return;
    }
    counter->SetActive(shown);
    if (!shown) return;
    Que_SprintEfect.clear();
    if (engine::Image* icon = img_CookingSprintTarget.Get()) {
        icon->SetSprite(ResourcesManager::Instance().GetSprite(sprint->icon));
        icon->SetNativeSize();
    }
    if (engine::Text* text = txt_CookingSprintTargetNum.Get()) text->SetText("0");
}

void GameUIManager::GameProgress(int type, int target, bool isInit) {
    if (target < 0) return;
    engine::Text* number = timerNum.Get();
    const bool countLevel = type == 1 && curChapter && curChapter->ColdDown == -1;
    if (countLevel) {
        if (target > 1 && isClose) SlideClose(false);
        if (target == 1 && !isClose) SlideClose(true);
        if (number) number->SetText(std::to_string(target));
        if (target <= 0 && !isInit) {
            if (ShopManager* shop = ShopManager::Instance()) {
                shop->ChangeGameStatus(true);
                StartRoutine(shop->WaitTimeCheckWin(4));
            }
        }
        return;
    }
    if (target <= 10 && target != checkShowTimer) {
        checkShowTimer = target;
        SoundManager::Instance().PlayEffectSound("Common_OverTime");
        if (number) {
            engine::Node& source = number->GetNode();
            engine::Node& copy = source.Parent()->AddChild("TimePop");
            copy.SetAnchors(source.AnchorMin(), source.AnchorMax());
            copy.SetPivot(source.Pivot());
            copy.SetSizeDelta(source.SizeDelta());
            copy.SetAnchoredPosition(source.AnchoredPosition());
            copy.SetLocalScale(source.LocalScale());
            engine::Text& text = copy.Add<engine::Text>();
            text.SetStyle(number->StyleName());
            text.SetFontSize(number->FontSize());
            text.SetAlignment(number->Alignment());
            text.SetColor(number->GetColor());
            text.SetText(std::to_string(target));
            text.SetRaycastTarget(false);
            engine::Ref<engine::Node> ref = copy;
            engine::Sequence& fade = engine::Tw::NewSequence(copy);
            fade.Append(engine::Tw::Fade(text, 0.6f, 0.7f)).Append(engine::Tw::Fade(text, 0, 0.2f));
            engine::Tw::Scale(copy, 3, 0.9f).OnComplete([ref] {
                if (engine::Node* n = ref.Get()) n->Destroy();
            });
        }
    }
    if (target < 6) {
        if (target == 5 && !isClose) SlideClose(true);
    } else if (isClose) {
        SlideClose(false);
    }
    if (number) number->SetText(std::to_string(target));
}

void GameUIManager::SlideClose(bool down) {
    engine::Node* sign = mClose.Get();
    isClose = down;
    if (!sign || !sign->Parent()) return;
    const engine::vec3 local = sign->LocalPosition();
    const float h = sign->Size().y;
    const engine::vec2 world = sign->Parent()->TransformPoint({local.x, local.y + (down ? -h : h)});
    AnimTween::MoveTo(*sign, {world.x, world.y, local.z}, 0.4f)
        .SetEase(down ? engine::Ease::OutBounce : engine::Ease::InCubic);
}

void GameUIManager::ScheduleUi(int num, int max) {
    if (engine::Text* text = progress.Get()) text->SetText(fmt::format("{}/{}", num, max));
    if (num >= max && firstFinshStarget1) {
        SoundManager::Instance().ShopTarget1Finsh();
        StartRoutine(ShowFinshTarget1Effect());
        firstFinshStarget1 = false;
    }
    engine::Node* bar = goldSlider.Get();
    ShopManager* shop = ShopManager::Instance();
    if (!bar || !shop || !curChapter) return;
    const float share = curChapter->Target_1_Num > 0
                            ? static_cast<float>(shop->targetNum) / static_cast<float>(curChapter->Target_1_Num)
                            : 1.0f;
    const float width = std::clamp(goldDefultWidth * share, 0.0f, goldDefultWidth);
    if (engine::Tween* running = goldTween_.Get()) running->Kill();
    engine::Ref<engine::Node> ref = *bar;
    goldTween_ = engine::Tw::Float(*bar, bar->Size().x, width, 0.3f, [ref](float w) {
        if (engine::Node* b = ref.Get()) b->SetSize({w, b->Size().y});
    });
}

engine::Routine GameUIManager::ShowFinshTarget1Effect() {
    if (engine::Node* effect = obj_Effect.Get()) effect->SetActive(true);
    co_await engine::Seconds{1.5f};
    if (engine::Node* effect = obj_Effect.Get()) effect->SetActive(false);
}

void GameUIManager::PauseLevel() {
    if (ShopManager* shop = shop_.Get()) shop->GamePauseRestart(true);
    if (PauseGamePanel* panel = PauseGamePanel::Instance()) panel->InitGamePause(true);
}

void GameUIManager::OnGamePauseClick() {
    SoundManager::Instance().Click();
    ShopManager* shop = shop_.Get();
    if (!shop || shop->GameSettlement) return;
    PauseLevel();
}

void GameUIManager::OnFrame(float) {
    if (!isInit || !CheckOnceTitleActive()) return;
    ShopManager* shop = shop_.Get();
    if (!shop || shop->GamePause || shop->GameSettlement) return;
    if (!GameManager::Instance().CheckGameRevert()) return;
    SoundManager::Instance().Click();
    PauseLevel();
}

void GameUIManager::EnableGameTitle(bool show) {
    if (engine::Node* title = gameTitle.Get()) title->SetActive(show);
}

void GameUIManager::SetSiblingIndex(int index) {
    if (engine::Image* mask = gameMask.Get()) mask->GetNode().SetSiblingIndex(index);
}

void GameUIManager::ShowMask() {
    FadeMaskIn(maskAlpha);
}

void GameUIManager::ShowMaskClick() {
    FadeMaskIn(maskAlphaClick);
}

void GameUIManager::FadeMaskIn(float alpha) {
    engine::Image* mask = gameMask.Get();
    if (!mask) return;
    if (engine::Tween* t = maskTween_.Get()) t->Kill();
    mask->GetNode().SetActive(true);
    maskTween_ = engine::Tw::Fade(*mask, alpha, 0.3f);
}

void GameUIManager::HideMask() {
    engine::Image* mask = gameMask.Get();
    // Before the level has set its HUD up, the mask is the shared one of every screen.
    if (!mask) return UIManagerBase::HideMask();
    if (engine::Tween* t = maskTween_.Get()) t->Kill();
    engine::Ref<engine::Node> ref = mask->GetNode();
    maskTween_ = engine::Tw::Fade(*mask, 0, 0.3f).OnComplete([ref] {
        if (engine::Node* m = ref.Get()) m->SetActive(false);
    });
}

bool GameUIManager::HadPanelShow() const {
    // A HUD its level driver has not set up yet has no level to pause.
    if (!isInit) return true;
    for (const char* name : panelNames)
        if (engine::Node* panel = GetNode().Find(name); panel && panel->ActiveSelf()) return true;
    return false;
}

bool GameUIManager::CheckOnceTitleActive() const {
    for (const char* name : {"GameMask", "PauseGamePanel", "BuyPropPanel", "BuyGemPanel", "GameExitPanel",
                             "GameWinPanel", "GameLosePanel", "GameHintPanel", "QuickStartPanel", "PhysicalPanel"})
        if (engine::Node* panel = GetNode().Find(name); panel && panel->ActiveSelf()) return false;
    return true;
}

void GameUIManager::ChangeCookingSprintNum(int type, engine::vec3 pos, bool isMoveUP) {
    engine::Node* counter = Trans_CookingSprint.Get();
    if (!counter || !counter->ActiveSelf()) return;
    GameManager& game = GameManager::Instance();
    const Sprint* sprint = game.GameType == GameType::NormalGame ? game.CurSprintData
                           : game.GameType == GameType::Holiday  ? HolidayManager::Instance().CurSprint
                                                                 : nullptr;
    if (!sprint || sprint->type != type) return;
    ++game.SprintTargetNum;
    OnSprintTargetMove(sprint->effectName, pos, isMoveUP);
}

void GameUIManager::OnSprintTargetMove(const std::string& effectName, engine::vec3 pos, bool isMoveUP) {
    engine::Node* effect = ResourcesManager::Instance().GetObject(effectName);
    engine::Node* counter = Trans_CookingSprint.Get();
    if (!effect || !counter) return;
    effect->SetParent(&GetNode());
    effect->SetPosition(pos);
    effect->SetLocalRotation(0);
    effect->SetLocalScale(0.8f);
    obj_SprintEffect = effect;
    Que_SprintEfect.emplace_back(*effect);
    const engine::vec3 to = counter->Position();
    const engine::vec3 from = effect->Position();
    const float dx = to.x - from.x, dy = to.y - from.y;
    moveTimer = std::sqrt(dx * dx + dy * dy) / 20.0f;
    Invoke([this] { DestroyItemInvoke(); }, moveTimer + 0.3f);
    engine::Sequence& s = engine::Tw::NewSequence(*effect);
    if (isMoveUP) {
        s.Append(engine::Tw::LocalMoveY(*effect, effect->LocalPosition().y + 10, 0.3f));
        s.Insert(0.3f, engine::Tw::Move(*effect, to, moveTimer));
    } else {
        s.Append(engine::Tw::Move(*effect, to, moveTimer));
    }
    seq_Move = s;
}

void GameUIManager::DestroyItemInvoke() {
    if (!Que_SprintEfect.empty()) {
        if (engine::Node* oldest = Que_SprintEfect.front().Get()) oldest->Destroy();
        Que_SprintEfect.pop_front();
    }
    if (engine::Tween* pulse = tween_Sprint.Get()) pulse->Kill();
    if (engine::Node* counter = Trans_CookingSprint.Get())
        tween_Sprint = engine::Tw::Scale(*counter, 1.07f, 0.3f).SetLoops(2, engine::LoopType::Yoyo);
    if (engine::Text* text = txt_CookingSprintTargetNum.Get())
        text->SetText(std::to_string(GameManager::Instance().SprintTargetNum));
}

}  // namespace ladle
