/*
 * Puts one button under a numbered point for each checkpoint row of the running holiday, then
 * redraws them all from a single progress number. Row order decides the place: the first row goes
 * to "Point1", the second to "Point2". OnCreate must have run before SetMapShowByProgess, which
 * finds the buttons again through their points and not through the list.
 */
#include "holiday/HalloweenMap.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/GameData.h"
#include "holiday/HalloweenLevelItem.h"

#include <fmt/format.h>

namespace ladle {

namespace {

constexpr const char* ItemTemplate = "HalloweenLevelItem";
constexpr const char* MapScroll = "MapScroll";
/// Up to this checkpoint the map stays at its left end.
constexpr int FirstScrolled = 6;
constexpr int ScrollBase = 4;

}  // namespace

HalloweenMap* HalloweenMap::Instance() {
    // A map that belongs to a scene other than the current one counts as no map.
    if (HalloweenMap* map = instance_.Get(); map && map->GetNode().GetScene() == &engine::app().Scenes().Current())
        return map;
    return nullptr;
}

// Checkpoint 5 still gives 0, 6 gives (6 - 4) * -100 = -200 and 7 gives -300.
float HalloweenMap::ContentX(int shopLevel) {
    return shopLevel < FirstScrolled ? 0 : static_cast<float>(shopLevel - ScrollBase) * ScrollPerCheckpoint;
}

void HalloweenMap::OnCreate() {
    instance_ = *this;
    // The nearest ancestor with the scroll's name wins; with none the reference stays empty and
    // the scroll calls do nothing.
    for (engine::Node* up = GetNode().Parent(); up; up = up->Parent())
        if (up->Name() == MapScroll) {
            scrollRect_Self = up->Get<engine::ScrollView>();
            break;
        }
    rect_Contant = GetNode().Parent();

    const HolidayData* holiday = HolidayManager::Instance().CurrentHolidayData;
    if (!holiday) return;
    const auto& rows = GameData::Instance().GetHoliday_CheckpointDatasByGroupId(holiday->id);
    for (size_t i = 0; i < rows.size(); ++i) {
        engine::Node* point = GetShopPoint(static_cast<int>(i) + 1);
        if (!point) {
            engine::Log::Warning("The holiday map has no point for its checkpoint row {}", i + 1);
            continue;
        }
        engine::Node* button = ResourcesManager::Instance().GetObject(ItemTemplate);
        HalloweenLevelItem* item = button ? button->Get<HalloweenLevelItem>() : nullptr;
        if (!item) {
            if (button) button->Destroy();
            continue;
        }
        // The parent comes first, so that the local values below are relative to the point.
        button->SetParent(point);
        button->SetLocalScale(1.0f);
        button->SetLocalPosition(engine::vec3{0, 0, 0});
        button->SetLocalRotation(0);
        item->SetData(rows[i]);
        halloweenLevelItemList.emplace_back(*item);
    }
}

int HalloweenMap::PointCount() const {
    // Each child beyond OtherChildren counts as a point, so another decorative child needs that
    // constant raised.
    return GetNode().ChildCount() - OtherChildren;
}

engine::Node* HalloweenMap::GetShopPoint(int level) const {
    return GetNode().Find(fmt::format("Point{}", level));
}

void HalloweenMap::SetMapShowByProgess(int shopLevel) {
    if (engine::Node* content = rect_Contant.Get()) content->SetLocalPosition(engine::vec3{ContentX(shopLevel), 0, 0});
    // Ends a scroll still in motion, which could carry the content away from the place just set.
    if (engine::ScrollView* scroll = scrollRect_Self.Get()) scroll->StopMovement();
    const int points = PointCount();
    for (int i = 1; i <= points; ++i) {
        const engine::Node* point = GetShopPoint(i);
        HalloweenLevelItem* item = point ? point->GetInChildren<HalloweenLevelItem>(true) : nullptr;
        if (!item) continue;  // a point without a checkpoint row
        // With shopLevel 3, points 1 and 2 are done, 3 is current and 4 onward are locked.
        if (shopLevel > HolidayManager::CheckpointCount)
            item->SetItemType(HalloweenLevelItem::Done);
        else
            item->SetItemType(i < shopLevel    ? HalloweenLevelItem::Done
                              : i == shopLevel ? HalloweenLevelItem::Current
                                               : HalloweenLevelItem::Locked);
    }
}

void HalloweenMap::EnableScrollRect(bool on) {
    if (engine::ScrollView* scroll = scrollRect_Self.Get()) scroll->SetEnabled(on);
}

}  // namespace ladle
