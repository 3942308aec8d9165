// Owned chefs and their skills, the chefs already announced, and each holiday's progress.
#include "engine/core/Log.h"
#include "foundation/progress/CommaList.h"
#include "foundation/progress/PlayerInfo.h"

#include <algorithm>

namespace ladle {

namespace {

/// Adds `amount` to the entry of `id` (absent: 0) and stores the dictionary.
void AddTo(SavedCollection<PlayerInfo::IntDict>& dict, int id, int amount) {
    // With 3 stored under the id and an amount of 2, the entry becomes 5. SaturatingAdd holds the
    // sum at the int limit instead of letting it wrap.
    SetEntry(dict, id, SaturatingAdd(dict->GetOr(EntryKey(id), 0), amount));
}

// One id holds many items inside a single text: the old text, or an empty one for a new id, goes
// through AddCommaItem and replaces the entry. Trophies and bought packages share this path.
void AddItemTo(SavedCollection<PlayerInfo::TextDict>& dict, int id, int item) {
    SetEntry(dict, id, AddCommaItem(dict->GetOr(EntryKey(id), std::string()), EntryKey(item)));
}

}  // namespace

// Replaces the stored skill, so a chef has one skill at a time.
void PlayerInfo::SetChefSkill(int chefDataId, int skillId) {
    SetEntry(chefSkills, chefDataId, skillId);
}

int PlayerInfo::GetChefSkill(int chefDataId) const {
    return chefSkills->GetOr(EntryKey(chefDataId), 0);
}

// This is the live list, not a copy: a later AddUnlockChefIds can reallocate it, so keep no
// iterators or element references across that call.
const std::vector<int>& PlayerInfo::GetUnlockChefIds() const {
    return UnlockChefIdList.Value();
}

void PlayerInfo::AddUnlockChefIds(int chefId) {
    std::vector<int>& ids = UnlockChefIdList.Value();
    // The search keeps each id in the list once. The save below runs even when the id was already
    // there.
    if (std::find(ids.begin(), ids.end(), chefId) == ids.end()) ids.push_back(chefId);
    UnlockChefIdList.Save();
}

// Overwrites the level, unlike the sprint setters below, which add to what is stored.
void PlayerInfo::SetHolidayShopProgess(int holidayId, int level) {
    SetEntry(HolidayShopProgessDic, holidayId, level);
}

int PlayerInfo::GetHolidayShopProgess(int holidayId) const {
    return HolidayShopProgessDic->GetOr(EntryKey(holidayId), 0);
}

void PlayerInfo::SetHolidayTrophy(int holidayId, int trophyid) {
    AddItemTo(HolidayTrophyDic, holidayId, trophyid);
}

std::string PlayerInfo::GetHolidayTrophy(int holidayId) const {
    return HolidayTrophyDic->GetOr(EntryKey(holidayId), std::string());
}

const PlayerInfo::TextDict& PlayerInfo::GetTrophyReceiveDatas() const {
    return HolidayTrophyDic.Value();
}

// Adds to the stored progress despite its name: calls with 5 and then 3 leave 8. Pass the gain,
// not the new total.
void PlayerInfo::SetHolidaSprintProgess(int holidayId, int progess) {
    AddTo(HolidaSprintProgessDic, holidayId, progess);
}

int PlayerInfo::GetHolidaySprintProgess(int holidaId) const {
    return HolidaSprintProgessDic->GetOr(EntryKey(holidaId), 0);
}

// Also a running total, so pass only the number newly received.
void PlayerInfo::SetHolidaySprintReceived(int holidayId, int recivednum) {
    AddTo(HolidaySprintReceivedDic, holidayId, recivednum);
}

int PlayerInfo::GetHolidaySprintReceived(int holidayId) const {
    return HolidaySprintReceivedDic->GetOr(EntryKey(holidayId), 0);
}

// Counts one more sign-in on each call and checks no date, so the caller decides whether a claim
// is due.
void PlayerInfo::SetHolidaySignProgess(int holidayId) {
    AddTo(HolidaySignDic, holidayId, 1);
}

int PlayerInfo::GetHoliDaySiginProgess(int holidayId) const {
    return HolidaySignDic->GetOr(EntryKey(holidayId), 0);
}

void PlayerInfo::SetHolidaySignRecivedDataTime(int holidayId, engine::CivilTime time) {
    SetEntry(HolidaySignRecivedDataTimeDic, holidayId, SavedCodec<engine::CivilTime>::Format(time));
}

engine::CivilTime PlayerInfo::GetHolidaySignRecivedDataTime(int holidayId) const {
    // Find tells an absent entry from a damaged one: only the absent entry is logged, though both
    // end in the current web time.
    const std::string* text = HolidaySignRecivedDataTimeDic->Find(EntryKey(holidayId));
    if (!text) {
        engine::Log::Error("不包含该节日签到奖励领取时间缓存==> holidayId: {0}", holidayId);
        return WebNow();
    }
    // A damaged entry reads as no claim yet.
    return SavedCodec<engine::CivilTime>::Parse(*text).value_or(WebNow());
}

void PlayerInfo::SetHolidayBuyPackageIdDic(int holidayId, int purchaseId) {
    AddItemTo(HolidayBuyPackageIdDic, holidayId, purchaseId);
}

std::string PlayerInfo::GetHolidayBuyPackageIds(int holidaId) const {
    return HolidayBuyPackageIdDic->GetOr(EntryKey(holidaId), std::string());
}

}  // namespace ladle
