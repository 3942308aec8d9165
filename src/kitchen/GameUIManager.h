#pragma once
// The HUD of a restaurant level: clock or customer count, target bar, coin counter, combo lights, the chef's
// energy gauge, the pause button and the mask; the level's panels are its children, found by name.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/widgets/UIManagerBase.h"

#include <string>

namespace engine {
class Node;
}

namespace ladle {

class BuffAnim;

class GameUIManager final : public UIManagerBase {
public:
    /// The level's HUD, or null outside a level.
    static GameUIManager* Instance();

    /// The component T on the HUD's child at `path`, or null.
    template <class T>
    T* GetPanelInstance(const std::string& path) {
        return Find<T>(path);
    }

    void Init();
    /// 2: whole seconds left on the clock; 1: customers still to serve on a customer-count level.
    void GameProgress(int type, int target, bool isInit);
    void ScheduleUi(int num, int max);
    void OnGamePauseClick();
    void EnableGameTitle(bool show);
    void SetSiblingIndex(int index);
    using UIManagerBase::ShowMask;
    void ShowMask();
    void ShowMaskClick();
    /// A panel of the level is open.
    bool HadPanelShow() const;
    bool CheckOnceTitleActive() const;
    void ChangeCookingSprintNum(int type, engine::vec3 pos, bool isMoveUP);

    // --- combo and energy
    int ComboTo();
    void SetCombo(int comboNum);
    void ComoboFreezing(BuffAnim* buffAnim, float totalTimer);
    void RefreshEnergy(int num, int targetEnergy);
    /// Empties the energy bar after the chef's skill fired.
    void RefreshEnergyState();
    void EnergyAnim();
    void PlayChefSkillAnim();
    engine::vec3 GetSkillPosition() const;

    bool comoboFreezing = false;
};

}  // namespace ladle
