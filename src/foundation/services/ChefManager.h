#pragma once
// The chef who cooks in the player's restaurants, that chef's skill, the skill of the chef chosen for a holiday
// level, and the pending release of the skill: once the energy bar is full, the skill fires on the first frame
// on which it can act. A component of the persistent root.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "kitchen/IChefSkill.h"

#include <memory>

namespace ladle {

struct ChefData;

class ChefManager final : public engine::Component {
public:
    static ChefManager& Instance();

    /// The chef every start falls back on; it must have a row.
    static constexpr int FallbackChefId = 100;

    /// Loads the current chef and its skill: a chef on trial uses its own row's skill, others the skill owned.
    void Init();
    /// The current chef's row; a missing one is repaired to the fallback chef with the trial cleared.
    const ChefData* curChefData();
    void SetCurChefData(const ChefData* data) { IChefData = data; }
    /// The current chef's skill, repaired the same way.
    IChefSkill* curChefSkill();
    void SetCurChefSkill(std::unique_ptr<IChefSkill> skill) { IChefSkill_ = std::move(skill); }
    IChefSkill* HolidayChefSkill() const { return holidayChefSkill_.get(); }
    /// The holiday skill of the chef chosen for the holiday level.
    void SetHolidayChefSkill();
    /// Makes a chef the current one; 0 is refused.
    void ChangeChefDate(int chefId);
    /// The win and lose panels drop a pending release.
    void OutGameClear() { isReleaseSkill = false; }
    /// A level starting drops a release left pending by a level that was quit or restarted.
    void LevelSetUpClear() { isReleaseSkill = false; }

    void OnFrame(float dt) override;

    /// The energy bar is full and the skill waits to fire.
    bool isReleaseSkill = false;

private:
    /// Clears a broken chef choice and loads the fallback chef; `chefMissing` names what was found missing.
    void Repair(bool chefMissing);

    const ChefData* IChefData = nullptr;
    std::unique_ptr<IChefSkill> IChefSkill_;
    std::unique_ptr<IChefSkill> holidayChefSkill_;

    static inline engine::Ref<ChefManager> _instance;
};

}  // namespace ladle
