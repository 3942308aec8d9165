// What the player has reached in the restaurants, and the food-group levels of the three kinds of play.
#include "foundation/progress/PlayerInfo.h"

#include <string>

namespace ladle {

namespace {

constexpr int UnsavedGroupLevel = 1;
constexpr int FirstUnlockedGroup = 1;

/// The level or group number followed by the restaurant id, with no separator: level 12 of restaurant 3 is "123".
/// Restaurant ids are single digits, so no two keys collide.
std::string CompositeKey(int number, int shopLv) {
    return std::to_string(number) + std::to_string(shopLv);
}

/// The sum of `count(n)` for n from 1 to `last`, held at the largest int rather than overflowing.
template <class F>
int SumFromOne(int last, F count) {
    int sum = 0;
    for (int n = 1; n <= last; ++n)
        sum = SaturatingAdd(sum, count(n));
    return sum;
}

}  // namespace

void PlayerInfo::SetOpenedLv(int shopLv, int finishId) {
    SetEntry(FinishShopDic, shopLv, finishId);
}

int PlayerInfo::GetOpenedLv(int shopLv) const {
    return FinishShopDic->GetOr(EntryKey(shopLv), 0);
}

void PlayerInfo::SetFinishOrde(int shopLv, int level, int finishId) {
    FinishOrderDic->Set(CompositeKey(level, shopLv), finishId);
    FinishOrderDic.Save();
}

int PlayerInfo::GetFinishOrde(int shopLv, int level) const {
    return FinishOrderDic->GetOr(CompositeKey(level, shopLv), 0);
}

void PlayerInfo::SetGroupKey(int shopLv, int group, int key) {
    GroupKeyDic->Set(CompositeKey(group, shopLv), key);
    GroupKeyDic.Save();
}

int PlayerInfo::GetGroupKey(int shopLv, int group) const {
    return GroupKeyDic->GetOr(CompositeKey(group, shopLv), 0);
}

int PlayerInfo::GetAllKey(int shopLv) const {
    return SumFromOne(GetUnLockGroup(shopLv), [&](int group) { return GetGroupKey(shopLv, group); });
}

void PlayerInfo::SetUnLockGroup(int shopLv, int value) {
    SetEntry(UnlockGroupDic, shopLv, value);
}

int PlayerInfo::GetUnLockGroup(int shopLv) const {
    return UnlockGroupDic->GetOr(EntryKey(shopLv), FirstUnlockedGroup);
}

int PlayerInfo::GetAllFinishOrdeNum(int shopLv) const {
    return SumFromOne(LastChapterLevel(shopLv), [&](int level) { return GetFinishOrde(shopLv, level); });
}

void PlayerInfo::SetMateriaLv(int groupId, int level) {
    SetEntry(MateriaLvDic, groupId, level);
}

int PlayerInfo::GetMateriaLv(int groupId) const {
    return MateriaLvDic->GetOr(EntryKey(groupId), UnsavedGroupLevel);
}

void PlayerInfo::SetActivityMateriaLv(int groupId, int level) {
    SetEntry(ActivityMateriaLvDic, groupId, level);
}

int PlayerInfo::GetActivityMateriaLv(int groupId) const {
    return ActivityMateriaLvDic->GetOr(EntryKey(groupId), UnsavedGroupLevel);
}

void PlayerInfo::ClearActivityMateriaLv(int) {
    ActivityMateriaLvDic.ResetAndSave();
}

void PlayerInfo::SetHolidayMateriaLv(int groupId, int level) {
    if (!HolidayMateriaLvDic) HolidayMateriaLvDic.emplace();
    HolidayMateriaLvDic->Set(EntryKey(groupId), level);
}

int PlayerInfo::GetHolidayMateriaLv(int groupId) const {
    return HolidayMateriaLvDic ? HolidayMateriaLvDic->GetOr(EntryKey(groupId), UnsavedGroupLevel) : UnsavedGroupLevel;
}

const std::vector<int>& PlayerInfo::GetOpenFoodAnim() const {
    return OpenFoodAnims.Value();
}

void PlayerInfo::AddOpenFoodAnim(int target) {
    OpenFoodAnims->push_back(target);
    OpenFoodAnims.Save();
}

}  // namespace ladle
