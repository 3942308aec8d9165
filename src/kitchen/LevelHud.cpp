/*
 * Drives the level's HUD: targets, countdown, combo lights, pause button and dimming mask.
 * FindHudWidgets has to run first, since the other methods work on the widgets it finds and mostly
 * skip those that are absent. Served dishes raise the combo through ComboTo, and StepCombo later
 * runs its timer down and pays the award. Animations hold node references that are checked again
 * on use, because a node can be destroyed while one is running.
 */
#include "kitchen/LevelHud.h"

#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/BezierUtils.h"
#include "foundation/widgets/Layers.h"

#include <fmt/format.h>
#include <algorithm>

namespace ladle {

// `control` and `end` must be in the space `local` selects: the parent's space when true, world
// space when false. The start point is read in that same space.
engine::Tween& LevelHud::CurveFlight(engine::Node& node, engine::vec3 control, engine::vec3 end, float duration,
                                     bool local) {
    const engine::vec3 start = local ? node.LocalPosition() : node.Position();
    return engine::Tw::Path(node, BezierUtils::GetBeizerList(start, control, end, 10), duration,
                            engine::PathType::Linear, local)
        .SetEase(engine::Ease::InOutQuad);
}

void LevelHud::FindHudWidgets() {
    engine::Node& root = GetNode();
    gameTitle = root.Find("Title");
    if (engine::Node* title = gameTitle.Get()) Layers::Put(*title, Layer::Scene);
    specialConditions = Find<engine::Image>("Title/GameShop/SpecialConditions");
    gold = root.Find("Title/GameShop/Gold");
    if (engine::Node* g = gold.Get()) {
        target1Icon = Tools::Find<engine::Image>(g, "icon");
        goldSlider = g->Find("GoldSlider");
        obj_Effect = g->Find("GoldSlider/Effect");
        progress = Tools::Find<engine::Text>(g, "Progress");
    }
    comboTimer = Find<engine::Image>("Title/GameShop/Timer/TimerSlider");
    timerType = Find<engine::Image>("Title/GameShop/GameIcon");
    timerNum = Find<engine::Text>("Title/GameShop/GameTime");
    mClose = root.Find("Title/Close");
    btnGamePause = Find<engine::Button>("Title/GameShop/GamePause");
    comboTarget = root.Find("Title/GameShop/Combo");
    engine::Node* maskNode = root.Find("GameMask");
    gameMask = maskNode ? maskNode->Get<engine::Image>() : nullptr;

    // The progress bar starts empty, and its height is kept because only the width shows progress.
    if (engine::Node* bar = goldSlider.Get()) bar->SetSize({0, bar->Size().y});
    if (engine::Button* pause = btnGamePause.Get()) {
        // Clearing first keeps a repeated setup from pausing twice on one click.
        pause->onClick.Clear();
        pause->onClick.Add(*this, [this] { OnGamePauseClick(); });
    }
    comboObjects.clear();
    // The lights are stored in order, since SetCombo lights them by index. The list must be filled
    // before SetCombo(0) below can put them out.
    if (engine::Node* lights = comboTarget.Get())
        for (int i = 1; i <= 5; ++i)
            if (engine::Node* light = lights->Find(fmt::format("Combo{}", i))) comboObjects.emplace_back(*light);
    SetCombo(0);
    if (engine::Image* bar = comboTimer.Get()) bar->SetFillAmount(0);
    if (maskNode) {
        const engine::vec2 screen = engine::app().GetScreen().CanvasSize();
        // Ten extra units each way let the mask reach past the canvas edges.
        maskNode->SetSize({screen.x + 10, screen.y + 10});
    }
}

// Sets the opening look before anything is earned. A second target of -1 means there is none, so
// its icon is hidden.
void LevelHud::ShowTargets(const Chapter& c) {
    ResourcesManager& res = ResourcesManager::Instance();
    if (engine::Image* icon = specialConditions.Get()) {
        if (c.Target_2 == -1)
            icon->GetNode().SetActive(false);
        else
            icon->SetSprite(res.GetTargetChapterInSprite(c.Target_2, 2));
    }
    if (engine::Image* icon = target1Icon.Get()) icon->SetSprite(res.GetTargetChapterInSprite(c.Target_1, 1));
    if (engine::Text* text = progress.Get()) text->SetText(fmt::format("0/{}", c.Target_1_Num));
    if (engine::Image* icon = timerType.Get()) icon->SetSprite(res.GetColdDown(c.ColdDown));
}

// Shows what is left, either customers or seconds. A type 1 report in a level whose `ColdDown` is
// -1 counts customers; the rest is treated as a clock. Negative values are ignored.
void LevelHud::GameProgress(int type, int target, bool isInit) {
    if (target < 0) return;
    engine::Text* number = timerNum.Get();
    const bool countLevel = type == 1 && curChapter && curChapter->ColdDown == -1;
    if (countLevel) {
        // The closing sign comes down for the last customer and goes back up if the count rises
        // above 1 again.
        if (target > 1 && isClose) SlideClose(false);
        if (target == 1 && !isClose) SlideClose(true);
        if (number) number->SetText(std::to_string(target));
        // The first count may be zero before anyone has arrived, so it must not end the level.
        if (target <= 0 && !isInit) CountLevelEnded();
        return;
    }
    // The same second can be reported more than once; `checkShowTimer` lets each value tick only
    // once in a row.
    if (target <= 10 && target != checkShowTimer) TickSecond(target);
    // The sign drops at exactly 5 and stays down through 4 to 0. If time is added and the clock is
    // back at 6 or more, it is raised.
    if (target < 6) {
        if (target == 5 && !isClose) SlideClose(true);
    } else if (isClose) {
        SlideClose(false);
    }
    if (number) number->SetText(std::to_string(target));
}

// Plays the tick sound and pops a growing, fading copy of the number. The copy is animated in
// place of the original, which keeps its size and goes on showing the time.
void LevelHud::TickSecond(int target) {
    checkShowTimer = target;
    SoundManager::Instance().PlayEffectSound("Common_OverTime");
    engine::Text* number = timerNum.Get();
    if (!number) return;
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
    // The enlarged copy must not catch taps meant for what lies under it.
    text.SetRaycastTarget(false);
    engine::Ref<engine::Node> ref = copy;
    engine::Sequence& fade = engine::Tw::NewSequence(copy);
    fade.Append(engine::Tw::Fade(text, 0.6f, 0.7f)).Append(engine::Tw::Fade(text, 0, 0.2f));
    // The growth takes 0.9 seconds, the same as the two fades together (0.7 and 0.2), so the copy
    // is destroyed just as it becomes invisible.
    engine::Tw::Scale(copy, 3, 0.9f).OnComplete([ref] {
        if (engine::Node* n = ref.Get()) n->Destroy();
    });
}

// Moves the sign by its own height from where it is now, so two calls in the same direction would
// shift it twice. GameProgress checks `isClose` before calling to prevent that.
void LevelHud::SlideClose(bool down) {
    engine::Node* sign = mClose.Get();
    isClose = down;
    if (!sign || !sign->Parent()) return;
    const engine::vec3 local = sign->LocalPosition();
    const float h = sign->Size().y;
    // The offset is worked out in the parent's space, then turned into a world position for the
    // move. A sign 80 high at y 300 goes down to 220.
    const engine::vec2 world = sign->Parent()->TransformPoint({local.x, local.y + (down ? -h : h)});
    AnimTween::MoveTo(*sign, {world.x, world.y, local.z}, 0.4f)
        .SetEase(down ? engine::Ease::OutBounce : engine::Ease::InCubic);
}

// Updates the label from the arguments, but sizes the bar from TargetNum and the chapter's first
// target. Without either of those, only the label and the finish effect are handled.
void LevelHud::ScheduleUi(int num, int max) {
    if (engine::Text* text = progress.Get()) text->SetText(fmt::format("{}/{}", num, max));
    // The flag lets the finish sound and effect happen once, although later calls still have `num`
    // at or above `max`.
    if (num >= max && firstFinshStarget1) {
        SoundManager::Instance().ShopTarget1Finsh();
        StartRoutine(ShowFinshTarget1Effect());
        firstFinshStarget1 = false;
    }
    engine::Node* bar = goldSlider.Get();
    const std::optional<int> reached = TargetNum();
    if (!bar || !reached || !curChapter) return;
    // A target of zero counts as reached, which also avoids dividing by zero.
    const float share = curChapter->Target_1_Num > 0
                            ? static_cast<float>(*reached) / static_cast<float>(curChapter->Target_1_Num)
                            : 1.0f;
    // With a full width of 200 and 30 of 40 reached, the bar becomes 150 wide; going past the
    // target cannot stretch it further.
    const float width = std::clamp(goldDefultWidth * share, 0.0f, goldDefultWidth);
    // Two tweens writing the same width would fight, so the older one ends first. The new one
    // starts from the width shown at that moment.
    if (engine::Tween* running = goldTween_.Get()) running->Kill();
    engine::Ref<engine::Node> ref = *bar;
    goldTween_ = engine::Tw::Float(*bar, bar->Size().x, width, 0.3f, [ref](float w) {
        if (engine::Node* b = ref.Get()) b->SetSize({w, b->Size().y});
    });
}

engine::Routine LevelHud::ShowFinshTarget1Effect() {
    if (engine::Node* effect = obj_Effect.Get()) effect->SetActive(true);
    // The effect is looked up again after the wait, as it may be gone by then.
    co_await engine::Seconds{1.5f};
    if (engine::Node* effect = obj_Effect.Get()) effect->SetActive(false);
}

void LevelHud::OnGamePauseClick() {
    SoundManager::Instance().Click();
    if (LevelSettled()) return;
    PauseLevel();
}

// Gives the back key the same result as the pause button. `blocked` lets the caller hold the key
// back, and a level already paused or settled ignores it.
void LevelHud::PollBackKey(bool blocked) {
    if (blocked || LevelPaused() || LevelSettled()) return;
    if (!GameManager::Instance().CheckGameRevert()) return;
    SoundManager::Instance().Click();
    PauseLevel();
}

void LevelHud::EnableGameTitle(bool show) {
    if (engine::Node* title = gameTitle.Get()) title->SetActive(show);
}

void LevelHud::SetSiblingIndex(int index) {
    if (engine::Image* mask = gameMask.Get()) Layers::MovePanel(mask->GetNode(), index);
}

void LevelHud::ShowMask() {
    FadeMaskIn(maskAlpha);
}

void LevelHud::ShowMaskClick() {
    FadeMaskIn(maskAlphaClick);
}

// The running fade is ended first: a hide still in progress would keep pulling the alpha to 0 and
// then switch the mask off.
void LevelHud::FadeMaskIn(float alpha) {
    engine::Image* mask = gameMask.Get();
    if (!mask) return;
    if (engine::Tween* t = maskTween_.Get()) t->Kill();
    mask->GetNode().SetActive(true);
    maskTween_ = engine::Tw::Fade(*mask, alpha, 0.3f);
}

void LevelHud::HideMask() {
    engine::Image* mask = gameMask.Get();
    // Before the level has set its HUD up, the mask is the shared one of every screen.
    if (!mask) return UIManagerBase::HideMask();
    if (engine::Tween* t = maskTween_.Get()) t->Kill();
    engine::Ref<engine::Node> ref = mask->GetNode();
    // The node stays active until the fade is over, or the mask would vanish at once.
    maskTween_ = engine::Tw::Fade(*mask, 0, 0.3f).OnComplete([ref] {
        if (engine::Node* m = ref.Get()) m->SetActive(false);
    });
}

bool LevelHud::AnyPanelShown(std::span<const char* const> names) const {
    // Only the panel's own active flag is tested, not its parents'. Names that are not found are
    // passed over.
    for (const char* name : names)
        if (engine::Node* panel = GetNode().Find(name); panel && panel->ActiveSelf()) return true;
    return false;
}

// Each dish refills the hold time, so the combo lasts as long as dishes keep coming in time. The
// sound follows the new count: the third dish plays "Common_Combo_3".
int LevelHud::ComboTo() {
    comboHoldTimer = comboHoldMaxTimer;
    ++combo;
    SoundManager::Instance().PlayEffectSound(fmt::format("Common_Combo_{}", combo));
    SetCombo(combo);
    return combo;
}

void LevelHud::SetCombo(int comboNum) {
    // A combo of 3 lights indexes 0 to 2 and puts out the rest.
    for (size_t i = 0; i < comboObjects.size(); ++i)
        if (engine::Node* light = comboObjects[i].Get()) light->SetActive(static_cast<int>(i) < comboNum);
    if (comboNum >= comboMax) StartRoutine(WaitComboActive());
}

// Leaves the full row lit for half a second, then clears it. By then StepCombo may have reset the
// combo and new dishes may have begun another, whose lights are put back.
engine::Routine LevelHud::WaitComboActive() {
    co_await engine::Seconds{0.5f};
    for (const engine::Ref<engine::Node>& light : comboObjects)
        if (engine::Node* l = light.Get()) l->SetActive(false);
    // The current combo again: below the maximum, so this does not come back.
    if (combo < comboMax) SetCombo(combo);
}

void LevelHud::StepCombo(float dt, bool frozen) {
    // A hold timer at or below zero means no combo is running; returning here keeps an award from
    // being paid again on later steps. Pauses and tutorial steps stop the countdown.
    if (LevelPaused() || GuideManager::Instance().CheckGuideNode() || comboHoldTimer <= 0) return;
    engine::Image* bar = comboTimer.Get();
    // While frozen, the hold is refilled instead of counted down, so the combo cannot run out.
    if (frozen) {
        comboHoldTimer = comboHoldMaxTimer;
        if (bar) bar->SetFillAmount(1);
    } else {
        comboHoldTimer -= dt;
        if (bar) bar->SetFillAmount(comboHoldMaxTimer > 0 ? comboHoldTimer / comboHoldMaxTimer : 0);
    }
    // A full combo does not wait for its timer. Zeroing it here, after the frozen branch, makes
    // the award fall due in this same step even when frozen.
    if (combo >= comboMax) {
        comboHoldTimer = 0;
        if (bar) bar->SetFillAmount(0);
    }
    if (comboHoldTimer > 0) return;
    // Two dishes between steps can carry the combo past its maximum: it pays the maximum's award.
    const int c = std::min(combo, comboMax);
    // The award is paid before the count is cleared. With a maximum of 5, a combo of 6 is paid as
    // 5.
    if (const int coins = ComboAwardOf(c); coins > 0) PayCombo(c, coins);
    combo = 0;
    if (bar) bar->SetFillAmount(0);
    SetCombo(0);
}

// Picks the award for a combo from a comma-separated list: with "5,10,20", a combo of 2 pays 10. A
// missing row, a list that is too short, an entry that is not a number or a negative one all pay
// 0.
int LevelHud::ComboAwardOf(int c) {
    const Combo* row = GameData::Instance().GetComboBy(1);
    if (!row || c <= 0) return 0;
    const std::vector<std::string> awards = Tools::StringSplit(row->combo_award, ",");
    if (static_cast<int>(awards.size()) < c) return 0;
    return std::max(ParseInt(awards[c - 1]).value_or(0), 0);
}

void LevelHud::FlyComboCoins(int n) {
    engine::Node* label = GetNode().Find("Title/GameShop/CoinImg");
    if (!label) return;
    // The text is set on the label before cloning, so the copy carries the amount.
    if (engine::Text* text = Tools::Find<engine::Text>(label, "CoinNum")) text->SetText(fmt::format("+{}", n));
    if (!label->Parent()) return;
    std::unique_ptr<engine::Node> detached = engine::app().Builder().Clone(*label);
    // The clone comes back detached; adopting it hands its ownership to the label's parent, where
    // the label's anchored position means the same place.
    engine::Node& copy = label->Parent()->Adopt(std::move(detached));
    copy.SetLocalScale(label->LocalScale());
    copy.SetAnchoredPosition(label->AnchoredPosition());
    copy.SetActive(true);
    engine::Ref<engine::Node> copyRef = copy;
    // When the first target is type 1 and has an icon, the coins fly to it in world space.
    // Otherwise they follow a fixed path in the parent's space and fade out at its end.
    if (curChapter && curChapter->Target_1 == 1 && target1Icon.Get()) {
        CurveFlight(copy, {-4.37f, 2, 0}, target1Icon.Get()->GetNode().Position(), 1.2f, false).OnComplete([copyRef] {
            if (engine::Node* c = copyRef.Get()) c->Destroy();
        });
        return;
    }
    CurveFlight(copy, {-244.9f, -51.3f, 0}, {-206.6f, -34.4f, 0}, 0.9f, true).OnComplete([copyRef] {
        engine::Node* c = copyRef.Get();
        if (!c) return;
        for (engine::Graphic* g : c->GetAllInChildren<engine::Graphic>(true))
            engine::Tw::Fade(*g, 0, 0.3f).SetEase(engine::Ease::Flash);
        // The delay matches the 0.3 second fade, so the graphics can finish it before the node
        // goes.
        c->Destroy(0.3f);
    });
}

}  // namespace ladle
