#include "kitchen/IChefSkill.h"

#include "foundation/tables/GameData.h"

namespace ladle {

IChefSkill::IChefSkill(int skillId) : skillId_(skillId), data_(GameData::Instance().GetSkillData(skillId)) {}

// The chef-skill work tests its buffs against the level.
bool IChefSkill::JudgeSkillRelease() const {
    return false;
}

// The chef-skill work starts its buffs.
void IChefSkill::ReleaseSkill() {}

}  // namespace ladle
