// The carousel of event restaurants: its recycled cards, the drag that moves the strip and the snap that selects
// the card in the middle.
#include "event_screens/ActivityShopPanel.h"

#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityItem.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/widgets/AnimTween.h"
#include "foundation/widgets/Shown.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ladle {

namespace {

constexpr const char* CardTemplate = "EventShopCard";
constexpr int LockedText = 11001;
constexpr int WaitsForLevelText = 60401;  // "Opens at level {0} of {1}"
// Four spacings left of the middle (4 x 330 = 1320), so the fifth of the nine cards is laid out at
// x 0.
constexpr float FirstCardX = -1320;
constexpr float SnapDuration = 0.3f;

}  // namespace

// --- the cards

void ActivityShopPanel::ClearStripCards() {
    engine::Node* strip = viewContent.Get();
    if (!strip) return;
    for (int i = strip->ChildCount() - 1; i >= 0; --i)
        strip->Child(i).Destroy();
    // Both point at cards just destroyed. With the old selection cleared, the next SelectShopItem
    // treats its card as new and turns on its glow.
    oldSelectObj = nullptr;
    snapTarget = nullptr;
}

// Appends the cards bare; LayOutCards must follow to give them places and restaurants. If the
// template yields no node, the loop stops and the strip keeps the cards made so far.
void ActivityShopPanel::CreateCards() {
    engine::Node* strip = viewContent.Get();
    if (!strip) return;
    for (int i = 0; i < CardCount; ++i) {
        engine::Node* card = ResourcesManager::Instance().GetObject(CardTemplate);
        if (!card) return;
        card->SetParent(strip);
        card->SetLocalRotation(0);
        card->SetLocalScale(1.0f);
    }
}

// Starts four ids before the saved restaurant, so that the fifth card, at x 0, shows it. The ids
// run as a ring from minActivityId to maxAvtivityId, and with fewer restaurants than cards some
// appear more than once.
void ActivityShopPanel::LayOutCards() {
    engine::Node* strip = viewContent.Get();
    if (!strip || activityDatas.empty()) return;
    const int selected = PlayerInfo::Instance().ActivityShop;
    int s = selected - 4;
    // Wraps the start round the ring once. With ids 101 to 105 and 101 saved, 97 is too low and
    // becomes 105 + 101 - 101 - 3 = 102; the cards then read 102, 103, 104, 105, 101, and the
    // fifth is the saved one. One wrap is enough for four restaurants or more.
    if (s < minActivityId) s = maxAvtivityId + selected - minActivityId - 3;
    shopId = s;
    int id = s;
    int index = 0;
    for (int i = 0; i < strip->ChildCount(); ++i) {
        engine::Node& card = strip->Child(i);
        // Cards of an earlier opening can still be children here while they wait to be destroyed.
        // They are skipped without raising index, so they take no place on the strip.
        if (card.IsDestroying()) continue;
        card.SetLocalPosition(engine::vec3(FirstCardX + size * index, 0, 0));
        ++index;
        if (ActivityItem* item = card.Get<ActivityItem>()) item->Init(id);
        id = id >= maxAvtivityId ? minActivityId : id + 1;
    }
}

void ActivityShopPanel::FreshActivityItemShow() {
    engine::Node* strip = viewContent.Get();
    if (!strip) return;
    const int selected = PlayerInfo::Instance().ActivityShop;
    for (int i = 0; i < strip->ChildCount(); ++i)
        if (ActivityItem* item = strip->Child(i).Get<ActivityItem>(); item && item->shopId == selected) {
            // The first match in strip order is refreshed and the search ends there.
            item->FreshProgess();
            return;
        }
}

// --- the carousel

bool ActivityShopPanel::IsPointerOverUIObject(engine::vec2 screenPosition) const {
    // Climbs from each hit node towards the panel, so that a press on a child of an excluded
    // widget, such as a button's label, counts as a press on the widget. Names are compared
    // exactly, so renaming a node listed in excludeUI makes it draggable.
    for (engine::Node* hit : engine::app().Events().RaycastAll(screenPosition))
        for (const engine::Node* node = hit; node && node != &GetNode(); node = node->Parent())
            if (std::find(excludeUI.begin(), excludeUI.end(), node->Name()) != excludeUI.end()) return false;
    return true;
}

// Compares the pointer with its place in the previous frame and moves the strip by the difference.
// The first held frame only stores a position; a press without movement therefore never sets
// isDrag, and its release selects nothing.
void ActivityShopPanel::FollowPointer() {
    const engine::EventSystem& events = engine::app().Events();
    engine::Node* strip = viewContent.Get();
    if (!strip || !IsShown(selectActivityShop)) return;
    // A release is always seen, wherever the pointer ends, so that a drag never stays half done.
    if (events.PointerReleasedThisFrame() && !events.PointerHeld()) {
        // Zero stands for no earlier position, so the next press does not drag the strip by the
        // distance from the last one.
        currentMouseX = 0;
        if (isDrag) {
            isDrag = false;
            SelectShopItem();
            if (ActivityItem* target = snapTarget.Get()) {
                const engine::vec3 at = strip->Position();
                // The end point is fixed at release: a target 120 right of the middle moves the
                // strip 120 left. SelectShopItem has to run first, as it sets snapTarget.
                // MoveContent runs during the tween too, because the snap can carry the strip past
                // another spacing.
                engine::Tw::Move(*strip, engine::vec3(at.x - target->GetNode().Position().x, at.y, 0), SnapDuration)
                    .OnUpdate([self = engine::Ref<ActivityShopPanel>(this)] {
                        if (ActivityShopPanel* panel = self.Get()) panel->MoveContent();
                    });
            }
        }
        return;
    }
    if (!events.PointerHeld()) return;
    const engine::vec2 pointer = events.PointerPosition();
    if (!IsPointerOverUIObject(pointer)) return;
    // The strip is laid out in canvas pixels; the pointer comes in window pixels.
    const float scale = engine::app().GetScreen().Scale();
    // At a scale of 2, a pointer at 600 window pixels is at 300 on the canvas.
    const float x = scale > 0 ? pointer.x / scale : pointer.x;
    if (currentMouseX != 0 && std::abs(x - currentMouseX) >= 0.01f) {
        isDrag = true;
        const engine::vec3 local = strip->LocalPosition();
        strip->SetLocalPosition(engine::vec3(local.x + x - currentMouseX, local.y, 0));
        MoveContent();
    }
    currentMouseX = x;
}

// Keeps the cards in a ring: oldContentX is the strip position up to which cards have been
// recycled, and d is how far the strip has gone since. One call moves at most one card, so a
// longer jump is caught up over later calls.
void ActivityShopPanel::MoveContent() {
    engine::Node* strip = viewContent.Get();
    if (!strip || strip->ChildCount() == 0) return;
    const float d = strip->LocalPosition().x - oldContentX;
    engine::Node& first = strip->Child(0);
    engine::Node& last = strip->Child(strip->ChildCount() - 1);
    ActivityItem* firstItem = first.Get<ActivityItem>();
    ActivityItem* lastItem = last.Get<ActivityItem>();
    if (!firstItem || !lastItem) return;
    if (d > size) {
        // With oldContentX at 0 and the strip at 340, d is 340; the mark goes to 330, leaving 10
        // towards the next card.
        oldContentX += size;
        const engine::vec3 at = first.LocalPosition();
        last.SetLocalPosition(engine::vec3(at.x - size, at.y, 0));
        shopId = firstItem->shopId - 1 < minActivityId ? maxAvtivityId : firstItem->shopId - 1;
        lastItem->Init(shopId);
        // Sibling order has to match the order from left to right, since the next call takes the
        // first and last child as the ends of the strip.
        last.SetAsFirstSibling();
    } else if (d < -size) {
        oldContentX -= size;
        const engine::vec3 at = last.LocalPosition();
        first.SetLocalPosition(engine::vec3(at.x + size, at.y, 0));
        shopId = lastItem->shopId + 1 > maxAvtivityId ? minActivityId : lastItem->shopId + 1;
        firstItem->Init(shopId);
        first.SetAsLastSibling();
    }
}

// Compares world x, where the middle of the screen is 0. Of two cards equally near, the earlier
// sibling wins.
ActivityItem* ActivityShopPanel::GetSnapCenter() const {
    const engine::Node* strip = viewContent.Get();
    if (!strip) return nullptr;
    ActivityItem* best = nullptr;
    // Cards 1000 or more from the middle are not considered, so the result can be null even with
    // cards on the strip.
    float bound = 1000;
    for (int i = 0; i < strip->ChildCount(); ++i) {
        engine::Node& card = strip->Child(i);
        ActivityItem* item = card.Get<ActivityItem>();
        if (!item || card.IsDestroying()) continue;
        const float distance = std::abs(card.Position().x);
        if (distance < bound) {
            bound = distance;
            best = item;
        }
    }
    return best;
}

void ActivityShopPanel::SelectShopItem() {
    ActivityItem* target = GetSnapCenter();
    snapTarget = target;
    if (!target) return;
    // The glow changes only when another card is selected. What follows runs every time, because
    // Init may have given the same card another restaurant since.
    if (target != oldSelectObj.Get()) {
        if (ActivityItem* old = oldSelectObj.Get()) old->ChangeEffect(false);
        target->ChangeEffect(true);
        oldSelectObj = target;
    }
    selectShopId = target->shopId;
    GameData& data = GameData::Instance();
    if (engine::Text* name = shopName.Get()) {
        AnimTween::WindowPopUp(name->GetNode());
        if (const ShopActivityData* row = data.GetShopActivityDataById(selectShopId))
            name->SetText(data.GetLanguage(row->name_id));
    }
    engine::Button* button = btnShopChallenge.Get();
    if (!button) return;
    button->GetNode().SetActive(true);
    const bool open = Tools::IsUnlockActivityShop(selectShopId);
    button->SetInteractable(open);
    button->SetEnabled(open);
    SetShown(challengeEnable.Get(), open);
    SetShown(challengeDisable.Get(), !open);
    if (engine::Node* enabled = challengeEnable.Get()) SetShown(enabled->Find("ChallengeNum"), false);
    if (!open)
        if (engine::Text* text = Tools::Find<engine::Text>(challengeDisable.Get(), "Text")) {
            // Say what it waits for: the challenge before it, or once that is done, the restaurant level its
            // table names.
            const std::optional<Condition> needs = Tools::ActivityShopPreviousDone(selectShopId)
                                                       ? Tools::ActivityShopWaitsFor(selectShopId)
                                                       : std::nullopt;
            // A null restaurant, whether the previous challenge is still open or no condition or
            // table row was found, leads to the plain locked text.
            const ShopData* restaurant = needs ? data.GetShopData(needs->shop) : nullptr;
            text->SetText(restaurant ? fmt::format(fmt::runtime(data.GetLanguage(WaitsForLevelText)), needs->level,
                                                   data.GetLanguage(restaurant->name_id))
                                     : data.GetLanguage(LockedText));
        }
}

}  // namespace ladle
