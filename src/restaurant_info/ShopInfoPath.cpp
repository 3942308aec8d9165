// The level path of the restaurant info panel: the restaurant's rows by group, the cursor, the level buttons,
// centring and the challenge button.

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "restaurant_info/LVItemControl.h"
#include "restaurant_info/LevelPathLayout.h"
#include "restaurant_info/ShopInfoPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace ladle {

namespace {

constexpr const char* LevelItemPool = "levelItem";
constexpr const char* TrailPath = "Trail";  // the dots that lead from a level button to the next stop

/// Hangs a stop from the top centre of the path's content, at its place on the lane.
void PlaceStop(engine::Node& stop, engine::vec2 slot) {
    // The position is measured from the anchors, so these are set first. The lane counts its y
    // downwards from the top, and the minus turns a slot at y 300 into -300 below the anchor.
    stop.SetAnchors({0.5f, 1.0f});
    stop.SetAnchoredPosition({slot.x, -slot.y});
}

/// Lays a button's dots towards the next stop; with no next stop they are hidden.
void LayTrail(engine::Node& button, const engine::vec2* from, const engine::vec2* to) {
    engine::Node* trail = button.Find(TrailPath);
    if (!trail) return;
    // A pooled button can still show the dots of its earlier stop, so the loop sets each dot node
    // on or off. Nodes beyond the computed dots are hidden, and computed dots beyond the nodes are
    // dropped.
    const std::vector<engine::vec2> dots = from && to ? level_path::Dots(*from, *to) : std::vector<engine::vec2>{};
    for (int i = 0; i < trail->ChildCount(); ++i) {
        engine::Node& dot = trail->Child(i);
        const bool shown = i < static_cast<int>(dots.size());
        dot.SetActive(shown);
        // The content's y runs down, the button's up.
        if (shown) dot.SetAnchoredPosition({dots[i].x, -dots[i].y});
    }
}

int Shop() {
    return GameManager::Instance().ShopLevel();
}

int Finished(int level) {
    return PlayerInfo::Instance().GetFinishOrde(Shop(), level);
}

}  // namespace

// Resets the rows but not levelItems, which ReturnLevelItems empties; buttons still listed there
// would stay on the path beside the new ones.
void ShopInfoPanel::SetLevelData() {
    // A build still adding buttons would add them a second time beside the new ones.
    StopRoutine(buildRoutine);
    mItemLevel.clear();
    chapterList = GameData::Instance().GetChapter(Shop());
    for (const Chapter* row : chapterList) {
        if (!row) continue;
        // A group that comes back later in the table joins its earlier entry: rows of groups 1, 1,
        // 2, 1 give group 1 three rows and group 2 one.
        auto group = std::find_if(mItemLevel.begin(), mItemLevel.end(),
                                  [row](const auto& entry) { return entry.first == row->Group; });
        if (group == mItemLevel.end()) {
            mItemLevel.emplace_back(row->Group, GameData::List<Chapter>{});
            // emplace_back may move the vector's storage, so the iterator is taken again and now
            // points at the new entry.
            group = std::prev(mItemLevel.end());
        }
        group->second.push_back(row);
    }
    RunShowItem();
}

// The order matters: the cursor is set before PopItem, because CreateGO reads Checkpoint, and the
// box is shown or hidden before PopItem, because LayOutPath keeps a slot for it only while it is
// active.
void ShopInfoPanel::RunShowItem() {
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = Shop();
    const int u = player.GetUnLockGroup(shop);
    const int last = chapterList.empty() || !chapterList.back() ? 0 : chapterList.back()->Group;
    // A group without a gift whose keys are all won is passed at once, before the cursor and the key state are
    // worked out: otherwise its box would count as complete and open the next group's box without its keys.
    if (u <= last)
        if (const GameData::List<Chapter>* rows = GroupRows(u); rows && !rows->empty()) {
            const Chapter& end = *rows->back();
            // Moves on one group at most per call and never past the last: with last = 5, group 3
            // becomes 4 and group 5 stays 5.
            if (end.Award == "-1" && player.GetGroupKey(shop, u) >= end.NeedKey)
                player.SetUnLockGroup(shop, std::min(u + 1, last));
        }
    GetCursorPosition();
    GetShopUpgrade();
    StopRoutine(centreRoutine_);
    // The routine waits for the end of the frame before it looks for the button, so it can be
    // started before PopItem has made any.
    centreRoutine_ = StartRoutine(UpdateUIPosition(GameManager::Instance().Checkpoint));
    // u is the value read before a possible step above. The test gives the same answer for the new
    // value, as that step stops at last.
    if (engine::Node* box = giftBox.Get()) box->SetActive(u <= last);
    PopItem();
}

void ShopInfoPanel::ComputeKeyState() {
    const int shop = Shop();
    PlayerInfo& player = PlayerInfo::Instance();
    const int u = player.GetUnLockGroup(shop);
    // Both numbers are totals from group 1 on, which makes them comparable: groups needing 3, 5
    // and 7 keys give 15 while group 3 is the current one. A group without a row adds nothing.
    groupkey = 0;
    for (int g = u; g >= 1; --g)
        if (const Chapter* first = GameData::Instance().GetChapter(shop, g, 1)) groupkey += first->NeedKey;
    keyCount = player.GetAllKey(shop);
}

void ShopInfoPanel::GetCursorPosition() {
    SetShopStarPro();
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = Shop();
    // Stays -1 when no branch below finds a level, and CreateGO then shows the full-score hint.
    game.Checkpoint = -1;
    ComputeKeyState();
    DrawGiftBoxState();
    const int u = player.GetUnLockGroup(shop);
    const int last = chapterList.empty() || !chapterList.back() ? 0 : chapterList.back()->Group;
    auto firstRow = [this](auto&& pick) -> const Chapter* {
        for (const auto& [group, rows] : mItemLevel)
            for (const Chapter* row : rows)
                if (pick(*row)) return row;
        return nullptr;
    };
    // Keys are still short: first a level of the current group with no finished order, then one
    // whose key is still to be won. A key on order 2 counts as open while one order is finished,
    // and as won from two on.
    if (keyCount < groupkey) {
        if (const Chapter* row =
                firstRow([u](const Chapter& r) { return r.Group == u && r.Orde == 1 && Finished(r.Level) == 0; })) {
            game.Checkpoint = row->Level;
            // GetChallengePoint reads this mark as the upper bound of its search while keys are
            // short.
            player.SetOpenedLv(shop, row->Level);
        } else if (const Chapter* key = firstRow([u](const Chapter& r) {
                       return r.Group == u && r.CanGetkey == 1 && Finished(r.Level) < r.Orde;
                   })) {
            game.Checkpoint = key->Level;
        }
    } else if (keyCount == groupkey) {
        // The keys are exactly enough, so the cursor goes to the group's last level. Once u has
        // passed the last group, it goes to the latest level of the group before u with fewer than
        // three finished orders.
        if (u <= last) {
            if (const GameData::List<Chapter>* rows = GroupRows(u); rows && !rows->empty())
                game.Checkpoint = rows->back()->Level;
        } else if (const GameData::List<Chapter>* rows = GroupRows(u - 1)) {
            for (auto it = rows->rbegin(); it != rows->rend(); ++it)
                if (Finished((*it)->Level) < 3) {
                    game.Checkpoint = (*it)->Level;
                    break;
                }
        }
    } else {
        GameData& data = GameData::Instance();
        // More keys than needed: the first level whose finished orders differ from its number of
        // rows, for example two finished out of three.
        if (const Chapter* row = firstRow([&](const Chapter& r) {
                return Finished(r.Level) != static_cast<int>(data.GetChapterByLv(shop, r.Level).size());
            }))
            game.Checkpoint = row->Level;
    }
}

// Adds up finished orders level by level and stops at the first level with none. The rows of one
// level follow each other, so counted takes each level once. Three levels of three rows with 3, 2
// and 0 finished orders show "5/9".
void ShopInfoPanel::SetShopStarPro() {
    int sum = 0;
    int counted = -1;
    for (const Chapter* row : chapterList) {
        if (!row || row->Level == counted) continue;
        counted = row->Level;
        const int f = Finished(row->Level);
        if (f <= 0) break;
        sum += f;
    }
    if (engine::Text* text = shopStarProgress.Get()) text->SetText(fmt::format("{}/{}", sum, chapterList.size()));
}

void ShopInfoPanel::PopItem() {
    // Read again here because RunShowItem may just have moved the group on.
    const int u = PlayerInfo::Instance().GetUnLockGroup(Shop());
    for (const auto& [group, rows] : mItemLevel)
        for (const Chapter* row : rows) {
            if (row->Orde != 1 || row->Group > u) continue;
            engine::Node* button = CreateGO(*row);
            if (!button) {
                engine::Log::Error("object is null");
                // The buttons made so far stay on the path; the rest are not tried.
                return;
            }
            button->SetActive(true);
        }
}

engine::Node* ShopInfoPanel::CreateGO(const Chapter& chapter) {
    if (GameManager::Instance().Checkpoint == -1) ShowInfo(nullptr);
    engine::Node* content = scrollRectContent.Get();
    engine::Node* button = PoolManager::Instance().GetObject(LevelItemPool);
    if (!button || !content) return nullptr;
    button->SetParent(content);
    // ReturnLevelItems hands buttons back without restoring their look, so a scale left from
    // earlier use is cleared here.
    button->SetLocalScale(1.0f);
    if (engine::Node* box = giftBox.Get()) box->SetAsLastSibling();
    if (LVItemControl* control = button->Get<LVItemControl>()) {
        // The position in levelItems decides the slot on the lane, so the button has to be listed
        // before LayOutPath runs.
        levelItems.emplace_back(control);
        control->Init(chapter);
    }
    // The whole path is laid out again for each button, because the button that was last until now
    // needs a trail to the new one and the content has to grow.
    LayOutPath();
    return button;
}

void ShopInfoPanel::LayOutPath() {
    engine::Node* content = scrollRectContent.Get();
    if (!content) return;
    std::vector<engine::Node*> buttons;
    for (const auto& item : levelItems)
        if (LVItemControl* control = item.Get()) buttons.push_back(&control->GetNode());
    engine::Node* box = giftBox.Get();
    const bool boxShown = box && box->ActiveSelf();
    const int count = static_cast<int>(buttons.size());
    for (int i = 0; i < count; ++i) {
        const engine::vec2 here = level_path::Slot(i);
        const engine::vec2 next = level_path::Slot(i + 1);
        PlaceStop(*buttons[i], here);
        // With four buttons, the last one gets a trail to slot 4 only while the box stands there;
        // otherwise its dots are hidden.
        const bool leads = i + 1 < count || boxShown;
        LayTrail(*buttons[i], leads ? &here : nullptr, leads ? &next : nullptr);
    }
    if (boxShown) PlaceStop(*box, level_path::Slot(count));
    content->SetSizeDelta({content->SizeDelta().x, level_path::Height(count + (boxShown ? 1 : 0))});
}

// The level is fixed when the routine starts; a later change of Checkpoint does not move its
// target. The half second lets the centred path be seen before the key reward plays.
engine::Routine ShopInfoPanel::UpdateUIPosition(int targetLevel) {
    co_await engine::EndOfFrame{};
    SetLevelPointCenter(targetLevel);
    co_await engine::Seconds{0.5f};
    co_await RewaredKeyAnim();
}

void ShopInfoPanel::SetLevelPointCenter(int targetLevel) {
    SetLevelPointCenter(GetLevenTarget(targetLevel));
}

void ShopInfoPanel::SetLevelPointCenter(engine::Node* target) {
    engine::Node* content = scrollRectContent.Get();
    // A level without a button, such as -1, leaves the view where it is.
    if (!target || !content) return;
    // Brings the layout up to date first, since the positions and sizes read below may have
    // changed in this frame.
    engine::LayoutSystem::RebuildNow(*content);
    const float y = target->LocalPosition().y;
    const float h = target->Size().y;
    // Measured from the top of the path, where the content hangs from its pivot. Kept within the path's ends,
    // so that a stop near either end does not leave the view half empty while the view springs back.
    const engine::Node* view = content->Parent();
    // A path shorter than the view gives 0, which pins it to the top and keeps the upper bound of
    // the clamp from falling below the lower one.
    const float room = std::max(0.0f, content->Size().y - (view ? view->Size().y : 0.0f));
    // With y = -900 and h = 100 this gives 950 - 200 - 70 = 680. At y = -200 it gives -20, which
    // the clamp turns into 0.
    const float centred = std::fabs(y - 0.5f * h) - 2 * h - 70;
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(centred, 0.0f, room)});
    // A glide still running from a drag would carry the path away from the level again.
    if (engine::ScrollView* scroll = levelView.Get()) scroll->StopMovement();
}

// Reads Checkpoint after the wait, so a change made during the frame still counts.
engine::Routine ShopInfoPanel::WaitNextTargt() {
    co_await engine::EndOfFrame{};
    SetLevelPointCenter(GameManager::Instance().Checkpoint);
}

engine::Node* ShopInfoPanel::GetLevenTarget(int targetLevel) {
    for (const auto& item : levelItems)
        if (LVItemControl* control = item.Get(); control && control->level == targetLevel) return &control->GetNode();
    return nullptr;
}

// Touches the frames only; selectLevel, the number colours and the stars stay as they are.
void ShopInfoPanel::SetLevelSelect() {
    for (const auto& item : levelItems)
        if (LVItemControl* control = item.Get())
            if (engine::Node* frame = control->select.Get()) frame->SetActive(false);
}

void ShopInfoPanel::ChangeLevelSelect(engine::Node* go) {
    auto look = [](engine::Node& button, bool selected) {
        if (!selected) button.SetLocalScale(1.0f);
        if (engine::Node* frame = button.Find("Selected")) frame->SetActive(selected);
        if (engine::Text* number = button.Find("LevelTxt") ? button.Find("LevelTxt")->Get<engine::Text>() : nullptr)
            number->SetColor(selected ? engine::Color::Bytes(41, 161, 217) : engine::Color::Bytes(177, 113, 91));
        if (engine::Node* stars = button.Find("StarPanel"))
            for (const auto& star : stars->Children()) {
                if (engine::Node* lit = star->Find("Select")) lit->SetActive(selected);
                if (engine::Node* plain = star->Find("NotSelect")) plain->SetActive(!selected);
            }
    };
    // The old button is reset before the new one is lit, so choosing the same button twice leaves
    // it lit. A null go just clears the selection.
    if (engine::Node* previous = selectLevel.Get()) look(*previous, false);
    selectLevel = go;
    if (go) look(*go, true);
}

void ShopInfoPanel::OnChallengeClick() {
    SoundManager::Instance().Click();
    GetChallengePoint();
}

void ShopInfoPanel::GetChallengePoint() {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    const int shop = Shop();
    game.Checkpoint = -1;
    // Refreshes the key numbers without redrawing the box, as GetCursorPosition would.
    ComputeKeyState();
    const int u = player.GetUnLockGroup(shop);
    auto firstRow = [this](auto&& pick) -> const Chapter* {
        for (const auto& [group, rows] : mItemLevel)
            for (const Chapter* row : rows)
                if (pick(*row)) return row;
        return nullptr;
    };
    const Chapter* cursor = nullptr;
    if (keyCount < groupkey) {
        // The restaurant on show is bounded by its own opened level, not by the newest restaurant's.
        const int opened = player.GetOpenedLv(shop);
        // With 12 as the opened level, level 13 is not considered even if its key is open.
        cursor = firstRow(
            [opened](const Chapter& r) { return r.Level <= opened && r.CanGetkey == 1 && Finished(r.Level) < r.Orde; });
    } else {
        // With enough keys, an unfinished order counts whether or not it gives a key, but only in
        // unlocked groups.
        cursor = firstRow([u](const Chapter& r) { return r.Group <= u && Finished(r.Level) < r.Orde; });
    }
    if (cursor) {
        // With no order left to play, the gift box is centred and opened; without a visible box,
        // the step to the next restaurant starts.
        game.Checkpoint = cursor->Level;
    } else if (giftBox.Get() && giftBox->ActiveSelf()) {
        SetLevelPointCenter(giftBox.Get());
        OpenGiftBoxPackage();
    } else {
        StartRoutine(WaitJoinNextShop());
    }
    if (game.Checkpoint > 0) {
        // Selecting goes through the button's own control, and the path is centred afterwards.
        if (engine::Node* button = GetLevenTarget(game.Checkpoint))
            if (LVItemControl* control = button->Get<LVItemControl>()) control->SelectLevel();
        SetLevelPointCenter(game.Checkpoint);
    }
}

// Stops the build first, so that it cannot add buttons to the list being emptied.
void ShopInfoPanel::ReturnLevelItems() {
    StopRoutine(buildRoutine);
    PoolManager& pools = PoolManager::Instance();
    for (const auto& item : levelItems)
        if (LVItemControl* control = item.Get()) pools.PoolObject(control->GetNode());
    levelItems.clear();
    // Pooled buttons may be reused for other levels, so no selection may go on pointing at one;
    // ChangeLevelSelect would otherwise reset the look of a button that now shows something else.
    selectLevel = nullptr;
    selectedItemControl_ = nullptr;
}

}  // namespace ladle
