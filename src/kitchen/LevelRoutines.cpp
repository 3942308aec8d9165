/*
 * Stateless steps that a level driver calls with its own lists, timers and callbacks, taking
 * results back through return values or reference parameters. Table rows become constraint ids,
 * ingredient levels and station levels here, while the driver's callbacks decide how a level is
 * looked up and stored. The automatic service runs from StartAutomaticService through
 * WaitingOrders to the driver's callback, one order at a time, and MatchPlates can serve such an
 * order from a list of plates. Missing widgets and pictures skip their own step and leave the rest
 * to run.
 */
#include "kitchen/LevelRoutines.h"

#include "engine/animation/Rig.h"
#include "engine/animation/Tween.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/MatureType.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle::level_routines {

void FitScreen(engine::Component& root, engine::Component* hud) {
    // Wide screens scale by height, narrow ones lean towards the width.
    const float rate = Tools::GetScreenRate();
    if (engine::Canvas* canvas = root.Get<engine::Canvas>()) canvas->SetMatch(rate);
    if (hud)
        if (engine::Canvas* canvas = hud->Get<engine::Canvas>()) canvas->SetMatch(rate);
    if (engine::Node* bg = root.Find("BackGround")) {
        bg->SetAnchors({0.5f, 1.0f});
        // The offset is measured from the top-edge anchor: a backdrop 1000 high sits at y -500,
        // which brings its upper edge level with the screen's if its pivot is in the middle.
        bg->SetAnchoredPosition({0, -0.5f * bg->Size().y});
    }
}

// Backdrop and counter are handled independently. A null row, a null image or a texture that can't
// be found leaves the sprite already showing in place.
void LoadPictures(const ShopBgData* row, bool holiday, engine::Image* bg, engine::Image* desk) {
    if (!row) return;
    ResourcesManager& res = ResourcesManager::Instance();
    const std::string& back = holiday ? row->holiday_bg : row->chapter_bg;
    const std::string& counter = holiday ? row->holiday_desk : row->chapter_desk;
    if (bg)
        if (auto sprite = res.GetTexture(back)) bg->SetSprite(sprite);
    if (desk)
        if (auto sprite = res.GetTexture(counter)) desk->SetSprite(sprite);
}

const Chapter_target* ReadConstraints(const Chapter& chapter, std::vector<int>& ids) {
    // Cleared before any return, so a level without constraints can't keep the ids of an earlier
    // call.
    ids.clear();
    if (chapter.Target_2 == -1) return nullptr;
    const Chapter_target* row = GameData::Instance().GetChapter_TargetBy(chapter.Target_2);
    if (row)
        for (const std::string& entry : Tools::StringSplit(row->type, ","))
            if (const int id = ParseInt(entry).value_or(0); id != 0) ids.push_back(id);
    return row;
}

// The text "2,3;5,1" calls set(2, 3) and then set(5, 1). A row holding "-1" has no entries, and
// the empty piece after a trailing ";" is skipped without logging. Fields after the second are
// ignored, and a field that doesn't parse reaches `set` as 0.
void ApplyIngredientLevels(const GameData::List<Chapter>& rows, const std::function<void(int, int)>& set) {
    for (const Chapter* row : rows) {
        if (row->ShopUpgrade_level == "-1") continue;
        for (const std::string& entry : Tools::StringSplit(row->ShopUpgrade_level, ";")) {
            if (entry.empty()) continue;
            const std::vector<std::string> pair = Tools::StringSplit(entry, ",");
            if (pair.size() < 2) {
                engine::Log::Error("Chapter {}: ShopUpgrade_level entry \"{}\" is not group,level", row->ID, entry);
                continue;
            }
            set(ParseInt(pair[0]).value_or(0), ParseInt(pair[1]).value_or(0));
        }
    }
}

// Two separate searches, each stopping at its first match. With a row of group 3 producing 7 and a
// row of group 7, g = 7 gives foodLevel = levelOf(7) and level = levelOf(3). A search that finds
// nothing leaves its -1, and `unlocked` is asked with that -1 too.
void StationLevels(const StationRules& rules, int g, int& level, int& foodLevel) {
    level = foodLevel = -1;
    for (const ShopUpgradeData* row : rules.rows)
        if (row->group_id == g) {
            foodLevel = rules.levelOf(row->group_id);
            break;
        }
    for (const ShopUpgradeData* row : rules.rows)
        if (row->produceId == g) {
            level = rules.levelOf(row->group_id);
            break;
        }
    if (!rules.unlocked(g, level)) level = foodLevel = 0;
}

// Goes the other way from StationLevels: g is the machine's own group, and its row's produceId
// leads to the product. With group 3 producing 7, g = 3 gives level = levelOf(3) and foodLevel =
// levelOf(7). A product without a row of its own keeps foodLevel at -1.
void MachineLevels(const StationRules& rules, int g, int& level, int& foodLevel) {
    level = foodLevel = -1;
    int produced = -1;
    for (const ShopUpgradeData* row : rules.rows)
        if (row->group_id == g) {
            level = rules.levelOf(g);
            produced = row->produceId;
            break;
        }
    // Asked before the product search, so a locked machine ends at 0 and 0 whatever it produces.
    if (!rules.unlocked(g, level)) {
        level = foodLevel = 0;
        return;
    }
    for (const ShopUpgradeData* row : rules.rows)
        if (row->group_id == produced) {
            foodLevel = rules.levelOf(produced);
            break;
        }
}

void ShowDiscard(engine::Image* lid, const engine::Ref<engine::Sprite>& openSprite, float& lidTimer, int value) {
    SoundManager::Instance().PlayEffectSound("Shop2_TrashRun1");
    if (lid) lid->SetSprite(openSprite);
    // Added rather than set, so two quick discards hold the lid for 0.6 s in total. The time is
    // added even when there is no lid image to show it.
    lidTimer += 0.3f;
    if (!lid) return;
    engine::Node* label = ResourcesManager::Instance().GetObject("TrashText");
    if (!label) return;
    label->SetParent(&lid->GetNode());
    label->SetLocalScale(1);
    label->SetLocalPosition(engine::vec3{0, 0, 0});
    engine::Text* text = label->Get<engine::Text>();
    if (!text) text = label->GetInChildren<engine::Text>(true);
    if (text) text->SetText(fmt::format("-{}", value));
    // The target height is read after the label was placed at the lid's origin, so each label
    // rises 80 from the same start.
    engine::Tw::AnchorPosY(*label, label->AnchoredPosition().y + 80, 1);
    engine::Ref<engine::Node> ref = *label;
    // The fade waits 0.7 s and lasts 2 s, so the label goes after 2.7 s; the branch without a text
    // uses the same total as a plain delay. The callback asks the ref again because the label may
    // be gone by then.
    if (text)
        engine::Tw::Fade(*text, 0, 2).SetDelay(0.7f).OnComplete([ref] {
            if (engine::Node* n = ref.Get()) n->Destroy();
        });
    else
        label->Destroy(2.7f);
}

void ShowAutomaticMark(engine::Node& point) {
    engine::Node* parent = point.Parent();
    if (!parent) return;
    engine::Node* mark = ResourcesManager::Instance().GetObject("PropPrefab");
    if (!mark) return;
    // The mark becomes a sibling of the point, which is why the point's local position and
    // rotation can be copied unchanged.
    mark->SetParent(parent);
    mark->SetLocalPosition(point.LocalPosition());
    mark->SetLocalRotation(point.LocalRotation());
    mark->SetLocalScale(0);
    engine::Ref<engine::Node> markRef = *mark;
    auto play = [markRef](const char* clip) {
        if (engine::Node* m = markRef.Get())
            if (engine::Rig* rig = m->Get<engine::Rig>()) rig->SetAnimation(0, clip, false);
    };
    if (engine::Rig* rig = mark->Get<engine::Rig>()) {
        rig->SetSkin("03");
        rig->Initialize(true);
    }
    play("idle");
    // The mark grows for 0.3 s, starts its "open" clip, shrinks for 0.3 s and is then destroyed,
    // about 0.6 s in all. Clips and cleanup go through markRef, so they do nothing if the mark has
    // already gone.
    engine::Sequence& s = engine::Tw::NewSequence(*mark);
    s.Append(engine::Tw::Scale(*mark, 1, 0.3f).SetEase(engine::Ease::InOutBack));
    s.AppendCallback([play] { play("open"); });
    s.Append(engine::Tw::Scale(*mark, 0, 0.3f).SetEase(engine::Ease::InOutBack));
    s.AppendCallback([markRef] {
        if (engine::Node* m = markRef.Get()) m->Destroy();
    });
}

void MatchPlates(const std::vector<engine::Ref<BaseFoodPlate>>& plates, const std::vector<int>& wantFoods,
                 const std::function<const FoodData*(BaseFoodPlate&)>& dishOf) {
    // Over a snapshot: serving runs the customers' code, which may change the driver's list of plates.
    const std::vector<engine::Ref<BaseFoodPlate>> copy = plates;
    // Wanted foods lead and plates follow, so the order of `wantFoods` decides what is offered
    // first. Every plate with a matching dish is offered, not just the first one. The dish is
    // worked out again on each pass because an earlier serving may have changed the plate.
    for (int wanted : wantFoods)
        for (const engine::Ref<BaseFoodPlate>& ref : copy) {
            BaseFoodPlate* plate = ref.Get();
            if (!plate) continue;
            plate->foodData = dishOf(*plate);
            if (plate->foodData && plate->foodData->id == wanted) plate->MatchingCustomers();
        }
}

std::vector<std::vector<int>> WaitingOrders(const GuestManager& guests) {
    std::vector<GuestCtrl*> waiting;
    for (const engine::Ref<GuestCtrl>& guest : guests.mOnlineGuest)
        if (GuestCtrl* g = guest.Get()) waiting.push_back(g);
    // The stable sort keeps customers who compare equal in their order in mOnlineGuest.
    std::stable_sort(waiting.begin(), waiting.end(),
                     [](GuestCtrl* a, GuestCtrl* b) { return GuestManager::CompareServing(*a, *b) < 0; });
    std::vector<std::vector<int>> orders;
    // Only guests in the Wait state contribute an order. The food lists are copied, so serving one
    // customer can't alter the orders still to be handled.
    for (GuestCtrl* guest : waiting)
        if (guest->State() == GuestState::Wait) orders.emplace_back(guest->mFoodList.begin(), guest->mFoodList.end());
    return orders;
}

void StartAutomaticService(const std::vector<engine::Ref<engine::Node>>& points,
                           const std::function<void(engine::Node&)>& mark,
                           const std::function<void(const std::vector<int>&)>& match) {
    for (const engine::Ref<engine::Node>& point : points)
        if (engine::Node* p = point.Get()) mark(*p);
    // The marks have already been shown by now, so a scene without a customer manager still gets
    // them but no hand-out.
    GuestManager* guests = engine::app().Scenes().Current().FindOfType<GuestManager>(true);
    if (!guests) return;
    for (const std::vector<int>& order : WaitingOrders(*guests))
        match(order);
}

// A ColdDown of -1 marks a customer-count level, judged by leaveIndex; having no manager counts as
// nobody left. Otherwise the clock decides: ColdDown 60 with restTime 0 gives true, while ColdDown
// 0 gives false whatever the time.
bool NothingLeftToPlay(const Chapter& chapter, float restTime) {
    if (chapter.ColdDown == -1) {
        GuestManager* guests = engine::app().Scenes().Current().FindOfType<GuestManager>(true);
        return !guests || guests->leaveIndex <= 0;
    }
    return chapter.ColdDown > 0 && restTime <= 0;
}

void ResetBurnt(const std::vector<engine::Ref<BaseFoodPlate>>& plates,
                const std::vector<engine::Ref<BaseMachineTools>>& machines) {
    // Both loops walk copies, so a reset that changes the driver's own lists can't invalidate the
    // iteration. Mature food with burnUpSeconds of 0 or less is left as it is.
    for (const engine::Ref<BaseFoodPlate>& ref : std::vector(plates)) {
        BaseFoodPlate* plate = ref.Get();
        if (!plate) continue;
        if (plate->matureType == MatureType::Mature && plate->burnUpSeconds > 0)
            plate->BurnReminderAnimStop();
        else if (plate->matureType == MatureType::Pasty)
            plate->ResetFoodPlate();
    }
    for (const engine::Ref<BaseMachineTools>& ref : std::vector(machines)) {
        BaseMachineTools* machine = ref.Get();
        if (!machine) continue;
        if (machine->matureType == MatureType::Mature && machine->burnUpSeconds > 0) machine->BurnReminderAnimStop();
        if (machine->matureType == MatureType::Pasty) machine->ResetFoodPlate();
    }
}

void WarmEffects(std::initializer_list<const char*> names) {
    ResourcesManager& resources = ResourcesManager::Instance();
    for (const char* name : names)
        if (engine::Node* copy = resources.GetObject(name)) copy->Destroy();
}

}  // namespace ladle::level_routines
