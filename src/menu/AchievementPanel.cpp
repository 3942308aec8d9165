/*
 * Builds the achievements list, one row per group, as a coroutine that adds a row a frame. Opening
 * the panel and finishing a claim both go through StartBuild, which stops a build in progress
 * before starting a new one. A build empties the content, writes the claimed count, takes each
 * group's current tier from ListedRows and stacks pooled rows downwards. canClose is false while
 * it runs, so the close button works only after the build has ended or the panel was disabled.
 */
#include "menu/AchievementPanel.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/services/TaskManager.h"
#include "foundation/services/Tools.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "menu/AchievementItem.h"
#include "menu/MainMenuPanel.h"
#include "menu/MenuPanels.h"

#include <fmt/format.h>

#include <algorithm>

namespace ladle {

namespace {

constexpr int Claimed = 2;

const AchievementData* RecordOf(int num) {
    const std::vector<AchievementData>& datas = PlayerInfo::Instance().GetAchievementData();
    const auto it = std::find_if(datas.begin(), datas.end(), [num](const AchievementData& d) { return d.Id == num; });
    return it == datas.end() ? nullptr : &*it;
}

/// The tier `num` among the rows the tracker counts.
const Achievement* RowOf(int num) {
    for (const Achievement* row : TaskManager::Instance().achievements)
        if (row && row->num == num) return row;
    return nullptr;
}

}  // namespace

AchievementPanel* AchievementPanel::Instance() {
    return MenuPanel(_instance, MenuPanels::AchievementPanel);
}

void AchievementPanel::OnCreate() {
    engine::Node& root = GetNode();
    content = root.Find("Achievement/ScrollView/Viewport/Content");
    achiebementProgress = Tools::Find<engine::Text>(&root, "Text");
    Bind(Tools::Find<engine::Button>(&root, "BtnClose"), [this] { OnCloseClick(); });
}

void AchievementPanel::OnDisable() {
    // A build stops with its panel, and nothing half-built keeps the panel from closing next time.
    StopRoutine(build_);
    canClose = true;
}

void AchievementPanel::InitPanel() {
    Open();
    MainMenuPanel::RecheckHold();
    StartBuild();
}

void AchievementPanel::StartBuild() {
    StopRoutine(build_);
    build_ = StartRoutine(Init());
}

std::optional<AchievementData> AchievementPanel::GetTargetAchievement(int group) {
    const std::vector<const Achievement*>& rows = TaskManager::Instance().achievements;
    std::optional<AchievementData> result;
    // Walking from the last tier to the first lets a lower open tier overwrite a higher one, while
    // a claimed tier counts only if nothing was found yet. Tiers 1 to 3 with statuses 2, 1, 0 give
    // tier 2; all claimed gives tier 3. This needs a group's tiers in rising order.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        const Achievement* row = *it;
        if (!row || row->group != group) continue;
        const AchievementData* record = RecordOf(row->num);
        if (!record) continue;
        if (record->Status == 0 || record->Status == 1 || (record->Status == Claimed && !result)) result = *record;
    }
    return result;
}

std::vector<const Achievement*> AchievementPanel::ListedRows() {
    std::vector<const Achievement*> claimable, running, claimed;
    int group = 0;
    for (const Achievement* row : TaskManager::Instance().achievements) {
        // Only the first row of each run of equal groups gets past, so a group's rows must stand
        // together; otherwise the group would be listed twice.
        if (!row || row->group == group) continue;
        group = row->group;
        const std::optional<AchievementData> record = GetTargetAchievement(group);
        // No tier of the group has a record: its first row is listed with the running ones, and
        // AchievementItem dresses it as uncounted.
        if (!record) {
            running.push_back(row);
            continue;
        }
        const Achievement* shown = RowOf(record->Id);
        if (!shown) continue;
        if (record->Status == 0) running.push_back(shown);
        if (record->Status == 1) claimable.push_back(shown);
        if (record->Status == Claimed) claimed.push_back(shown);
    }
    // Final order: rewards to claim, then running tiers, then finished groups.
    claimable.insert(claimable.end(), running.begin(), running.end());
    claimable.insert(claimable.end(), claimed.begin(), claimed.end());
    return claimable;
}

void AchievementPanel::ClearRows() {
    engine::Node* list = content.Get();
    if (!list) return;
    PoolManager& pools = PoolManager::Instance();
    // Pooling or destroying a row can change the child list, so the rows are copied out before the
    // walk.
    std::vector<engine::Node*> rows;
    for (const auto& child : list->Children())
        rows.push_back(child.get());
    for (engine::Node* row : rows)
        if (!pools.PoolObject(*row)) row->Destroy();
}

engine::Routine AchievementPanel::Init() {
    canClose = false;
    ClearRows();
    co_await engine::EndOfFrame{};

    const std::vector<AchievementData>& datas = PlayerInfo::Instance().GetAchievementData();
    const auto claimedCount =
        std::count_if(datas.begin(), datas.end(), [](const auto& d) { return d.Status == Claimed; });
    if (engine::Text* progress = achiebementProgress.Get())
        progress->SetText(GameData::Instance().GetLanguage(ClaimedCountText) +
                          fmt::format("{}/{}", claimedCount, TaskManager::Instance().achievements.size()));

    float w = 0, h = 0, y = ListMargin;
    engine::Node* list = content.Get();
    if (list) list->SetHeight(0);
    bool first = true;
    // The returned list lives as long as the loop, across its waits, but the content node may go
    // in between, so it is fetched again for each row.
    for (const Achievement* row : ListedRows()) {
        list = content.Get();
        if (!list) break;
        engine::Node* item = PoolManager::Instance().GetObject(rowPool);
        // Without the row template there is nothing to list; the panel can still be closed.
        if (!item) break;
        item->SetParent(list);
        if (first) {
            // Rows are placed by their centres, counted down from the top. RowNudge aside, rows
            // 100 high lie at ListMargin + 50, + 150 and + 250, and three of them give a height of
            // 300 plus two margins. An empty list keeps h at 0 and gets the margins alone.
            w = item->Size().x;
            h = item->Size().y;
            y += h / 2;
            first = false;
        } else {
            y += h;
        }
        item->SetLocalRotation(0);
        item->SetLocalScale(1);
        item->SetLocalPosition(engine::vec3(w / 2, RowNudge - y, 0));
        if (AchievementItem* shown = item->Get<AchievementItem>()) shown->InitAchievementItem(*row);
        co_await engine::EndOfFrame{};
    }
    if (engine::Node* done = content.Get()) done->SetHeight(y + h / 2 + ListMargin);
    canClose = true;
}

void AchievementPanel::ChangeAchProgress() {
    PlayerInfo::Instance().SetGuideFireBaseEvent(ClaimedEvent);
    // Reached when a claimed reward's flight ends, by which time the panel may be closed; only an
    // active one is rebuilt, which moves the claimed group's row to its new place.
    if (IsActive()) StartBuild();
}

void AchievementPanel::OnCloseClick() {
    if (!canClose || IsClosing()) return;
    SoundManager::Instance().Close();
    if (MainMenuPanel* bar = MainMenuPanel::Instance()) {
        bar->CheckAchievementHint();
        bar->ChangePlayerCoin();
        bar->ChangePlayerGem();
    }
    GameManager::Instance().IsAchievementPanel = false;
    Close([] { MainMenuPanel::RecheckHold(); });
}

}  // namespace ladle
