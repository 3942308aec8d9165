#pragma once
// A chef's skill in a level: a list of buffs, released together once every one of them can act.

namespace ladle {

struct SkillData;

class IChefSkill final {
public:
    explicit IChefSkill(int skillId);

    int SkillId() const { return skillId_; }
    /// The skill's row; null for an id the table lacks.
    const SkillData* Data() const { return data_; }
    /// Every buff of the skill can act now.
    bool JudgeSkillRelease() const;
    void ReleaseSkill();

private:
    int skillId_;
    const SkillData* data_;
};

}  // namespace ladle
