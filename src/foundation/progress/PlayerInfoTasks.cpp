// Daily-task stars, achievements, the tutorial's bookkeeping and the sign-in cycle.
#include "foundation/progress/PlayerInfo.h"

#include <algorithm>

namespace ladle {

namespace {

// Both star accessors come through here before casting to an unsigned index, where -1 would turn
// into a huge position. Any index but 0, 1 or 2 reads as 0 and is ignored on writing.
bool ValidStar(int idx) {
    return idx >= 0 && idx < 3;
}

}  // namespace

void PlayerInfo::ResetFinishStarData() {
    FinishStar.ResetAndSave();
}

int PlayerInfo::GetFinishStar(int idx) const {
    return ValidStar(idx) ? FinishStar.Value()[static_cast<std::size_t>(idx)] : 0;
}

void PlayerInfo::SetFinishStar(int idx, int val) {
    if (!ValidStar(idx)) return;
    FinishStar.Value()[static_cast<std::size_t>(idx)] = val;
    FinishStar.Save();
}

// Hands out the live list: a change made through the reference stays in memory until the list is
// saved.
std::vector<AchievementData>& PlayerInfo::GetAchievementData() {
    return AchievementDatas.Value();
}

// The list comes by value, so a caller may pass the one GetAchievementData returned: its copy is
// complete before the held list is replaced.
void PlayerInfo::SaveAchievementData(std::vector<AchievementData> achievements) {
    AchievementDatas.Value() = std::move(achievements);
    AchievementDatas.Save();
}

const std::vector<int>& PlayerInfo::GetAchFinishId() const {
    return AchievementFinishIds.Value();
}

void PlayerInfo::SaveAchFinishId(int achievementId) {
    std::vector<int>& ids = AchievementFinishIds.Value();
    // An id already held returns before the flag and the write, so a repeated call does not raise
    // ShowAchievement again.
    if (std::find(ids.begin(), ids.end(), achievementId) != ids.end()) return;
    ShowAchievement = true;
    ids.push_back(achievementId);
    AchievementFinishIds.Save();
}

void PlayerInfo::RemoveAchFinishId(int id) {
    std::vector<int>& ids = AchievementFinishIds.Value();
    // Erasing the first match is enough, as SaveAchFinishId adds no id twice.
    if (auto it = std::find(ids.begin(), ids.end(), id); it != ids.end()) ids.erase(it);
    AchievementFinishIds.Save();
}

const std::vector<int>& PlayerInfo::GetGuideAchievement() const {
    return GuideAchievements.Value();
}

void PlayerInfo::AddGuideAchievement(int target) {
    GuideAchievements->push_back(target);
    GuideAchievements.Save();
}

const std::vector<int>& PlayerInfo::GetGuideReleaseSkillIdList() const {
    return GuideReleaseSkillIdList.Value();
}

void PlayerInfo::AddGuideReleaseSkillIdList(int SkillId) {
    GuideReleaseSkillIdList->push_back(SkillId);
    GuideReleaseSkillIdList.Save();
}

void PlayerInfo::ResetRetentionLogins() {
    RetentionTime = TrustedNow();
    RetentionCount = 0;
}

}  // namespace ladle
