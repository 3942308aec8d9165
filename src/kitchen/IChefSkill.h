#pragma once
// A chef's skill in a level: a list of buffs, released together once every one of them can act.

namespace ladle {

struct SkillData;

class IChefSkill final {
public:
    explicit IChefSkill(int skillId);

    int SkillId() const { return skillId_; }
    /// Every buff of the skill can act now.
    bool JudgeSkillRelease() const;
    void ReleaseSkill();

    /// The skill's row (its trigger energy, targets, figure and buffs); null for an id the table lacks.
    const SkillData* skillData;

private:
    int skillId_;
};

}  // namespace ladle
