/*
 * Looks up a skill's row by id and works with the buff ids parsed from its `casterAddBuff` text.
 * Judging asks BuffManager about each id and stops at the first refusal; releasing hands over the
 * ids in list order. ReleaseSkill does not judge by itself, so the caller has to ask
 * JudgeSkillRelease first.
 */
#include "kitchen/IChefSkill.h"

#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/GameData.h"
#include "kitchen/BuffManager.h"

#include <charconv>
#include <vector>

namespace ladle {

namespace {

/// The buff ids of the skill, in order; entries that are not integers are skipped.
std::vector<int> BuffIds(const SkillData* data) {
    std::vector<int> ids;
    if (!data) return ids;
    for (const std::string& entry : Tools::StringSplit(data->casterAddBuff, ",")) {
        int id = 0;
        // The whole entry must be used up: "12" gives 12, while "12a" stops at the letter and "
        // 12" fails on its space, so both are skipped.
        auto [end, ec] = std::from_chars(entry.data(), entry.data() + entry.size(), id);
        if (ec == std::errc() && end == entry.data() + entry.size() && !entry.empty()) ids.push_back(id);
    }
    return ids;
}

}  // namespace

IChefSkill::IChefSkill(int skillId) : skillData(GameData::Instance().GetSkillData(skillId)), skillId_(skillId) {}

bool IChefSkill::JudgeSkillRelease() const {
    BuffManager* buffs = BuffManager::Instance();
    // With no ids the loop never runs and the answer is true, even without a buff manager.
    for (int id : BuffIds(skillData))
        if (!buffs || !buffs->JudgeBuff(id)) return false;
    return true;
}

void IChefSkill::ReleaseSkill() {
    BuffManager* buffs = BuffManager::Instance();
    if (!buffs || !skillData) return;
    for (int id : BuffIds(skillData))
        buffs->ReleaseBuff(id, skillData->maxTargetCount, skillData->skillSpine);
}

}  // namespace ladle
