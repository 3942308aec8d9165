/*
 * Drives a pop-up that lists the chefs and shows the selected one in a detail area.
 * InitReplacementChef opens it and starts InitChefItem, a routine that clears the old cells,
 * builds new ones and ends in InitChefData; a tap on a cell reaches InitChefData through
 * SelectTargetChef. curChefItem_ holds the selection, while isHaveChef and skillData describe that
 * chef, so the button handlers depend on InitChefData having run for it. Hiring and advancing
 * change PlayerInfo first and then redraw the parts affected.
 */
#include "restaurant_info/ReplacementChefPanel.h"

#include "engine/animation/Particles.h"
#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/ButtonPress.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/ClauseLines.h"
#include "foundation/widgets/Shown.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"
#include "menu/MenuUIManager.h"
#include "restaurant_info/ChefPanelFade.h"
#include "restaurant_info/ChefRules.h"
#include "restaurant_info/ChefTrialPanel.h"
#include "restaurant_info/ReplacementChefItem.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>

namespace ladle {

namespace {

/// A text of the tables; "-1" (none) is an empty text.
std::string Words(int id) {
    return id < 0 ? std::string() : GameData::Instance().GetLanguage(id);
}

// An empty sprite clears the image but leaves its size alone, as there is no native size to take.
void SetSpriteNative(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Sprite>& sprite) {
    engine::Image* target = image.Get();
    if (!target) return;
    target->SetSprite(sprite);
    if (sprite) target->SetNativeSize();
}

}  // namespace

ReplacementChefPanel* ReplacementChefPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::ReplacementChefPanel);
}

void ReplacementChefPanel::OnCreate() {
    // Comes first, because the Bind calls below use the references it fills.
    BindChildren();
    Bind(btnChefClose.Get(), [this] { OnChefCloseClick(); });
    Bind(btnPaplacementOk.Get(), [this] { OnPaplacementClick(); });
    Bind(btnChefAdvanced.Get(), [this] { OnChefAdvancedClick(); });
    Bind(fragmentAdd.Get(), [this] { OnAcquisitionClick(); });
    if (engine::Node* compound = obj_Compound.Get())
        if (engine::Node* holder = compound->Find("effect_ui_hecheng1"))
            if (engine::Node* trail = ResourcesManager::Instance().GetObject(TrailEffect)) {
                // Parent first: the position and scale set next are relative to the holder.
                trail->SetParent(holder);
                trail->SetAnchoredPosition({0, 0});
                trail->SetLocalScale(1);
            }
    // Nothing is selected yet, so the marks stay hidden until InitChefData decides which one
    // applies.
    SetShown(obj_Compound, false);
    SetShown(obj_Used, false);
    SetShown(obj_Lock, false);
    SetShown(obj_Trial, false);
}

void ReplacementChefPanel::BindChildren() {
    engine::Node& root = GetNode();
    chefContent = root.Find("ChefView/Viewport/Content");
    btnChefClose = Tools::Find<engine::Button>(&root, "btnClose");
    btnPaplacementOk = Tools::Find<engine::Button>(&root, "ChefPanel/btnPaplacementOk");
    btnPaplacementText = Tools::Find<engine::Text>(&root, "ChefPanel/btnPaplacementOk/Text");
    chefStar = Tools::Find<engine::Image>(&root, "ChefPanel/ChefStar");
    chefName = Tools::Find<engine::Text>(&root, "ChefPanel/ChefName");
    skillIcon = Tools::Find<engine::Image>(&root, "ChefPanel/ChefSkill/SkillIcon");
    skillName = Tools::Find<engine::Text>(&root, "ChefPanel/ChefSkill/SkillName");
    skillDes = Tools::Find<engine::Text>(&root, "ChefPanel/ChefSkill/SkillDes");
    fragment = root.Find("ChefPanel/Fragment");
    // The paths looked up from here on with block start at the fragment node, not at the panel's
    // root, so moving a widget out of that node means changing its path too.
    engine::Node* block = fragment.Get();
    accessWay = Tools::Find<engine::Text>(block, "AccessWay");
    fragmentIcon = Tools::Find<engine::Image>(block, "icon");
    SkillLevel = root.Find("ChefPanel/SkillLevel");
    fragmentSlider = Tools::Find<engine::Image>(block, "SliderBg/Value");
    fragmentCount = Tools::Find<engine::Text>(block, "Count");
    btnChefAdvanced = Tools::Find<engine::Button>(block, "ChefAdvanced");
    chefGraphic = Tools::Find<engine::Rig>(&root, "ChefSpine");
    chefBg = Tools::Find<engine::Image>(&root, "ChefBg");
    fragmentAdd = Tools::Find<engine::Button>(block, "FragmentAdd");
    ChefSkill = root.Find("ChefPanel/ChefSkill");
    GuidePoint = root.Find("GuidePoint");
    obj_Used = root.Find("ChefPanel/btnUsed");
    obj_Lock = root.Find("ChefPanel/btnUnlock");
    obj_Trial = root.Find("ChefPanel/btnTrial");
    obj_Compound = root.Find("ChefPanel/btnPaplacementOk/Effect");
    effect_Compound = Tools::Find<engine::Particles>(&root, "ChefSpine/Effect");
    effect_Advance = Tools::Find<engine::Particles>(&root, "ChefPanel/ChefSkill/SkillIcon/Effect");
    group_ = root.Get<engine::CanvasGroup>();
}

// --- opening and closing

void ReplacementChefPanel::InitReplacementChef(int ChefId, bool ischefTrial) {
    // Stored before the list is built, since InitChefItem picks the selected cell by this id. With
    // 0 it falls back to the chef now cooking.
    CurrentChedfId = ChefId;
    openTrial_ = ischefTrial;
    fadeOut_ = true;
    // Restores full colour and opacity, which an earlier closing by fade has taken away.
    if (engine::Image* bg = chefBg.Get()) bg->SetColor(engine::Color::White());
    if (engine::CanvasGroup* group = group_.Get()) group->SetAlpha(1);
    Open();
    MainMenuPanel::RecheckHold();
    RebuildList();
}

void ReplacementChefPanel::RebuildList() {
    // One build at a time: a newer one replaces a build still waiting for its frame to end.
    StopRoutine(build_);
    build_ = StartRoutine(InitChefItem());
}

void ReplacementChefPanel::OnPoppedUp() {
    // Waits for the pop-up to finish opening rather than scrolling while the panel is still being
    // animated.
    ScrollToSelected();
    // Reads and clears the request in one step, so the offer follows one opening and does not
    // return at the next.
    if (!std::exchange(openTrial_, false)) return;
    const int trialChef = GameData::Instance().GetChefTrialId();
    if (trialChef == 0) return;
    if (ChefTrialPanel* offer = ChefTrialPanel::Instance()) offer->SetData(trialChef);
}

engine::Tween& ReplacementChefPanel::CloseAnimation(std::function<void()> done) {
    // The flag is chosen by whoever calls Close: the close button sets it, AcquisitionOperation
    // clears it, and InitReplacementChef sets it again for the next opening.
    if (!fadeOut_) return Popup::CloseAnimation(std::move(done));
    // The background fades out and everything on it with it.
    return FadeChefPanel(*this, {chefBg.Get()}, group_.Get(), std::move(done));
}

void ReplacementChefPanel::OnChefCloseClick() {
    SoundManager::Instance().Close();
    fadeOut_ = true;
    // The menu bar is updated in the callback, once the closing is over, not while the panel still
    // covers the screen.
    Close([] {
        MainMenuPanel::RecheckHold();
        if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
            bar->ChangeChefGraphic(false);
            bar->ChangeChefHint();
        }
    });
}

// --- the list

engine::Routine ReplacementChefPanel::InitChefItem() {
    // Goes from the last child to the first, so the indexes still to visit stay valid even if a
    // child leaves the list as it is destroyed.
    if (engine::Node* content = chefContent.Get())
        for (int i = content->ChildCount() - 1; i >= 0; --i)
            content->Child(i).Destroy();
    // The old selection points to a cell being destroyed. Until the new one is set, SelectedChef
    // returns null and the button handlers do nothing with a chef.
    curChefItem_ = nullptr;
    // Lets the frame end so that the destroyed cells are gone before new ones join the same
    // parent.
    co_await engine::EndOfFrame{};
    // Looked up again, because the content may have gone during the wait.
    engine::Node* content = chefContent.Get();
    if (!content) co_return;
    std::vector<const ChefData*> rows;
    for (const ChefData* row : GameData::Instance().GetAllChefData())
        if (row) rows.push_back(row);
    const PlayerInfo& player = PlayerInfo::Instance();
    // Puts owned chefs first and keeps the table's order within both groups. With rows 1, 2, 3, 4
    // and chefs 2 and 4 owned, the list reads 2, 4, 1, 3. A skill of 0 means the chef is not
    // owned.
    std::stable_partition(rows.begin(), rows.end(),
                          [&player](const ChefData* row) { return player.GetChefSkill(row->id) != 0; });
    const ChefData* current = ChefManager::Instance().curChefData();
    for (const ChefData* row : rows) {
        engine::Node* cell = ResourcesManager::Instance().GetObject(CellTemplate);
        if (!cell) co_return;
        // Named after its chef, so that each cell can be told apart.
        cell->SetName(std::string(CellTemplate) + "_" + std::to_string(row->id));
        cell->SetParent(content);
        cell->SetLocalRotation(0);
        cell->SetLocalScale(1);
        auto* item = cell->Get<ReplacementChefItem>();
        if (!item) continue;
        // A requested id wins over the chef now cooking. If neither matches a row, no cell is
        // selected and InitChefData leaves the detail area as it is.
        const bool selected = CurrentChedfId != 0 ? CurrentChedfId == row->id : current == row;
        if (selected) curChefItem_ = item;
        item->InitChef(row, this, selected);
    }
    // Must follow the loop: InitChefData reads the lock and trial marks that InitChef has set on
    // the selected cell.
    InitChefData();
}

// Collects the cells in child order and skips those already being destroyed, so a call made during
// a rebuild does not return cells about to vanish.
std::vector<ReplacementChefItem*> ReplacementChefPanel::Cells() const {
    std::vector<ReplacementChefItem*> cells;
    if (engine::Node* content = chefContent.Get())
        for (int i = 0; i < content->ChildCount(); ++i)
            if (auto* cell = content->Child(i).Get<ReplacementChefItem>(); cell && !content->Child(i).IsDestroying())
                cells.push_back(cell);
    return cells;
}

// Works out where the content must stand for the selected cell to be centred, limits that to the
// scrollable range and tweens the scroll view there. It does nothing if there is no selected cell
// or part of the scroll hierarchy is missing.
void ReplacementChefPanel::ScrollToSelected() {
    engine::Node* content = chefContent.Get();
    ReplacementChefItem* cell = curChefItem_.Get();
    engine::Node* view = content ? content->Parent() : nullptr;
    // The scroll view is expected two levels above the content, as in the path
    // ChefView/Viewport/Content.
    engine::ScrollView* scroll = view && view->Parent() ? view->Parent()->Get<engine::ScrollView>() : nullptr;
    if (!content || !cell || !view || !scroll) return;
    // The distance the list can travel. With content no taller than the viewport there is nothing
    // to scroll, and the division by room below would fail at zero.
    const float room = content->Size().y - view->Size().y;
    if (room <= 0) return;
    // How far the cell's middle lies below the viewport's, in the list's own units.
    const float middle = view->InverseTransformPoint(view->WorldRect().Center()).y;
    const float at = view->InverseTransformPoint(cell->GetNode().WorldRect().Center()).y;
    // Take a content 1200 high in a view of 600, so room is 600. With the content at 100 and the
    // cell 250 below the middle, wanted is 350; a cell 700 below would give 800, which is cut to
    // 600, the end of the list.
    const float wanted = std::clamp(content->AnchoredPosition().y + (middle - at), 0.0f, room);
    const float from = scroll->VerticalNormalizedPosition();
    // The normalized position runs the other way: 1 is the top and 0 the bottom. A wanted offset
    // of 350 out of 600 gives about 0.42.
    const float to = 1.0f - wanted / room;
    // Leftover drag momentum and an earlier tween would both fight the new movement, so both are
    // stopped first.
    scroll->StopMovement();
    if (engine::Tween* running = scroll_.Get()) running->Kill();
    // The tween holds a reference to the scroll view and not to the cell, so it can go on while
    // the list is being rebuilt.
    scroll_ =
        &engine::Tw::Float(*this, from, to, ScrollSeconds, [ref = engine::Ref<engine::ScrollView>(*scroll)](float y) {
            if (engine::ScrollView* s = ref.Get()) s->SetVerticalNormalizedPosition(y);
        });
}

void ReplacementChefPanel::FreshView(int ChefId) {
    // The trial offer may outlive the panel under it: a panel closed or on its way out has no list to rebuild,
    // and its next opening builds one afresh.
    if (!IsOpen()) return;
    // The rebuild started below selects by this id, so it must be set first.
    CurrentChedfId = ChefId;
    if (engine::Image* bg = chefBg.Get()) bg->SetColor(engine::Color::White());
    // Finds the chef among the cells already on show, so that scrolling can start from a laid-out
    // cell before the rebuild replaces them.
    for (ReplacementChefItem* cell : Cells())
        if (cell->ChefId() == ChefId) {
            curChefItem_ = cell;
            break;
        }
    ScrollToSelected();
    RebuildList();
}

// Deselects the old cell, then fills the detail area from the new one. The new cell's own selected
// look is left to the caller, as OnChefItemClick does.
void ReplacementChefPanel::SelectTargetChef(ReplacementChefItem* cell) {
    if (ReplacementChefItem* previous = curChefItem_.Get()) previous->ChangeSelectState(false);
    curChefItem_ = cell;
    InitChefData();
}

// --- the detail area

const ChefData* ReplacementChefPanel::SelectedChef() const {
    const ReplacementChefItem* cell = curChefItem_.Get();
    return cell ? cell->chefData : nullptr;
}

// Fills the whole detail area from the selected cell, the tables and the player's progress. Three
// cases differ: an owned chef, an unlocked chef not yet owned, and a locked one. They decide the
// background, figure, main button and the skill row shown; the common part after them draws from
// skillData, held and needed.
void ReplacementChefPanel::InitChefData() {
    const ChefData* chef = SelectedChef();
    if (!chef) return;
    GameData& data = GameData::Instance();
    ResourcesManager& res = ResourcesManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const ReplacementChefItem* cell = curChefItem_.Get();

    SetSpriteNative(chefStar, res.GetSprite("Star" + std::to_string(chef->chef_star)));
    SetText(chefName, data.GetLanguage(chef->chef_name_id));
    const int ownedSkill = player.GetChefSkill(chef->id);
    const int held = player.GetChefDebris(chef->id);
    // Starts as the price of hiring and is replaced by the price of the next skill step if the
    // chef is owned and such a step exists.
    int needed = chef->chef_debris_number;
    ChefRules::SendEvent(chef->id, "Click");

    // The marks follow the cell's.
    const bool cellTrial = IsShown(cell->obj_Trail);
    const bool cellLock = !cellTrial && IsShown(cell->obj_Lock);
    const ChefData* current = ChefManager::Instance().curChefData();
    const bool isCurrent = current && current->id == chef->id;
    SetShown(obj_Trial, cellTrial);
    SetShown(obj_Lock, cellLock);
    SetShown(obj_Used, !cellTrial && !cellLock && isCurrent);
    SetShown(btnPaplacementOk, !cellTrial && !cellLock && !isCurrent);

    const bool unlocked = ChefRules::Unlocked(*chef);
    // Set before SetDebriisValue at the end, which uses it to decide whether advancing is allowed.
    isHaveChef = ownedSkill != 0;
    SetShown(obj_Compound, false);
    std::string figure = chef->chefchoose_spine;
    if (isHaveChef || unlocked) {
        SetSpriteNative(chefBg, res.GetTexture(chef->chef_bg));
        SetText(accessWay, Words(chef->chef_debris_access_info));
        // The same button serves each chef in turn, so the grey look and disabled state left by a
        // locked one must be undone here.
        if (engine::Button* add = fragmentAdd.Get()) {
            add->SetInteractable(true);
            Tools::SetNomal(add->GetNode());
        }
        if (isHaveChef) {
            SetShown(btnPaplacementOk, !isCurrent);
            SetText(btnPaplacementText, data.GetLanguage(ChooseText));
            // An owned chef shows the skill it has reached; the other two cases show the skill it
            // would start with.
            skillData = data.GetSkillData(ownedSkill);
            // Without a next step there is no price and the hiring price stays in place;
            // ShowFragmentBlock hides the block at the top level.
            needed = ChefRules::AdvancePrice(skillData).value_or(needed);
        } else {
            SetShown(btnPaplacementOk, true);
            // With 30 of 50 fragments the button offers to get more; from 50 on it offers to hire
            // and its effect is shown.
            const bool ready = held >= chef->chef_debris_number;
            SetText(btnPaplacementText, data.GetLanguage(ready ? HireText : GetPiecesText));
            SetShown(obj_Compound, ready);
            skillData = data.GetSkillData(chef->chefSkill);
        }
    } else {
        SetSpriteNative(chefBg, res.GetTexture(chef->Locked_bg));
        figure = chef->Locked_spine;
        // For a locked chef this line tells the unlock text instead of where its fragments come
        // from.
        SetText(accessWay, Words(chef->unlock_id));
        if (engine::Button* add = fragmentAdd.Get()) {
            Tools::SetGray(add->GetNode());
            add->SetInteractable(false);
        }
        SetShown(btnPaplacementOk, false);
        skillData = data.GetSkillData(chef->chefSkill);
    }

    if (engine::Rig* rig = chefGraphic.Get()) {
        // If no skeleton is found, the rig keeps the data it had; it is still initialized afresh
        // before the idle clip starts.
        if (engine::Ref<engine::RigData> rigData = res.GetSkeletonData(figure)) rig->SetData(rigData);
        rig->Initialize(true);
        // A chef not met yet stands in the shadows, unless it is cooking on trial.
        const bool lit = isHaveChef || unlocked || PlayerInfo::Instance().ChefTrialId == chef->id;
        rig->SetColor(lit ? engine::Color::White() : engine::Color::Hex(ShadowColor));
        ChefRules::PlayIdle(rig);
    }
    ShowFragmentBlock();
    // Without a skill row the pips, icon and name keep their earlier content.
    if (skillData) {
        ShowPips(skillData->skill_level);
        SetSpriteNative(skillIcon, res.GetSprite(skillData->skillIcon));
        SetText(skillName, data.GetLanguage(skillData->skillname_id));
    }
    const PropData* prop = data.GetProp(chef->chef_debris_id);
    if (!prop) engine::Log::Error("Get Game Prop Is Null:{}", chef->chef_debris_id);
    // A missing prop row clears the icon, so the previous chef's fragment is not shown for this
    // one.
    SetSpriteNative(fragmentIcon, prop ? res.GetSprite(prop->icon_1) : engine::Ref<engine::Sprite>());
    // Comes last, because it reads both isHaveChef and skillData.
    SetDebriisValue(held, needed);
}

void ReplacementChefPanel::ShowPips(int level) {
    engine::Node* pips = SkillLevel.Get();
    if (!pips) return;
    // Lights the first level pips: at level 3 with five children, 0 to 2 are on and 3 and 4 off. A
    // level above the child count lights them all.
    for (int i = 0; i < pips->ChildCount(); ++i)
        pips->Child(i).SetActive(i < level);
}

void ReplacementChefPanel::ShowFragmentBlock() {
    // Below the top level the block shows what the next step costs. At the top, or without a skill
    // row, it is hidden.
    SetShown(fragment, skillData && skillData->skill_level < skillData->skill_maxlevel);
}

// Draws the count, the bar and the skill's description, and switches the advance button. Callers
// set isHaveChef and skillData first, as neither is passed in.
void ReplacementChefPanel::SetDebriisValue(int cur, int max) {
    SetText(fragmentCount, std::to_string(cur) + "/" + std::to_string(max));
    // 30 of 50 fills the bar to 0.6. A price of zero would divide by zero, so it counts as full.
    if (engine::Image* bar = fragmentSlider.Get())
        bar->SetFillAmount(max > 0 ? static_cast<float>(cur) / static_cast<float>(max) : 1.0f);
    if (skillData) ClauseLines::Set(skillDes.Get(), GameData::Instance().GetLanguage(skillData->skillInfo_id));
    // Enough fragments alone do not allow advancing: for a chef not yet owned they are counted
    // towards hiring.
    const bool enabled = cur >= max && isHaveChef;
    if (engine::Button* advance = btnChefAdvanced.Get()) {
        advance->SetInteractable(enabled);
        if (auto* press = advance->GetNode().Get<engine::ButtonPress>()) press->SetEnabled(enabled);
        SetShownAt(&advance->GetNode(), "AdvancedEnable", enabled);
        SetShownAt(&advance->GetNode(), "AdvancedProhibit", !enabled);
    }
}

// --- the actions

void ReplacementChefPanel::OnPaplacementClick() {
    SoundManager::Instance().Click();
    const ChefData* chef = SelectedChef();
    if (!chef) return;
    // One button has three uses, in the order tested here: choose an owned chef, go for more
    // fragments if too few are held, or hire.
    if (isHaveChef) {
        // Must precede the refresh of the cells, because each one compares itself with the chef
        // ChefManager reports as current.
        ChefRules::Choose(chef->id);
        SetShown(btnPaplacementOk, false);
        SetShown(obj_Used, true);
        SetShown(obj_Lock, false);
        SetShown(obj_Trial, false);
        // The whole list is refreshed, since the in-use mark has to leave one cell as well as
        // appear on another.
        for (ReplacementChefItem* cell : Cells())
            cell->RefreshItemState();
        return;
    }
    if (PlayerInfo::Instance().GetChefDebris(chef->id) < chef->chef_debris_number) return AcquisitionOperation();
    Hire(*chef);
}

void ReplacementChefPanel::Hire(const ChefData& chef) {
    SoundManager::Instance().PlayEffectSound(AdvanceSound);
    PlayerInfo& player = PlayerInfo::Instance();
    // Both at once, so that a stop in between neither pays twice nor loses the fragments.
    player.ChangePropCount(chef.id, -chef.chef_debris_number);
    // Storing a non-zero skill is what makes the chef owned: GetChefSkill is the test for it
    // throughout this panel.
    player.SetChefSkill(chef.id, chef.chefSkill);
    const SkillData* first = GameData::Instance().GetSkillData(chef.chefSkill);
    ReplacementChefItem* cell = curChefItem_.Get();
    // Must be set before SetDebriisValue, or the advance button would stay disabled. skillData
    // needs no change, as InitChefData already loaded the starting skill. The next tap on the main
    // button now chooses the chef.
    isHaveChef = true;
    if (const std::optional<int> price = ChefRules::AdvancePrice(first)) {
        SetDebriisValue(player.GetChefDebris(chef.id), *price);
        // The hint stays if the fragments left already pay for the next step. With 10 left and a
        // price of 20 the count reads 10/20 and the hint goes.
        if (cell && player.GetChefDebris(chef.id) < *price) SetShown(cell->chefHint, false);
    } else if (cell) {
        SetShown(cell->chefHint, false);
    }
    SetText(btnPaplacementText, GameData::Instance().GetLanguage(ChooseText));
    SetShown(obj_Compound, false);
    ChefRules::SendEvent(chef.id, "owned");
    if (engine::Particles* burst = effect_Compound.Get()) burst->Play();
}

void ReplacementChefPanel::OnChefAdvancedClick() {
    SoundManager::Instance().Click();
    const ChefData* chef = SelectedChef();
    // The price is copied out of the current skill row here, before skillData moves on to the next
    // one.
    const std::optional<int> price = ChefRules::AdvancePrice(skillData);
    if (!chef || !isHaveChef || !price || !skillData) return;
    PlayerInfo& player = PlayerInfo::Instance();
    // Checked here as well as through the button's state, so the count is not charged below zero.
    if (player.GetChefDebris(chef->id) < *price) return;
    player.ChangePropCount(chef->id, -*price);
    player.SetChefSkill(chef->id, skillData->nextskill);
    // From here on skillData is the new skill, and the price, description and pips below are
    // worked out from it.
    skillData = GameData::Instance().GetSkillData(skillData->nextskill);
    ChefRules::SendEvent(chef->id, "Advance");
    SoundManager::Instance().PlayEffectSound(AdvanceSound);
    ChefManager::Instance().Init();
    ReplacementChefItem* cell = curChefItem_.Get();
    if (const std::optional<int> next = ChefRules::AdvancePrice(skillData)) {
        SetDebriisValue(player.GetChefDebris(chef->id), *next);
        if (cell && player.GetChefDebris(chef->id) < *next) SetShown(cell->chefHint, false);
    } else {
        // With no further step SetDebriisValue is not called, so the new skill's description has
        // to be set separately.
        if (skillData) ClauseLines::Set(skillDes.Get(), GameData::Instance().GetLanguage(skillData->skillInfo_id));
        if (cell) SetShown(cell->chefHint, false);
    }
    if (skillData) ShowPips(skillData->skill_level);
    // Hides the fragment block if this step reached the top level.
    ShowFragmentBlock();
    if (engine::Particles* sparkle = effect_Advance.Get()) sparkle->Play();
}

void ReplacementChefPanel::OnAcquisitionClick() {
    SoundManager::Instance().Click();
    AcquisitionOperation();
}

// Tries the chef's comma-separated sources in their listed order and opens the first one
// available. With "4,9" and only 9 available, 9 is opened. If none is, the panel stays open.
void ReplacementChefPanel::AcquisitionOperation() {
    const ChefData* chef = SelectedChef();
    if (!chef) return;
    ChefRules::SendEvent(chef->id, "Take");
    MenuUIManager* menu = MenuUIManager::Instance();
    if (!menu) return;
    for (const std::string& piece : Tools::StringSplit(chef->chef_debris_access, ",")) {
        const int source = std::atoi(piece.c_str());
        if (!menu->CheckGetUnlock(source)) continue;
        // Must be set before Close, which picks its animation by this flag.
        fadeOut_ = false;
        Close([] {
            if (MainMenuPanel* bar = MainMenuPanel::Instance()) bar->ChangeChefGraphic(false);
        });
        menu->ShowGetUnlock(source);
        // Stops at the first match, so the panel is closed once and one source is opened.
        return;
    }
}

}  // namespace ladle
