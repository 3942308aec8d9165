// The level info of the restaurant info panel: the chosen level's name, stars, keys and targets, and the
// start of the level.

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/ButtonScaleTweener.h"
#include "foundation/widgets/Shown.h"
#include "platform_bridge/NimSDK.h"
#include "restaurant_info/GameItemControl.h"
#include "restaurant_info/LVItemControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "restaurant_info/TargetItem.h"
#include "store/PhysicalPanel.h"

#include <fmt/format.h>

#include <array>
#include <utility>

namespace ladle {

namespace {

// Text id of the word that ShowInfo puts before the level and order numbers in levelTxt.
constexpr int LevelWord = 8004;
constexpr int ClockHint = 10007;
constexpr const char* ClockSprite = "GameTimer";
constexpr const char* FullScaleSprite = "FullScaleTitle";

/// The tutorial's funnel: the first start of each of restaurant 1's levels 3 to 10 at order 1.
constexpr std::array<std::pair<int, const char*>, 8> FunnelEvents = {{{3, "New_19_Finish"},
                                                                      {4, "New_22_Finish"},
                                                                      {5, "New_30_Finish"},
                                                                      {6, "New_42_Finish"},
                                                                      {7, "New_52_Finish"},
                                                                      {8, "New_59_Finish"},
                                                                      {9, "New_61_Finish"},
                                                                      {10, "New_65_Finish"}}};

}  // namespace

// Fills the right-hand info from the number of orders already finished, f. With f below 3 the
// level still has an order to play and order f + 1 is offered: at level 4 with f = 1, the first
// star and the first line are shown, the title ends in "4-2" and the targets come from the row
// with Orde 2. A null target, one without a chapter, or f of 3 or more leaves full set, so the
// full-scale hint replaces the level info.
void ShopInfoPanel::ShowInfo(LVItemControl* target) {
    GameManager& game = GameManager::Instance();
    const int shop = game.ShopLevel();
    bool full = true;
    if (target && target->mChapter) {
        SetSelectedItemControl(target);
        const int level = target->mChapter->Level;
        const int group = target->mChapter->Group;
        const int f = PlayerInfo::Instance().GetFinishOrde(shop, level);
        if (f < 3) {
            full = false;
            for (int i = 0; i < 3; ++i) {
                if (engine::Image* star = starts[i].Get()) SetShown(star->GetNode().Find("Star"), i < f);
                // All three keys go off first, because the loop further down only switches keys
                // on.
                if (engine::Image* key = keys[i].Get()) SetShown(&key->GetNode(), false);
            }
            for (int i = 0; i < 2; ++i)
                if (engine::Image* line = lines[i].Get()) SetShown(&line->GetNode(), i < f);
            // The key slot follows the row's position in this list, not its Orde. A key shows only
            // for an order that grants one and is not finished yet, so with f = 1 a row of Orde 1
            // leaves its key hidden.
            const GameData::List<Chapter> orders = GameData::Instance().GetChapterByLv(shop, level);
            for (size_t i = 0; i < orders.size() && i < keys.size(); ++i)
                if (orders[i]->CanGetkey == 1 && orders[i]->Orde > f)
                    if (engine::Image* key = keys[i].Get()) SetShown(&key->GetNode(), true);
            if (engine::Text* name = levelTxt.Get())
                name->SetText(fmt::format("{} {}-{}", GameData::Instance().GetLanguage(LevelWord), level, f + 1));
            if (const GameData::List<Chapter>* rows = GroupRows(group))
                for (const Chapter* row : *rows)
                    if (row->Level == level && row->Orde == f + 1) {
                        SetTarget(*row);
                        break;
                    }
            // isClear works once: if set, the boosters already chosen survive this call and the
            // flag drops, otherwise the choice is emptied. This has to be settled before the
            // booster control is initialised below.
            if (game.isClear)
                game.isClear = false;
            else
                game.SelectPropIds.clear();
            if (GameItemControl* boosters = gameItemCtrl.Get()) boosters->Init();
        }
    }
    SetShown(levelInfo.Get(), !full);
    SetShown(fullScale.Get(), full);
    // The title sprite is refreshed even when the hint is hidden. Every language other than
    // English takes the _CN picture, and a sprite that isn't found leaves the old one in place.
    if (engine::Image* title = ScaleTitle.Get()) {
        const bool english = game.languageType() == LanguageType::English;
        if (engine::Ref<engine::Sprite> sprite = ResourcesManager::Instance().GetSprite(
                english ? fmt::format("{0}_EN", FullScaleSprite) : fmt::format("{0}_CN", FullScaleSprite)))
            title->SetSprite(sprite);
    }
}

// Shows the goals of one order and then sizes the icons by how many are in use. In both ColdDown
// and Target_2 the value -1 means the row has no such goal.
void ShopInfoPanel::SetTarget(const Chapter& chapter) {
    TargetItemCurrenShowlist.clear();
    // Collects the icons in use. One without a ButtonScaleTweener is neither counted nor rescaled
    // at the end.
    auto list = [this](TargetItem* item) {
        if (!item) return;
        if (ButtonScaleTweener* tweener = item->GetNode().Get<ButtonScaleTweener>())
            TargetItemCurrenShowlist.emplace_back(tweener);
    };
    if (TargetItem* main = TargetItem_1.Get()) {
        main->SetTarget1(chapter.Target_1, chapter.Target_1_Num);
        list(main);
    }
    TargetItem* clock = TargetItem_Timer.Get();
    if (chapter.ColdDown == -1) {
        if (clock) SetShown(&clock->GetNode(), false);
    } else {
        // The clock sits inside target_2, so that block has to be on for the clock to be seen.
        SetShown(target_2.Get(), true);
        if (clock) {
            clock->SetTarget2(ClockHint, ClockSprite);
            list(clock);
        }
    }
    const Chapter_target* extra =
        chapter.Target_2 == -1 ? nullptr : GameData::Instance().GetChapter_TargetBy(chapter.Target_2);
    if (!extra) {
        for (const auto& item : targetItem_2List)
            if (TargetItem* icon = item.Get()) SetShown(&icon->GetNode(), false);
        // Without extra goals the block stays on only for the clock. ActiveSelf reads the clock's
        // own flag, so the state of the block around it doesn't affect the answer.
        SetShown(target_2.Get(), clock && clock->GetNode().ActiveSelf());
    } else {
        SetShown(target_2.Get(), true);
        // Icon names in their first place, each with the last text id given for it.
        std::vector<std::pair<std::string, int>> pairs;
        const std::vector<std::string> icons = SplitCell(extra->iconlist, ",");
        const std::vector<std::string> texts = SplitCell(extra->type_info, ",");
        // The two lists are read in step up to the shorter one, and a text that isn't a number
        // counts as 0. Icons a, b, a with texts 1, 2, 3 give the pairs (a, 3) and (b, 2).
        for (size_t i = 0; i < icons.size() && i < texts.size(); ++i) {
            const int text = ParseInt(texts[i]).value_or(0);
            auto same = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return p.first == icons[i]; });
            if (same == pairs.end())
                pairs.emplace_back(icons[i], text);
            else
                same->second = text;
        }
        // Slots are filled in the order BindChildren found them. Slots left over are hidden, and
        // pairs beyond the last slot are not shown.
        for (size_t k = 0; k < targetItem_2List.size(); ++k) {
            TargetItem* icon = targetItem_2List[k].Get();
            if (!icon) continue;
            if (k < pairs.size()) {
                icon->SetTarget2(pairs[k].second, pairs[k].first);
                list(icon);
            } else {
                SetShown(&icon->GetNode(), false);
            }
        }
    }
    const size_t count = TargetItemCurrenShowlist.size();
    // A main goal, a clock and one extra make 3 and take size_three. Anything from 0 to 2 takes
    // size_two, and 4 or more share size_four.
    const float s = count >= 4 ? size_four : count == 3 ? size_three : size_two;
    for (const auto& entry : TargetItemCurrenShowlist)
        if (ButtonScaleTweener* tweener = entry.Get()) {
            tweener->GetNode().SetLocalScale(s);
            // The tweener keeps its own sizes, so they must change together with the node's scale.
            // Pressed is 92 percent of the resting size: with s = 0.5 it becomes 0.46.
            tweener->initScale = {s, s, s};
            tweener->pressed = {0.92f * s, 0.92f * s, 0.92f * s};
        }
    // The parent of target_1 also holds target_2, so this one rebuild lays out both blocks, after
    // all hiding and scaling is done.
    if (engine::Node* row = target_1.Get() ? target_1->Parent() : nullptr) engine::LayoutSystem::RebuildNow(*row);
}

// Keeps a single target hint on record: the one open before is popped down, then the new one is
// remembered for OnFixedStep to close.
void ShopInfoPanel::OnTargetItemClick(engine::Node* clicktarget) {
    if (engine::Node* open = selectTarget.Get()) AnimTween::WindowPopDown(*open);
    selectTarget = clicktarget;
}

// True for an icon's own node and for anything nested in it, since the event system may report a
// child as selected.
bool ShopInfoPanel::IsClickTargt(const engine::Node* selectObj) const {
    if (!selectObj) return false;
    auto is = [selectObj](const engine::Ref<TargetItem>& item) {
        const TargetItem* icon = item.Get();
        return icon && (&icon->GetNode() == selectObj || selectObj->IsChildOf(icon->GetNode()));
    };
    if (is(TargetItem_1) || is(TargetItem_Timer)) return true;
    return std::any_of(targetItem_2List.begin(), targetItem_2List.end(), is);
}

void ShopInfoPanel::OnFixedStep(float) {
    engine::Node* open = selectTarget.Get();
    if (!open || !IsActive()) return;
    engine::EventSystem& events = engine::app().Events();
    // A press on a target icon doesn't close the hint here; any other press does.
    if (!events.PointerPressedThisFrame() || IsClickTargt(events.Selected())) return;
    // Cleared before the animation starts, so the next step doesn't begin a second pop-down on the
    // same node.
    selectTarget = nullptr;
    // The node may be destroyed while the animation runs, so the callback holds a Ref and tests
    // it.
    AnimTween::WindowPopDown(*open, [hint = engine::Ref<engine::Node>(open)] {
        if (engine::Node* node = hint.Get()) node->SetActive(false);
    });
}

// Checks lives, selection and order row before it changes anything but the game type, so that a
// refused start leaves the panel usable. Only then does it store the choice, close the panel and
// report the start.
void ShopInfoPanel::OnBeginButtonClick() {
    SoundManager::Instance().Click();
    GameManager& game = GameManager::Instance();
    game.GameType = curGameType;
    if (PlayerInfo::Instance().Life <= 0) {
        if (PhysicalPanel* lives = PhysicalPanel::Instance()) lives->InitPhysicalPanel();
        return;
    }
    LVItemControl* selected = SelectedItemControl();
    if (!selected || !selected->mChapter) return;
    const int shop = game.ShopLevel();
    const int level = selected->mChapter->Level;
    const int f = PlayerInfo::Instance().GetFinishOrde(shop, level);
    const Chapter* order = nullptr;
    if (const GameData::List<Chapter>* rows = GroupRows(selected->mChapter->Group))
        for (const Chapter* row : *rows)
            if (row->Level == level && row->Orde == f + 1) {
                order = row;
                break;
            }
    if (!order) {
        engine::Log::Error("restaurant {} level {} has no order {}", shop, level, f + 1);
        return;
    }
    // Blocks a second start. InitInfoPanel makes the button interactable again at the next
    // opening.
    if (engine::Button* begin = beginBtn.Get()) begin->SetInteractable(false);
    // The choice must be in the GameManager before the pop-down ends, as its callback starts the
    // scene load.
    game.SelectLevel = level;
    game.Checkpoint = order->ID;
    game.SelectOrde = order->Orde;
    if (shop == 1 && game.SelectOrde == 1)
        for (const auto& [funnelLevel, event] : FunnelEvents)
            if (funnelLevel == level) PlayerInfo::Instance().SetGuideFireBaseEvent(event);
    CloseChefToast();
    // Stays set after the animation: the callback neither clears it nor deactivates the panel,
    // which still has to run LoadLevelScene as its own routine.
    closing_ = true;
    AnimTween::WindowPopDown(GetNode(), [self = engine::Ref<ShopInfoPanel>(*this)] {
        if (ShopInfoPanel* panel = self.Get()) panel->StartRoutine(panel->LoadLevelScene());
    });
    NimSDK& sdk = NimSDK::Instance();
    // Restaurant 1, level 4 with one finished order is reported as "1_4_2".
    sdk.UMGameLevel(UMENGLEVELTYPE::START, fmt::format("{}_{}_{}", shop, level, f + 1));
    sdk.FireBaseEventByParam("StartLevel_{0}_{1}_{2}", {shop, level, f + 1});
}

// The wait begins once the pop-down has ended, so the load follows half a second after the panel
// is gone from view.
engine::Routine ShopInfoPanel::LoadLevelScene() {
    co_await engine::Seconds{0.5f};
    SceneName::LoadGame(SceneName::GetGameShop());
}

}  // namespace ladle
