/*
 * Lets the player pick a chef from a strip that scrolls without end. SetData lays out several
 * copies of the chef list side by side, and a frame later the strip is moved to the recommended
 * chef. While the pointer drags, OnFixedStep shifts the content and MoveContent carries items from
 * one end to the other. A tap on an item stores the chef in HolidayManager and tells the level
 * info, and the selection marks are read back from that same stored chef. IsDragItem links the two
 * halves: it keeps a drag from counting as a tap.
 */
#include "holiday/HalloweenLevelInfoChefChoose.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TipsSystem.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/Shown.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenUIManager.h"

#include <cmath>
#include <string>

namespace ladle {

namespace {

constexpr const char* ItemTemplate = "HalloweenChefItem";
constexpr const char* DragArea = "TouchRect";
constexpr int UnaffordableText = 12071;
const engine::Color Affordable = engine::Color::White();
const engine::Color Unaffordable = engine::Color::Bytes(255, 72, 60);
/// Where the recommended chef stands when it is the fifth of its copy, and the strip's place per chef.
constexpr int CentredPlace = 4;
constexpr float FirstPlaceX = 400;

// Any chef skill other than 0 counts as owned.
bool Owned(const ChefData& chef) {
    return PlayerInfo::Instance().GetChefSkill(chef.id) != 0;
}

}  // namespace

// The price is the second field of a comma-separated cell, so "2,300" gives 300. A cell with no
// value or with fewer than two fields quietly means no price; only a second field that is not a
// number is logged.
std::optional<int> HolidayHirePrice(const ChefData& chef) {
    if (IsNone(chef.price_holiday)) return std::nullopt;
    const std::vector<std::string> fields = SplitCell(chef.price_holiday, ",");
    if (fields.size() < 2) return std::nullopt;
    std::optional<int> price = ParseInt(fields[1]);
    if (!price) engine::Log::Error("ChefData {}: price_holiday \"{}\" has no price", chef.id, chef.price_holiday);
    return price;
}

// --- one chef

void HalloweenChefItem::OnCreate() {
    obj_ChefHad = Find("PriceBg/Had");
    txt_Price = Find<engine::Text>("PriceBg/NotHave/txt_Price");
    obj_Select = Find("Img_Select");
    trans_Recommend = Find("Recommend");
    btn_Self = Get<engine::Button>();
    img_Icon = Find<engine::Image>("ChefIcon");
    if (engine::Button* button = btn_Self.Get()) button->onClick.Add(*this, [this] { OnBtnSelfClick(); });
}

void HalloweenChefItem::SetData(const ChefData* chef, int recommendChefId) {
    // Stored before the null check, so an item given no chef also ignores taps.
    curChefData = chef;
    if (!chef) return;
    if (engine::Image* icon = img_Icon.Get()) {
        icon->SetSprite(ResourcesManager::Instance().GetSprite(chef->Locked_icon));
        // The icon takes its sprite's own size first, and the scale from the chef's table row then
        // applies to that; a cell that does not parse gives a scale of 1.
        icon->SetNativeSize();
        const float scale = static_cast<float>(ParseNumber(chef->cheficonsize_holiday).value_or(1));
        icon->GetNode().SetLocalScale(scale);
    }
    const bool owned = Owned(*chef);
    const int price = owned ? 0 : HolidayHirePrice(*chef).value_or(0);
    // A chef the player does not own but who costs nothing shows neither mark nor price.
    SetShown(obj_ChefHad, owned);
    // The badge is the price text's parent, so hiding it takes the text and its surroundings away
    // together.
    engine::Node* badge = txt_Price ? txt_Price->GetNode().Parent() : nullptr;
    SetShown(badge, price > 0);
    if (engine::Text* text = txt_Price.Get(); text && price > 0) {
        text->SetText(std::to_string(price));
        // Gems equal to the price still count as enough; the warning colour needs at least one too
        // few.
        text->SetColor(PlayerInfo::Instance().PlayerGem < price ? Unaffordable : Affordable);
    }
    ShowRecommend(chef->id == recommendChefId);
    IsSelect();
}

void HalloweenChefItem::IsSelect() {
    const ChefData* chosen = HolidayManager::Instance().Cur_ChefData;
    // Compared by id, so every copy of the chosen chef in the strip carries the mark.
    SetShown(obj_Select, chosen && curChefData && chosen->id == curChefData->id);
}

void HalloweenChefItem::ShowRecommend(bool shown) {
    SetShown(trans_Recommend, shown);
}

void HalloweenChefItem::OnBtnSelfClick() {
    // The flag stays set after a drag until the next press, so the click that comes with the
    // release is dropped.
    if (HalloweenLevelInfoChefChoose::IsDragItem || !curChefData) return;
    SoundManager::Instance().Click();
    // Stored before the level info is told, so that the panel can read the new choice. The choice
    // stands even if the gems are too few; the check below only shows a message.
    HolidayManager::Instance().Cur_ChefData = curChefData;
    if (HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance()) info->OnChooseChefComplete();
    const std::optional<int> price = IsShown(obj_ChefHad) ? std::nullopt : HolidayHirePrice(*curChefData);
    if (price && PlayerInfo::Instance().PlayerGem < *price)
        if (HalloweenUIManager* root = HalloweenUIManager::Instance())
            TipsSystem::ShowTips(root->GetNode(), GameData::Instance().GetLanguage(UnaffordableText));
}

// --- the carousel

void HalloweenLevelInfoChefChoose::OnCreate() {
    instance_ = *this;
    Rect_Content = Find("Content");
    ChefDatas.clear();
    for (const ChefData* chef : GameData::Instance().GetAllChefData())
        if (chef) ChefDatas.push_back(chef);
    halloweenChefItems.assign(ChefDatas.size() * Copies, {});
}

void HalloweenLevelInfoChefChoose::OnDestroy() {
    // Clears the pointer only if it is still this carousel, so one that has registered since keeps
    // its place.
    if (instance_.Get() == this) instance_ = nullptr;
}

std::vector<engine::Node*> HalloweenLevelInfoChefChoose::Items() const {
    std::vector<engine::Node*> items;
    if (engine::Node* content = Rect_Content.Get())
        for (const auto& child : content->Children())
            if (!child->IsDestroying()) items.push_back(child.get());
    return items;
}

void HalloweenLevelInfoChefChoose::SetData(int recommendChefId) {
    engine::Node* content = Rect_Content.Get();
    if (!content) return;
    // Items of an earlier opening go first, so that the strip holds exactly five copies of the list.
    OnClose();
    const int n = static_cast<int>(ChefDatas.size());
    const int slots = n * Copies;
    halloweenChefItems.assign(slots, {});
    cur_RecommendChefId = recommendChefId;
    content->SetLocalPosition(engine::vec3(0, 0, 0));
    // Reset together with the content's position, since MoveContent measures travel as the
    // difference between the two.
    oldContentX = 0;
    const float width = space_X * static_cast<float>(slots);
    content->SetWidth(width);
    for (int k = 0; k < slots; ++k) {
        engine::Node* item = ResourcesManager::Instance().GetObject(ItemTemplate);
        if (!item) return;
        item->SetName(ItemTemplate);
        item->SetParent(content);
        item->SetLocalRotation(0);
        item->SetLocalScale(1);
        // The slots are centred on the content's origin. With a spacing of 200 and 10 slots the
        // width is 2000, slot 0 stands at -1000 and slot 9 at 800.
        item->SetLocalPosition(engine::vec3(space_X * static_cast<float>(k) - width / 2, 0, 0));
    }
    const std::vector<engine::Node*> items = Items();
    for (int j = 0; j < static_cast<int>(items.size()) && j < slots; ++j) {
        HalloweenChefItem* item = items[j]->Get<HalloweenChefItem>();
        if (!item) continue;
        // The remainder repeats the list along the strip: with 8 chefs, slot 11 shows chef 3.
        item->SetData(ChefDatas[j % n], cur_RecommendChefId);
        halloweenChefItems[j] = *item;
    }
    // The carousel and id are passed as parameters, so the coroutine keeps its own copies after
    // the lambda is gone. If the carousel is destroyed within that frame, Get gives null and
    // nothing happens.
    StartRoutine([](engine::Ref<HalloweenLevelInfoChefChoose> self, int id) -> engine::Routine {
        co_await engine::NextFrame{};
        if (HalloweenLevelInfoChefChoose* carousel = self.Get()) carousel->SetRecommendChefShow(id);
    }(*this, recommendChefId));
}

void HalloweenLevelInfoChefChoose::SetRecommendChefShow(int recommendChefId) {
    engine::Node* content = Rect_Content.Get();
    if (!content) return;
    const int n = static_cast<int>(ChefDatas.size());
    int place = 0;
    for (int i = 0; i < n; ++i) {
        // The middle copy of the five.
        const std::size_t middle = 2 * ChefDatas.size() + static_cast<std::size_t>(i);
        // With 8 chefs this looks at slots 16 to 23. If no item matches, place stays 0 and the
        // first chef is used.
        const HalloweenChefItem* item = middle < halloweenChefItems.size() ? halloweenChefItems[middle].Get() : nullptr;
        if (item && item->curChefData && item->curChefData->id == recommendChefId) {
            place = i;
            break;
        }
    }
    // With a spacing of 200, place 2 gives 0 and place 6 gives -800. Places before the centred one
    // are capped at max_X, later ones are held at min_X or above, and the centred place leaves the
    // content at 0.
    const float x = FirstPlaceX - space_X * static_cast<float>(place);
    float at = 0;
    if (place < CentredPlace)
        at = std::min(max_X, x);
    else if (place > CentredPlace)
        at = std::max(min_X, x);
    content->SetLocalPosition(engine::vec3(at, content->LocalPosition().y, 0));
}

// Only the marks change; prices, icons and the strip's position stay as they are.
void HalloweenLevelInfoChefChoose::OnChefChoosComplete() {
    for (const engine::Ref<HalloweenChefItem>& item : halloweenChefItems)
        if (HalloweenChefItem* chef = item.Get()) chef->IsSelect();
}

// SetData also calls this before it refills the strip, so it must work on an empty one.
void HalloweenLevelInfoChefChoose::OnClose() {
    for (engine::Node* item : Items())
        item->Destroy();
    for (engine::Ref<HalloweenChefItem>& slot : halloweenChefItems)
        slot = nullptr;
}

bool HalloweenLevelInfoChefChoose::IsPointerOverUIObject(float x, float y) const {
    // The name alone is not enough: the hit must also lie under this node, so an area of the same
    // name elsewhere starts no drag.
    for (const engine::Node* hit : engine::app().Events().RaycastAll(engine::vec2(x, y)))
        if (hit->Name() == DragArea && hit->IsChildOf(GetNode())) return true;
    return false;
}

void HalloweenLevelInfoChefChoose::OnFixedStep(float) {
    const engine::EventSystem& events = engine::app().Events();
    const float scale = engine::app().GetScreen().Scale();
    const engine::vec2 pointer = events.PointerPosition();
    // The strip is laid out in canvas pixels; the pointer comes in window pixels.
    const engine::vec2 canvas = scale > 0 ? engine::vec2(pointer.x / scale, pointer.y / scale) : pointer;
    if (events.PointerPressedThisFrame()) {
        // Any press clears the flag, even one outside the strip, so the next tap counts again.
        IsDragItem = false;
        // The hit test takes the raw pointer position, while the drag below is measured in canvas
        // pixels.
        isSelect = IsPointerOverUIObject(pointer.x, pointer.y);
        if (isSelect) pos_Old = canvas;
    }
    if (events.PointerHeld() && isSelect) {
        pos_Cur = canvas;
        // Movement since the previous step, not since the press, because pos_Old follows the
        // pointer at the end of each step.
        offect = pos_Cur.x - pos_Old.x;
        if (std::abs(offect) >= DragThreshold) {
            if (engine::Node* content = Rect_Content.Get()) {
                const engine::vec3 at = content->LocalPosition();
                pointX = at.x + offect;
                content->SetLocalPosition(engine::vec3(pointX, at.y, 0));
                // Must follow the content's move, as the new position decides whether an item
                // changes ends.
                MoveContent();
                IsDragItem = true;
            }
        }
        pos_Old = pos_Cur;
    }
    if (events.PointerReleasedThisFrame() && !events.PointerHeld()) isSelect = false;
}

void HalloweenLevelInfoChefChoose::MoveContent() {
    engine::Node* content = Rect_Content.Get();
    const std::vector<engine::Node*> items = Items();
    if (!content || items.empty()) return;
    engine::Node& first = *items.front();
    engine::Node& last = *items.back();
    const float d = content->LocalPosition().x - oldContentX;
    // With a spacing of 200, content at 210 and oldContentX at 0, the last item goes in front of
    // the first and oldContentX becomes 200, leaving 10 for the next call. Each call moves at most
    // one item.
    if (d > space_X) {
        oldContentX += space_X;
        const engine::vec3 at = first.LocalPosition();
        last.SetLocalPosition(engine::vec3(at.x - space_X, at.y, 0));
        // The sibling order has to match the places on screen, because the next call takes the
        // first and last children as the strip's ends.
        last.SetAsFirstSibling();
    } else if (d < -space_X) {
        oldContentX -= space_X;
        const engine::vec3 at = last.LocalPosition();
        first.SetLocalPosition(engine::vec3(at.x + space_X, at.y, 0));
        first.SetAsLastSibling();
    }
    // Read again, since the move above may have changed which items stand at the ends.
    const std::vector<engine::Node*> moved = Items();
    startObj = *moved.front();
    endObj = *moved.back();
}

}  // namespace ladle
