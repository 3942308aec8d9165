/*
 * Runs the pop-up in which the player prepares a holiday checkpoint level. Opening it resets the
 * shared choices, the chef in HolidayManager and the picked boosters in GameManager, and then
 * draws everything from them. Booster cells and carousel write back to those managers, so the
 * panel keeps no copy of the choice. A start checks the chef, takes the gems if a hire is due,
 * plays the window out and only then loads the restaurant scene. From an accepted start until the
 * next opening, further starts and closes are ignored.
 */
#include "holiday/HalloweenLevelInfoPanel.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"
#include "holiday/HalloweenBuyGemPanel.h"
#include "holiday/HalloweenBuyPropPanel.h"
#include "holiday/HalloweenLevelInfoChefChoose.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "platform_bridge/AnalyticsNames.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace ladle {

namespace {

constexpr int HouseChef = 100;
constexpr int TitleText = 12065;
constexpr int NoChefText = 12072;
constexpr float SkillDesSizeEnglish = 15;
constexpr float SkillDesSizeOther = 20;
constexpr std::array<int, 4> BoosterIds{11, 12, 13, 14};
constexpr int FirstTargetType = 1, SecondTargetType = 2;
constexpr const char* TimerSprite = "GameTimer";

// Serves as the last step of a pop-down: the node stays active while the tween runs and is hidden
// here. The callbacks hold a Ref and test it, not a raw pointer.
void Deactivate(const engine::Ref<engine::Node>& node) {
    if (engine::Node* panel = node.Get()) panel->SetActive(false);
}

}  // namespace

// --- a booster cell

void PropRecommendItem::OnCreate() {
    Bind();
}

// Looks the children up once. SetData and OnClose call it too, so a cell can be filled or cleared
// whether or not OnCreate has already run, and bound_ keeps the click handler from being added
// twice.
void PropRecommendItem::Bind() {
    if (bound_) return;
    bound_ = true;
    anim_Icon = Find<engine::Rig>("IconClick/IconSpine");
    txt_PropNum = Find<engine::Text>("NumBG/Num");
    btn_Self = Get<engine::Button>();
    obj_Selected = Find("Selected");
    obj_Lock = Find("Lock");
    obj_Recommend = Find("Recommend");
    obj_BuyPro = Find("PropPlus");
    if (engine::Button* button = btn_Self.Get()) button->onClick.Add(*this, [this] { OnBtnSelfClick(); });
}

void PropRecommendItem::SetData(int propid, int itemRecommend) {
    Bind();
    cur_PropId = propid;
    // The badge is the parent of the number text, so hiding it takes the number's background
    // along.
    engine::Node* countBadge = txt_PropNum ? txt_PropNum->GetNode().Parent() : nullptr;
    engine::Button* button = btn_Self.Get();
    const PropData* prop = GameData::Instance().GetProp(propid);
    // An unknown booster is treated like a locked one: only the lock shows and the button is off.
    // The early return leaves the stock and the picked list unread.
    if (!prop || !Tools::IsUnlockTargetChapter(prop->unlock_item_holiday)) {
        SetShown(obj_Lock, true);
        for (engine::Node* mark : {obj_Recommend.Get(), obj_Selected.Get(), countBadge, obj_BuyPro.Get()})
            SetShown(mark, false);
        if (button) button->SetInteractable(false);
        return;
    }
    if (button) button->SetInteractable(true);
    SetShown(obj_Lock, false);
    const bool recommended = itemRecommend == propid;
    SetShown(obj_Recommend, recommended);
    // The recommended booster repeats its idle clip to draw the eye, the others queue a single
    // pass. A rig without that clip is left alone.
    if (engine::Rig* rig = anim_Icon.Get(); rig && rig->HasClip("idle1")) {
        if (recommended)
            rig->SetAnimation(0, "idle1", true);
        else
            rig->AddAnimation(0, "idle1", false, 0);
    }
    const int stock = PlayerInfo::Instance().GetPropNum(propid);
    // The count badge and the buy mark exclude each other: a stock of 3 shows the number 3, a
    // stock of 0 shows the buy mark, which OnBtnSelfClick later reads to decide what a tap does.
    if (stock <= 0) {
        SetShown(countBadge, false);
        SetShown(obj_BuyPro, true);
    } else {
        SetShown(countBadge, true);
        if (engine::Text* num = txt_PropNum.Get()) num->SetText(std::to_string(stock));
        SetShown(obj_BuyPro, false);
    }
    // The chosen mark is rebuilt from GameManager's list, so a redraw through FreshPropRecommend
    // keeps what the player has picked. A chosen cell hides its count.
    const std::vector<int>& picked = GameManager::Instance().SelectPropIds;
    const bool chosen = std::find(picked.begin(), picked.end(), propid) != picked.end();
    SetShown(obj_Selected, chosen);
    if (chosen) SetShown(countBadge, false);
}

// The marks on screen are the state of the toggle. A tap on an unpicked cell opens the purchase
// panel if the buy mark is up, otherwise it picks the booster; a tap on a picked cell takes it
// back. Marks and SelectPropIds must change together, or the level would start with other boosters
// than the cell shows.
void PropRecommendItem::OnBtnSelfClick() {
    SoundManager::Instance().Click();
    engine::Node* countBadge = txt_PropNum ? txt_PropNum->GetNode().Parent() : nullptr;
    std::vector<int>& picked = GameManager::Instance().SelectPropIds;
    if (!IsShown(obj_Selected)) {
        if (IsShown(obj_BuyPro)) {
            if (HalloweenBuyPropPanel* buy = HalloweenBuyPropPanel::Instance()) buy->InitBuyProp(cur_PropId);
            return;
        }
        SetShown(obj_Selected, true);
        picked.push_back(cur_PropId);
        SetShown(countBadge, false);
        return;
    }
    SetShown(obj_Selected, false);
    SetShown(countBadge, true);
    // Takes out one entry by value, so the order of the other picks stays.
    if (auto found = std::find(picked.begin(), picked.end(), cur_PropId); found != picked.end()) picked.erase(found);
}

// Clears only the look of the cell. The picked ids stay in GameManager until InitPanel empties the
// list, and the button stays off until SetData finds the booster unlocked.
void PropRecommendItem::OnClose() {
    Bind();
    engine::Node* countBadge = txt_PropNum ? txt_PropNum->GetNode().Parent() : nullptr;
    for (engine::Node* mark : {obj_Selected.Get(), obj_Lock.Get(), obj_Recommend.Get(), obj_BuyPro.Get(), countBadge})
        SetShown(mark, false);
    if (engine::Button* button = btn_Self.Get()) button->SetInteractable(false);
}

// --- the panel

HalloweenLevelInfoPanel* HalloweenLevelInfoPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenLevelInfoPanel", [] {});
}

void HalloweenLevelInfoPanel::OnCreate() {
    trans_BackgroudBg = Find("BackgroudBg");
    trans_ChefSkillDes = Find("BackgroudBg/Left/ChefSkillDes");
    btn_Close = Find<engine::Button>("BackgroudBg/Btn_Close");
    btn_EnterGame = Find<engine::Button>("BackgroudBg/Btn_StartGame");
    Btn_SkillDesTips = Find<engine::Button>("BackgroudBg/Left/SelectChef/Btn_SkillTips");
    txt_Title = Find<engine::Text>("BackgroudBg/Title");
    img_SelectChef = Find<engine::Image>("BackgroudBg/Left/SelectChef");
    txt_SelctChefName = Find<engine::Text>("BackgroudBg/Left/SelectChef/txt_ChefName");
    txt_SkillDesChefName = Find<engine::Text>("BackgroudBg/Left/ChefSkillDes/ChefName");
    img_SkillChefStar = Find<engine::Image>("BackgroudBg/Left/ChefSkillDes/ChefName/ChefStar/Star");
    img_SkillIcon = Find<engine::Image>("BackgroudBg/Left/ChefSkillDes/SkillIconBG/SkillIcon");
    txt_SkillName = Find<engine::Text>("BackgroudBg/Left/ChefSkillDes/SkillName");
    txt_SkillDes = Find<engine::Text>("BackgroudBg/Left/ChefSkillDes/SkillDes");
    for (int i = 0; i < 3; ++i)
        chapterTagrets[i] = Find<engine::Image>(fmt::format("BackgroudBg/Right/ChapterTarget/Target/Target{}", i + 1));
    // The id is part of the node name, so booster 11 is looked up as Prop11. A cell missing from
    // the scene gets no map entry, which is why FreshPropRecommend searches the map instead of
    // indexing it.
    for (int id : BoosterIds)
        if (engine::Node* cell = Find(fmt::format("BackgroudBg/Right/PropRecommend/Prop{}", id)))
            PropRecommendDic[id] = cell->GetOrAdd<PropRecommendItem>();
    halloweenLevelInfoChefChoose = Find<HalloweenLevelInfoChefChoose>("BackgroudBg/Left/ChooseChef");
    if (engine::Button* button = btn_Close.Get()) button->onClick.Add(*this, [this] { Close(); });
    if (engine::Button* button = btn_EnterGame.Get()) button->onClick.Add(*this, [this] { OnStartClick(); });
    if (engine::Button* button = Btn_SkillDesTips.Get())
        button->onClick.Add(*this, [this] {
            SoundManager::Instance().Click();
            ShowSkillDesTips();
        });
}

void HalloweenLevelInfoPanel::InitPanel() {
    // The panel is reused, so the flag of an earlier start has to be dropped here, or neither
    // start nor close would respond.
    starting_ = false;
    GetNode().SetActive(true);
    const Holiday_CheckpointData* checkpoint = HolidayManager::Instance().CurHoliday_CheckpointData;
    GameData& data = GameData::Instance();
    // Without a checkpoint the chapter is null: the title shows 0, the targets keep their last
    // look, and no booster is recommended.
    cur_Chapter = checkpoint ? data.GetChapter(checkpoint->Chapter, checkpoint->Level) : nullptr;
    if (engine::Text* title = txt_Title.Get()) {
        // The title face's digits stand small and high beside Chinese; there the number takes the button face.
        title->SetStyle(GameManager::Instance().languageType() == LanguageType::Chinese ? "button" : "title");
        title->SetText(fmt::format("{} {}", data.GetLanguage(TitleText), checkpoint ? checkpoint->id : 0));
    }
    if (engine::Text* des = txt_SkillDes.Get())
        des->SetFontSize(GameManager::Instance().languageType() == LanguageType::English ? SkillDesSizeEnglish
                                                                                         : SkillDesSizeOther);
    // The skill description may still be open from the last visit; each opening begins with it
    // hidden.
    SetShown(trans_ChefSkillDes, false);
    if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckHoldPanel();
    if (engine::Node* window = trans_BackgroudBg.Get()) AnimTween::WindowPopUp(*window);
    // Chef and picks are reset before anything is drawn, since the chef info, the cells and the
    // carousel's chosen mark all follow these shared values. Drawn earlier, they would show the
    // choices of the previous opening.
    HolidayManager::Instance().Cur_ChefData = data.GetChefData(HouseChef);
    GameManager::Instance().SelectPropIds.clear();
    FreshChefInfoByChefData(HolidayManager::Instance().Cur_ChefData);
    FreshChapter();
    FreshPropRecommend();
    if (HalloweenLevelInfoChefChoose* carousel = halloweenLevelInfoChefChoose.Get())
        carousel->SetData(cur_Chapter ? cur_Chapter->ChefRecommend : 0);
    // Comes last, when the chef picture and the carousel, both tutorial targets, have been filled.
    GuideManager::Instance().CheckGuideData(GuideEventType::HolidayLevelInfo, 0, 0, 0, 0, 0);
}

// A null chef leaves the display as it is. A chef without a skill record still changes picture,
// names and star, while the skill's icon and texts keep their former content.
void HalloweenLevelInfoPanel::FreshChefInfoByChefData(const ChefData* chef) {
    if (!chef) return;
    const GameData& data = GameData::Instance();
    const ResourcesManager& resources = ResourcesManager::Instance();
    if (engine::Image* picture = img_SelectChef.Get()) picture->SetSprite(resources.GetSprite(chef->img_holiday));
    for (engine::Text* name : {txt_SelctChefName.Get(), txt_SkillDesChefName.Get()})
        if (name) name->SetText(data.GetLanguage(chef->chef_name_id));
    if (engine::Image* star = img_SkillChefStar.Get())
        star->SetSprite(resources.GetSprite(fmt::format("Star{}", chef->chef_star)));
    cur_SkillData = data.GetSkillData(chef->chefSkill_holiday);
    if (const SkillData* skill = cur_SkillData) {
        if (engine::Image* icon = img_SkillIcon.Get()) icon->SetSprite(resources.GetSprite(skill->skillIcon));
        if (engine::Text* name = txt_SkillName.Get()) name->SetText(data.GetLanguage(skill->skillname_id));
        if (engine::Text* des = txt_SkillDes.Get()) des->SetText(data.GetLanguage(skill->skillInfo_id));
    }
    // The size is taken after the sprite has been set, as chef pictures may differ in size.
    if (engine::Image* picture = img_SelectChef.Get()) picture->SetNativeSize();
}

// The first target is drawn unconditionally, with its amount. For the second target and the time
// limit -1 means the level has none, and the image is hidden.
void HalloweenLevelInfoPanel::FreshChapter() {
    const Chapter* chapter = cur_Chapter;
    if (!chapter) return;
    const ResourcesManager& resources = ResourcesManager::Instance();
    if (engine::Image* first = chapterTagrets[0].Get()) {
        first->SetSprite(resources.GetTargetChapterInSprite(chapter->Target_1, FirstTargetType));
        if (auto* num = Tools::Find<engine::Text>(&first->GetNode(), "txt_Num"))
            num->SetText(std::to_string(chapter->Target_1_Num));
    }
    if (engine::Image* second = chapterTagrets[1].Get()) {
        const bool shown = chapter->Target_2 != -1;
        second->GetNode().SetActive(shown);
        if (shown) second->SetSprite(resources.GetTargetChapterInSprite(chapter->Target_2, SecondTargetType));
    }
    if (engine::Image* clock = chapterTagrets[2].Get()) {
        const bool shown = chapter->ColdDown != -1;
        clock->GetNode().SetActive(shown);
        if (shown) clock->SetSprite(resources.GetSprite(TimerSprite));
    }
    for (const engine::Ref<engine::Image>& target : chapterTagrets)
        if (engine::Image* image = target.Get()) image->SetNativeSize();
}

void HalloweenLevelInfoPanel::FreshPropRecommend() {
    // The table holds the recommendation as text. "12" marks the cell of booster 12; text that is
    // no number becomes -1, which matches none of the ids 11 to 14.
    const int recommended = cur_Chapter ? ParseInt(cur_Chapter->ItemRecommend).value_or(-1) : -1;
    for (int id : BoosterIds)
        if (auto found = PropRecommendDic.find(id); found != PropRecommendDic.end())
            if (PropRecommendItem* cell = found->second.Get()) cell->SetData(id, recommended);
}

// Expects HolidayManager's Cur_ChefData to hold the new chef already, because both the info and
// the carousel's marks are redrawn from it.
void HalloweenLevelInfoPanel::OnChooseChefComplete() {
    FreshChefInfoByChefData(HolidayManager::Instance().Cur_ChefData);
    if (HalloweenLevelInfoChefChoose* carousel = halloweenLevelInfoChefChoose.Get()) carousel->OnChefChoosComplete();
}

void HalloweenLevelInfoPanel::ShowSkillDesTips() {
    // During a pop-down the node is still active, so without this check a second call would start
    // another pop-down over the first. Calls during the pop-up are dropped as well.
    if (const engine::Tween* running = tween_SkillDes.Get(); running && running->IsPlaying()) return;
    engine::Node* des = trans_ChefSkillDes.Get();
    if (!des) return;
    if (des->ActiveSelf()) {
        engine::Ref<engine::Node> window = *des;
        tween_SkillDes = AnimTween::WindowPopDown(*des, [window] { Deactivate(window); });
    } else {
        des->SetActive(true);
        tween_SkillDes = AnimTween::WindowPopUp(*des);
    }
}

void HalloweenLevelInfoPanel::OnFixedStep(float) {
    // The position of the press is not looked at, so a press on the description itself closes it
    // too.
    if (IsShown(trans_ChefSkillDes) && engine::app().Events().PointerPressedThisFrame()) ShowSkillDesTips();
}

void HalloweenLevelInfoPanel::OnStartClick() {
    // A second tap during the pop-down would pay the hire and load the level twice.
    if (starting_) return;
    SoundManager::Instance().Click();
    HolidayManager& holiday = HolidayManager::Instance();
    const ChefData* chef = holiday.Cur_ChefData;
    if (!chef) {
        if (HalloweenUIManager* root = HalloweenUIManager::Instance())
            TipsSystem::ShowTips(root->GetNode(), GameData::Instance().GetLanguage(NoChefText));
        return;
    }
    PlayerInfo& player = PlayerInfo::Instance();
    // Only a chef whose skill level is 0 can cost anything. An empty price means a free chef, and
    // the start goes on without payment.
    if (player.GetChefSkill(chef->id) == 0) {
        if (const std::optional<int> price = HolidayHirePrice(*chef)) {
            // A balance equal to the price is enough: with a price of 20, 20 gems leave 0, while
            // 19 open the gem purchase and end this start.
            if (player.PlayerGem < *price) {
                if (HalloweenBuyGemPanel* gems = HalloweenBuyGemPanel::Instance())
                    gems->InitBuyGem(HalloweenBuyGemPanel::CallClass::HalloweenLevelInfoPanel);
                return;
            }
            player.PlayerGem = player.PlayerGem - *price;
        }
    }
    // Set only after every refusal above, so a player short of gems can still close the panel or
    // try again.
    starting_ = true;
    if (engine::Node* window = trans_BackgroudBg.Get())
        AnimTween::WindowPopDown(*window, [] { EnterCheckpointLevel(); });
    else
        EnterCheckpointLevel();
}

// Works from the managers alone. The game type and the chef's skill are set before the scene is
// loaded, so that they are in place when the restaurant starts.
void HalloweenLevelInfoPanel::EnterCheckpointLevel() {
    GameManager::Instance().GameType = GameType::Holiday;
    ChefManager::Instance().SetHolidayChefSkill();
    if (const Holiday_CheckpointData* checkpoint = HolidayManager::Instance().CurHoliday_CheckpointData) {
        PlayerInfo& player = PlayerInfo::Instance();
        player.FirebaseParamOnlyEvent(AnalyticsEvent::StartLevelFestivals, std::to_string(checkpoint->id), false);
        // Checkpoint 1 sends a second event, with its number filled into the name.
        if (checkpoint->id == 1)
            player.GAOnlyEvent(FillPlaceholder(AnalyticsEvent::StartLevelFestivalsGa, "{0}", std::to_string(1)));
    }
    SceneName::LoadGame(SceneName::GetGameShop());
}

void HalloweenLevelInfoPanel::Close() {
    // After an accepted start the hire may be paid and the level is about to load, so closing is
    // refused.
    if (starting_) return;
    SoundManager::Instance().Close();
    for (auto& [id, cell] : PropRecommendDic)
        if (PropRecommendItem* item = cell.Get()) item->OnClose();
    if (HalloweenLevelInfoChefChoose* carousel = halloweenLevelInfoChefChoose.Get()) carousel->OnClose();
    engine::Ref<engine::Node> panel = GetNode();
    auto closed = [panel] {
        Deactivate(panel);
        // The hub checks its state after the panel is inactive, just as InitPanel calls it after
        // activating the panel.
        if (HalloweenMenuUIPanel* hub = HalloweenMenuUIPanel::Instance()) hub->CheckHoldPanel();
    };
    if (engine::Node* window = trans_BackgroudBg.Get())
        AnimTween::WindowPopDown(*window, closed);
    else
        closed();
}

}  // namespace ladle
