// The saved runs of the event restaurants.
#include "foundation/progress/CommaList.h"
#include "foundation/progress/PlayerInfo.h"

#include <string>

namespace ladle {

namespace {

// Ids count up from here, so subtracting it gives the score slot: 101 uses slot 0 and 108 uses
// slot 7.
constexpr int FirstEventShop = 101;
// Doubles as the reading for a restaurant without an entry and as the value a reset writes, so a
// run never started and a run set back read alike.
constexpr int FirstRunLevel = 1;
constexpr int FirstPlayerLevel = 1;
// Keeps a cleared list non-empty with an item that matches no level from FirstRunLevel up. A claim
// of level 5 after a reset gives "0,5".
constexpr const char* ClaimsCleared = "0";

// Joins the ids in the order given, so 3 and 7 become "3,7". An empty vector still writes its
// empty text instead of leaving the entry alone.
void SetSkills(SavedCollection<PlayerInfo::TextDict>& dict, int shop, const std::vector<int>& skills) {
    std::string joined;
    for (int skill : skills) {
        // Each id adds at least one character, so the text is empty only before the first one and
        // no leading comma appears.
        if (!joined.empty()) joined += ',';
        joined += std::to_string(skill);
    }
    SetEntry(dict, shop, joined);
}

// Returns a fresh vector, so changing it does not touch the save. A missing entry and a text that
// does not parse both come back as an empty list.
std::vector<int> GetSkills(const SavedCollection<PlayerInfo::TextDict>& dict, int shop) {
    const std::string* text = dict->Find(EntryKey(shop));
    if (!text) return {};
    // The saved form has no trailing comma; the list form below reads it all the same.
    return SavedCodec<std::vector<int>>::Parse(*text).value_or(std::vector<int>());
}

/// The place of an event restaurant in the score array, or nothing outside 101 to 108.
std::optional<std::size_t> ScoreIndex(int shopId, std::size_t places) {
    // With 8 places the accepted ids are 101 to 108, and 109 is refused. The lower bound also
    // keeps the subtraction below from going negative before the cast to an unsigned index.
    if (shopId < FirstEventShop || shopId >= FirstEventShop + static_cast<int>(places)) return std::nullopt;
    return static_cast<std::size_t>(shopId - FirstEventShop);
}

}  // namespace

// Passes the level on without comparing it to the saved one, so a lower level is accepted too,
// unlike SetActivityScore.
void PlayerInfo::SetActivityShopProgess(int activityShop, int level) {
    SetEntry(ActivityShopProgessDic, activityShop, level);
}

int PlayerInfo::GetActivityShopProgess(int activityShop) const {
    return ActivityShopProgessDic->GetOr(EntryKey(activityShop), FirstRunLevel);
}

void PlayerInfo::SetActivityPlayerEnterExp(int activityShop, int exp) {
    SetEntry(ActivityPlayerEnterExpDic, activityShop, exp);
}

int PlayerInfo::GetActivityPlayerEnterExp(int activityShop) const {
    return ActivityPlayerEnterExpDic->GetOr(EntryKey(activityShop), 0);
}

void PlayerInfo::SetActivityPlayerEnterPlayerLevel(int activityShop, int playerLevel) {
    SetEntry(ActivityPlayerEnterPlayerLevelDic, activityShop, playerLevel);
}

int PlayerInfo::GetActivityPlayerEnterPlayerLevel(int activityShop) const {
    return ActivityPlayerEnterPlayerLevelDic->GetOr(EntryKey(activityShop), FirstPlayerLevel);
}

void PlayerInfo::SetActivityShopSkill(int activirtShop, const std::vector<int>& skills) {
    SetSkills(ActivityShopSkillDic, activirtShop, skills);
}

std::vector<int> PlayerInfo::GetActivityShopSkill(int activirtShop) const {
    return GetSkills(ActivityShopSkillDic, activirtShop);
}

// The revive checkpoint lives in dictionaries of its own, so saving the run does not move it.
// Level, exp, player level, skills and the flag are each set by a separate call.
void PlayerInfo::SetActivityShop_Resurrection_Level(int activirtShop, int level) {
    SetEntry(ActivityShopResurrectionLevelDic, activirtShop, level);
}

int PlayerInfo::GetActivityShop_Resurrection_Level(int activirtShop) const {
    return ActivityShopResurrectionLevelDic->GetOr(EntryKey(activirtShop), FirstRunLevel);
}

void PlayerInfo::SetActivityShop_Resurrection_Exp(int activirtShop, int exp) {
    SetEntry(ActivityShopResurrectionExpDic, activirtShop, exp);
}

int PlayerInfo::GetActivityShop_Resurrection_Exp(int activirtShop) const {
    return ActivityShopResurrectionExpDic->GetOr(EntryKey(activirtShop), 0);
}

void PlayerInfo::SetActivityShopResurrectionPlayerLevel(int activirtShop, int level) {
    SetEntry(ActivityShopResurrectionPlayerLevelDic, activirtShop, level);
}

int PlayerInfo::GetActivityShopResurrectionPlayerLevel(int activirtShop) const {
    return ActivityShopResurrectionPlayerLevelDic->GetOr(EntryKey(activirtShop), FirstPlayerLevel);
}

void PlayerInfo::SetActivityShop_Resurrection_Skill(int activirtShop, const std::vector<int>& skills) {
    SetSkills(ActivityShopResurrectionSkillDic, activirtShop, skills);
}

std::vector<int> PlayerInfo::GetActivityShop_Resurrection_Skill(int activirtShop) const {
    return GetSkills(ActivityShopResurrectionSkillDic, activirtShop);
}

void PlayerInfo::SetActivityShop_IsResurrection(int activirtShop, bool isResurrection) {
    // The dictionary holds text, so the flag goes through the same codec that
    // GetActivityShop_IsResurrection parses with.
    SetEntry(ActivityIsResurrectionDic, activirtShop, SavedCodec<bool>::Format(isResurrection));
}

bool PlayerInfo::GetActivityShop_IsResurrection(int activirtShop) const {
    const std::string* flag = ActivityIsResurrectionDic->Find(EntryKey(activirtShop));
    // A missing entry is tested before the text is read; it and an unreadable flag both give
    // false.
    return flag && SavedCodec<bool>::Parse(*flag).value_or(false);
}

void PlayerInfo::SetActivityShopAwardReceive(int activityShop, int level) {
    // Meant: claims are appended without a duplicate check.
    const std::string* claimed = ActivityShopAwardReceiveDic->Find(EntryKey(activityShop));
    // Claiming 3 after "2" stores "2,3"; a first claim stores the level alone. The new text is
    // complete before SetEntry runs, so the pointer into the dictionary is not read after the
    // change.
    SetEntry(ActivityShopAwardReceiveDic, activityShop, claimed ? *claimed + "," + EntryKey(level) : EntryKey(level));
}

void PlayerInfo::RestActivityShopAwardReceive(int activityShop) {
    // Without an entry nothing reads as claimed, so there is nothing to clear and no entry is
    // created.
    if (!ActivityShopAwardReceiveDic->Contains(EntryKey(activityShop))) return;
    SetEntry(ActivityShopAwardReceiveDic, activityShop, ClaimsCleared);
}

bool PlayerInfo::ActivityShopAwardIsReceive(int activityShop, int level) const {
    const std::string* claimed = ActivityShopAwardReceiveDic->Find(EntryKey(activityShop));
    // The level is looked up in the form EntryKey gave it when it was claimed, so writer and
    // reader must keep using the same one.
    return claimed && HasCommaItem(*claimed, EntryKey(level));
}

// Only the level goes back: the exp, player level, skills and revive entries keep their values.
void PlayerInfo::RestActivityShopProgess(int activityShop) {
    if (!ActivityShopProgessDic->Contains(EntryKey(activityShop))) return;
    SetEntry(ActivityShopProgessDic, activityShop, FirstRunLevel);
}

int PlayerInfo::GetActivityScore(int shopId) const {
    const auto index = ScoreIndex(shopId, activityScores->size());
    return index ? activityScores.Value()[*index] : 0;
}

void PlayerInfo::SetActivityScore(int shopId, int score) {
    const auto index = ScoreIndex(shopId, activityScores->size());
    // The index must be tested before it is dereferenced. An equal score passes and is stored
    // again; only a lower one is dropped.
    if (!index || score < activityScores.Value()[*index]) return;
    activityScores.Value()[*index] = score;
    // The line above changes the array in memory only; this call writes it back.
    activityScores.Save();
}

}  // namespace ladle
