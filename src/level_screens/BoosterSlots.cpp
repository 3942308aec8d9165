/*
 * Draws the booster slots and targets of a level panel, switches the player's picks and shows the
 * bubble that tells when a locked booster opens. The functions keep no state: the caller owns the
 * slots, the list of picks and the reference to the open hint, and passes them in. Recommended
 * turns the level's text into ids for Draw, which sets a slot's whole look; TogglePick then
 * changes the list and only the marks that depend on it. ToggleHint and HideHint keep the address
 * of the caller's open reference in their animation callbacks, so it must outlive the animations.
 */
#include "level_screens/BoosterSlots.h"
#include "foundation/widgets/Shown.h"

#include "engine/animation/Rig.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/AnimTween.h"

#include <algorithm>
#include <charconv>
#include <string>

namespace ladle::BoosterSlots {

namespace {
// Language id of the lock hint, a text whose {0} and {1} are filled by UnlockHint.
constexpr int LockHintText = 10101;
/// How far the tip of the bubble's tail lies from its side: from the left of ui/Tooltip, from the right of
/// ui/TooltipRight, and above the bottom of both.
constexpr float TailTipX = 24, TailTipY = 4;

/// Sets the hint's pivot on the tip of its bubble's tail, so that the tail points at the top of its slot and the
/// bubble grows from there; a slot right of its row's middle takes the bubble with the tail on the right, which
/// then opens to the left and stays inside the panel. The tail points at the slot's outer quarter, so that the
/// bubble keeps off the panel's title above the row's middle.
void PointAtSlot(engine::Node& hint) {
    // The pivot lies a quarter of the slot's width inward from the tail's tip, which puts the tip
    // that far outward from the hint's own position.
    const engine::Node* slot = hint.Parent();
    auto* bubble = hint.Get<engine::Image>();
    const engine::vec2 size = hint.Size();
    // A bubble too small for its tail keeps its old sprite and pivot; the test also keeps zero
    // sizes out of the divisions below.
    if (!slot || !bubble || size.x <= 2 * TailTipX || size.y <= TailTipY) return;
    const bool right = slot->AnchoredPosition().x > 0;
    bubble->SetSprite(right ? "ui/TooltipRight" : "ui/Tooltip");
    // For a slot 120 wide and a bubble 240 wide this is (24 + 30) / 240 = 0.225, mirrored to 0.775
    // on the right. A slot exactly in the middle counts as left.
    const float tip = (TailTipX + slot->Size().x / 4) / size.x;
    hint.SetPivot({right ? 1 - tip : tip, TailTipY / size.y});
}

}  // namespace

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Ids and slots run in parallel: slot i holds booster Ids[i], so their orders must agree. Null
// means an unknown id or a slot whose node is gone.
engine::Node* SlotOf(const std::array<engine::Ref<engine::Node>, 4>& slots, int id) {
    for (size_t i = 0; i < Ids.size(); ++i)
        if (Ids[i] == id) return slots[i].Get();
    return nullptr;
}

void ShowTargets(engine::Node* item1, engine::Node* item2, const Chapter& chapter, const std::string& info) {
    const ResourcesManager& resources = ResourcesManager::Instance();
    if (auto* icon = Tools::Find<engine::Image>(item1, "target"))
        icon->SetSprite(resources.GetTargetChapterInSprite(chapter.Target_1, 1));
    if (auto* text = Tools::Find<engine::Text>(item1, "Info")) text->SetText(info);
    // A second target of -1 means that there is none, and the first one moves to the middle. Both
    // branches set positions and visibility in full, so a panel used again for another level keeps
    // nothing of the last layout.
    if (chapter.Target_2 == -1) {
        if (item2) item2->SetActive(false);
        if (item1) item1->SetLocalPosition(engine::vec3(0, 0, 0));
        return;
    }
    if (item2) {
        item2->SetActive(true);
        if (auto* icon = Tools::Find<engine::Image>(item2, "target"))
            icon->SetSprite(resources.GetTargetChapterInSprite(chapter.Target_2, 2));
        item2->SetLocalPosition(engine::vec3(100, 0, 0));
    }
    if (item1) item1->SetLocalPosition(engine::vec3(-100, 0, 0));
}

// Keeps the order of the text and any repeats. Without a chapter the list is empty.
std::vector<int> Recommended(const Chapter* chapter) {
    std::vector<int> ids;
    if (!chapter) return ids;
    for (const std::string& entry : Tools::StringSplit(chapter->ItemRecommend, ",")) {
        int id = 0;
        const char* end = entry.data() + entry.size();
        auto [ptr, ec] = std::from_chars(entry.data(), end, id);
        // The whole entry must be a number, and -1 stands for no booster. "3,7" gives 3 and 7, but
        // "3, 7" gives only 3, because from_chars does not skip the space; "12a" is dropped as
        // well.
        if (ec == std::errc{} && ptr == end && id != -1) ids.push_back(id);
    }
    return ids;
}

// Draw queues the idle of a booster that is not recommended behind whatever the track holds, so
// clearing it first keeps an earlier drawing's animation from delaying it.
void ResetIcon(engine::Node& slot) {
    if (auto* rig = Tools::Find<engine::Rig>(&slot, "icon/IconSpine")) rig->ClearTracks();
}

// Checks in order of precedence: locked, already used, then free to pick. The first two return
// early, so stock and picks matter only for the last.
void Draw(engine::Node& slot, int id, bool unlocked, const std::vector<int>& recommended,
          const std::vector<int>& picks) {
    auto* button = slot.Get<engine::Button>();
    if (!unlocked) {
        SetShownAt(&slot, "icon", false);
        SetShownAt(&slot, "Locked", true);
        return;
    }
    SetShownAt(&slot, "Locked", false);
    const bool recommend = Contains(recommended, id);
    SetShownAt(&slot, "icon/Recommend", recommend);
    if (auto* rig = Tools::Find<engine::Rig>(&slot, "icon/IconSpine")) {
        if (recommend)
            rig->SetAnimation(0, "idle1", true);
        else
            rig->AddAnimation(0, "idle1", false, 0);
    }
    // A booster already in use can no longer be tapped, and it shows as used whatever the picks or
    // the stock say.
    if (GameManager::Instance().CheckUseProp(id)) {
        if (button) button->SetInteractable(false);
        SetShownAt(&slot, "icon/State/NotUsed", false);
        SetShownAt(&slot, "icon/State/Use", true);
        SetShownAt(&slot, "icon/State/Plus", false);
        return;
    }
    if (button) button->SetInteractable(true);
    SetShownAt(&slot, "icon", true);
    const bool picked = Contains(picks, id);
    SetShownAt(&slot, "icon/State/NotUsed", !picked);
    SetShownAt(&slot, "icon/State/Use", picked);
    const int stock = PlayerInfo::Instance().GetPropNum(id);
    // Must follow the pick marks above, as an empty stock hides NotUsed again and puts the plus in
    // its place. The count sits inside NotUsed, so it is seen only on a stocked booster that is
    // not picked.
    if (stock < 1) {
        SetShownAt(&slot, "icon/State/NotUsed", false);
        SetShownAt(&slot, "icon/State/Plus", true);
    } else {
        if (auto* num = Tools::Find<engine::Text>(&slot, "icon/State/NotUsed/Num")) num->SetText(std::to_string(stock));
        SetShownAt(&slot, "icon/State/Plus", false);
    }
}

// Returns whether the booster is picked after the tap. Neither stock nor lock is looked at here,
// so the caller decides whether a tap may pick.
bool TogglePick(engine::Node& slot, std::vector<int>& picks, int id) {
    const auto found = std::find(picks.begin(), picks.end(), id);
    const bool pick = found == picks.end();
    if (pick)
        picks.push_back(id);
    else
        picks.erase(found);
    SetShownAt(&slot, "icon/State/NotUsed", !pick);
    SetShownAt(&slot, "icon/State/Use", pick);
    return pick;
}

// A booster without a row, or with fewer than two unlock entries, gives the text with its
// placeholders unfilled. For "2,15" the name of restaurant 2 replaces {0} and "15" replaces {1} as
// it is written.
std::string UnlockHint(int propId) {
    const GameData& data = GameData::Instance();
    std::string text = data.GetLanguage(LockHintText);
    const PropData* prop = data.GetProp(propId);
    if (!prop) return text;
    const std::vector<std::string> unlock = Tools::StringSplit(prop->unlock_item, ",");
    if (unlock.size() < 2) return text;
    std::string shopName;
    int shopId = 0;
    std::from_chars(unlock[0].data(), unlock[0].data() + unlock[0].size(), shopId);
    if (const ShopData* shop = data.GetShopData(shopId)) shopName = data.GetLanguage(shop->name_id);
    return FillPlaceholder(FillPlaceholder(text, "{0}", shopName), "{1}", unlock[1]);
}

// The node stays active until the pop-down has played. By then another hint may have opened, so
// open is cleared only if it still refers to this one.
void HideHint(engine::Ref<engine::Node>& open, engine::Node& hint) {
    engine::Ref<engine::Node> ref = hint;
    AnimTween::WindowPopDown(hint, [&open, ref] {
        if (engine::Node* h = ref.Get()) h->SetActive(false);
        if (open.Get() == ref.Get()) open = nullptr;
    });
}

// Tapping the open hint closes it; tapping another closes the old one while the new one opens, so
// their animations overlap.
void ToggleHint(engine::Ref<engine::Node>& open, engine::Node& hint) {
    engine::Node* current = open.Get();
    if (current == &hint) return HideHint(open, hint);
    if (current) HideHint(open, *current);
    // The pivot must be set before the pop-up, as the bubble grows from it.
    PointAtSlot(hint);
    hint.SetActive(true);
    engine::Ref<engine::Node> ref = hint;
    AnimTween::WindowPopUp(hint, [&open, ref] { open = ref; });
}

}  // namespace ladle::BoosterSlots
