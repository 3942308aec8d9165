// Owned chefs and their skills, the chefs already announced, and each holiday's progress.
#include "engine/core/Log.h"
#include "foundation/progress/CommaList.h"
#include "foundation/progress/PlayerInfo.h"

#include <algorithm>

namespace ladle {

namespace {

std::string Id(int id) {
    return std::to_string(id);
}

/// Adds `amount` to the entry of `id` (absent: 0) and stores the dictionary.
void AddTo(SavedCollection<PlayerInfo::IntDict>& dict, int id, int amount) {
    dict->Set(Id(id), SaturatingAdd(dict->GetOr(Id(id), 0), amount));
    dict.Save();
}

void AddItemTo(SavedCollection<PlayerInfo::TextDict>& dict, int id, int item) {
    dict->Set(Id(id), AddCommaItem(dict->GetOr(Id(id), std::string()), Id(item)));
    dict.Save();
}

}  // namespace

void PlayerInfo::SetChefSkill(int chefDataId, int skillId) {
    chefSkills->Set(Id(chefDataId), skillId);
    chefSkills.Save();
}

int PlayerInfo::GetChefSkill(int chefDataId) const {
    return chefSkills->GetOr(Id(chefDataId), 0);
}

const std::vector<int>& PlayerInfo::GetUnlockChefIds() const {
    return UnlockChefIdList.Value();
}

void PlayerInfo::AddUnlockChefIds(int chefId) {
    std::vector<int>& ids = UnlockChefIdList.Value();
    if (std::find(ids.begin(), ids.end(), chefId) == ids.end()) ids.push_back(chefId);
    UnlockChefIdList.Save();
}

void PlayerInfo::SetHolidayShopProgess(int holidayId, int level) {
    HolidayShopProgessDic->Set(Id(holidayId), level);
    HolidayShopProgessDic.Save();
}

int PlayerInfo::GetHolidayShopProgess(int holidayId) const {
    return HolidayShopProgessDic->GetOr(Id(holidayId), 0);
}

void PlayerInfo::SetHolidayTrophy(int holidayId, int trophyid) {
    AddItemTo(HolidayTrophyDic, holidayId, trophyid);
}

std::string PlayerInfo::GetHolidayTrophy(int holidayId) const {
    return HolidayTrophyDic->GetOr(Id(holidayId), std::string());
}

const PlayerInfo::TextDict& PlayerInfo::GetTrophyReceiveDatas() const {
    return HolidayTrophyDic.Value();
}

void PlayerInfo::SetHolidaSprintProgess(int holidayId, int progess) {
    AddTo(HolidaSprintProgessDic, holidayId, progess);
}

int PlayerInfo::GetHolidaySprintProgess(int holidaId) const {
    return HolidaSprintProgessDic->GetOr(Id(holidaId), 0);
}

void PlayerInfo::SetHolidaySprintReceived(int holidayId, int recivednum) {
    AddTo(HolidaySprintReceivedDic, holidayId, recivednum);
}

int PlayerInfo::GetHolidaySprintReceived(int holidayId) const {
    return HolidaySprintReceivedDic->GetOr(Id(holidayId), 0);
}

void PlayerInfo::SetHolidaySignProgess(int holidayId) {
    AddTo(HolidaySignDic, holidayId, 1);
}

int PlayerInfo::GetHoliDaySiginProgess(int holidayId) const {
    return HolidaySignDic->GetOr(Id(holidayId), 0);
}

void PlayerInfo::SetHolidaySignRecivedDataTime(int holidayId, engine::CivilTime time) {
    HolidaySignRecivedDataTimeDic->Set(Id(holidayId), SavedCodec<engine::CivilTime>::Format(time));
    HolidaySignRecivedDataTimeDic.Save();
}

engine::CivilTime PlayerInfo::GetHolidaySignRecivedDataTime(int holidayId) const {
    const std::string* text = HolidaySignRecivedDataTimeDic->Find(Id(holidayId));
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
    return HolidayBuyPackageIdDic->GetOr(Id(holidaId), std::string());
}

}  // namespace ladle
