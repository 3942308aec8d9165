// Answers derived from the tables and the player's progress.
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/GlableKeys.h"

#include <algorithm>
#include <utility>

namespace ladle {

namespace {

/// The saved list of vouchers whose gem bonus is open, e.g. "23,24,25": whole items are compared, so that
/// voucher 2 does not match "23".
bool ListHas(const std::string& list, const std::string& item) {
    const std::vector<std::string> items = SplitCell(list, ",");
    return std::find(items.begin(), items.end(), item) != items.end();
}

}  // namespace

std::string GameData::GetUIMapPath(int mapId) const {
    const UIMapData* row = RowWith(mapDatas.list, &UIMapData::id, mapId);
    return row ? row->control : std::string();
}

// An unknown prop counts as locked and nothing is logged; a malformed unlock condition also counts
// as locked but is logged.
bool GameData::CheckPropUnlock(int propId) const {
    const PropData* prop = GetProp(propId);
    if (!prop) return false;
    // "-1" is no condition: the prop is usable from the start.
    if (IsNone(prop->unlock_item)) return true;
    // The pair type is borrowed from rewards: id carries the restaurant and count the level. With
    // "3,12" the prop opens once the opened level of restaurant 3 is 12 or more.
    std::optional<Reward> shopAndLevel = ParsePropPair(prop->unlock_item);
    if (!shopAndLevel) {
        engine::Log::Error("PropData {}: unlock_item \"{}\" is not shop,level", propId, prop->unlock_item);
        return false;
    }
    return Live().player.GetOpenedLv(shopAndLevel->id) >= shopAndLevel->count;
}

// A skill id of 0 means the chef is not owned, and that decides which table the target comes from.
// max stays 0 for an unknown chef, an unknown skill, a skill with no further upgrade and an
// unreadable cost, so callers must not divide by it unchecked.
void GameData::GetChefCurrentAndMaxDebris(int chefId, int& current, int& max) const {
    current = Live().player.GetChefDebris(chefId);
    // Set before the early returns below, so that both outputs are written on every path.
    max = 0;
    const int ownedSkill = Live().player.GetChefSkill(chefId);
    if (ownedSkill == 0) {
        if (const ChefData* chef = GetChefData(chefId)) max = chef->chef_debris_number;
        return;
    }
    const SkillData* skill = GetSkillData(ownedSkill);
    if (!skill || IsNone(skill->skill_upgrade)) return;
    const std::vector<std::string> fields = SplitCell(skill->skill_upgrade, ",");
    // The fragment count is the second field: "105,30" gives 30. The size test must come first,
    // because a cell with a single field has no fields[1].
    std::optional<int> cost = fields.size() >= 2 ? ParseInt(fields[1]) : std::nullopt;
    if (!cost) {
        engine::Log::Error("SkillData {}: skill_upgrade \"{}\" has no fragment count", skill->id, skill->skill_upgrade);
        return;
    }
    max = *cost;
}

// Several rows may match, and their ids are joined in table order with duplicates kept: cells
// "4,7" and "9" give 4, 7, 9. A piece that is not a number is logged and left out, and the rest of
// its cell still counts.
std::vector<int> GameData::GetActivitySkill(int activityShop, int activityLevel) const {
    std::vector<int> skills;
    for (const SkillChooseData* row : skillChooseDatas.list) {
        if (row->activityShopId != activityShop || row->Level != activityLevel) continue;
        for (const std::string& piece : SplitCell(row->skillchoose_list, ",")) {
            if (std::optional<int> id = ParseInt(piece))
                skills.push_back(*id);
            else
                engine::Log::Error("SkillChooseData {}: \"{}\" is not a skill id", row->id, piece);
        }
    }
    return skills;
}

// The rows need not be sorted by level. An event restaurant without rows gives 0.
int GameData::GetActivityMaxLevel(int activityShopId) const {
    int highest = 0;
    for (const LevelActivityData* row : levelActivityDatas.list)
        if (row->activityShopId == activityShopId) highest = std::max(highest, row->level);
    return highest;
}

// True means the voucher is still in the saved list, so its bonus has not been used up yet.
bool GameData::IsFirstPurchased(int iapId) const {
    return ListHas(Live().player.UnpurchasedGemIapIds(), std::to_string(iapId));
}

// Const only towards the tables: the player's saved list is rewritten here.
void GameData::FirstPurchasedId(int iapId) const {
    // The closed voucher becomes "0": the stored form keeps one entry per voucher.
    const std::string item = std::to_string(iapId);
    const std::string saved = Live().player.UnpurchasedGemIapIds();
    // A voucher already closed, or never listed, leaves the saved text untouched, so calling twice
    // is harmless.
    if (!ListHas(saved, item)) return;
    std::string list;
    bool first = true;
    // Rebuilds the text item by item, with a comma before each item but the first: closing 24 in
    // "23,24,25" gives "23,0,25".
    for (const std::string& each : SplitCell(saved, ",")) {
        if (!std::exchange(first, false)) list.push_back(',');
        if (each == item)
            list.push_back('0');
        else
            list.append(each);
    }
    Live().player.SetUnpurchasedGemIapIds(list);
}

// Shared by the draw and by the test for remaining chefs, so the two cannot disagree about who
// qualifies. The list is worked out afresh on each call, which drops a chef as soon as the player
// owns it.
std::vector<int> GameData::ChefTrialCandidates() const {
    std::vector<int> chefs;
    const std::string list = GetGlableDateValue(GlableKey::ChefTrialList);
    std::optional<std::vector<int>> ids = ParseIntList(list);
    if (!ids) {
        engine::Log::Error("{} \"{}\" is not a list of chef ids", GlableKey::ChefTrialList, list);
        return chefs;
    }
    // A chef id repeated in the setting is kept twice here, which makes it more likely to be
    // drawn.
    for (int id : *ids)
        if (Live().player.GetChefSkill(id) == 0) chefs.push_back(id);
    return chefs;
}

int GameData::GetChefTrialId() const {
    const std::vector<int> chefs = ChefTrialCandidates();
    if (chefs.empty()) return 0;
    // The index relies on Range leaving out its upper bound: with 3 candidates only 0 to 2 are
    // valid. The empty check above is needed because an empty list has no valid index.
    return chefs[engine::app().Rand().Range(0, static_cast<int>(chefs.size()))];
}

bool GameData::HasTrialRanmdoChef() const {
    return !ChefTrialCandidates().empty();
}

std::optional<GameData::List<Sprint>> GameData::GetCurrentGroupByWeeks(int weeks) const {
    // A substring test, as the table is written: "1,3,7" runs on day 7.
    const std::string day = std::to_string(weeks);
    const Sprint* row =
        FirstRow(SprintList.list, [&day](const Sprint& r) { return r.weeks.find(day) != std::string::npos; });
    // Only the first row naming the day is considered. If its group is -1 the day has no contest,
    // even when a later row names the day too.
    if (!row || row->group == -1) return std::nullopt;
    // The whole group is returned, including rows whose own weeks text does not name the day.
    return GetSprintGroup(row->group);
}

// When two holidays overlap, the one earlier in the table wins, so row order acts as priority.
const HolidayData* GameData::GetHolidayDataByCurDatatime(engine::CivilTime dateTime) const {
    for (const HolidayData* row : holidayDatas.list) {
        std::optional<engine::CivilTime> start = ParseDateText(row->Holiday_starttime);
        if (!start) {
            engine::Log::Error("HolidayData {}: \"{}\" is not a date", row->id, row->Holiday_starttime);
            // One unreadable date must not hide the holidays after it, so the search goes on.
            continue;
        }
        // Both ends are excluded: a start at midnight with days = 3 runs until just before
        // midnight three days later. The condition is tested last, only for a row whose time
        // window fits.
        if (*start < dateTime && dateTime < start->AddDays(row->days) && Tools::IsUnlockTargetChapter(row->condition))
            return row;
    }
    return nullptr;
}

}  // namespace ladle
