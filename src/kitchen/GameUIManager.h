#pragma once
// The HUD of a restaurant level: clock or customer count, target bar, special-target icon, combo lights, the
// chef's energy gauge, the cooking-sprint counter, the pause button and the mask; the level's panels are its
// children, found by name. The combo and the energy gauge are in GameUIManagerCombo.cpp.

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "foundation/widgets/UIManagerBase.h"

#include <array>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Particles;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct Chapter;
class BuffAnim;
class ShopManager;

class GameUIManager final : public UIManagerBase {
public:
    /// The full width of the target bar.
    static constexpr float goldDefultWidth = 139;
    static constexpr float maskAlphaClick = 5.0f / 255.0f;
    static constexpr float maskAlpha = 112.0f / 255.0f;
    /// The energy gauge's fill at empty, and what a full gauge adds.
    static constexpr float EnergyFillEmpty = 0.605f;
    static constexpr float EnergyFillSpan = 0.25f;

    /// The level's HUD, or null outside a level.
    static GameUIManager* Instance();
    /// The HUD's child panel of that name is active (false, silently, when there is none).
    static bool PanelShown(std::string_view name);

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
    void ShowMask();
    void ShowMaskClick();
    void HideMask() override;
    /// A panel of the level is open.
    bool HadPanelShow() const;
    bool CheckOnceTitleActive() const;
    void ChangeCookingSprintNum(int type, engine::vec3 pos, bool isMoveUP);

    // --- combo and energy
    int ComboTo();
    void SetCombo(int comboNum);
    void ComoboFreezing(BuffAnim* buffAnim, float totalTimer);
    float EnergySlider() const;
    void SetEnergySlider(float value);
    void RefreshEnergy(int num, int targetEnergy);
    /// Empties the energy bar after the chef's skill fired.
    void RefreshEnergyState();
    void EnergyAnim();
    void PlayChefSkillAnim();
    /// The chef figure finished a clip: after its skill ("jineng") it stands idle again.
    void AnimationState_Complete(const std::string& clip);
    engine::vec3 GetSkillPosition() const;

    engine::Ref<engine::Node> gameTitle;
    engine::Ref<engine::Image> skillSlider;
    engine::Ref<engine::Node> energyPoint;
    engine::Ref<engine::Text> energyTxt, allEnergyTxt;
    engine::Ref<engine::Rig> skillIcon;
    engine::Ref<engine::Image> specialConditions;
    engine::Ref<engine::Image> target1Icon;
    engine::Ref<engine::Node> gold;
    engine::Ref<engine::Node> goldSlider;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Node> comboTarget;
    engine::Ref<engine::Image> comboTimer;
    std::vector<engine::Ref<engine::Node>> comboObjects;
    engine::Ref<engine::Image> timerType;
    engine::Ref<engine::Text> timerNum;
    engine::Ref<engine::Button> btnGamePause;
    float comboHoldMaxTimer = 15;
    bool comoboFreezing = false;
    float comboHoldTimer = 0;
    int combo = 0;
    int comboMax = 5;
    engine::Ref<engine::Node> mClose;
    engine::Ref<engine::Image> gameMask;
    const Chapter* curChapter = nullptr;
    bool isClose = false;
    std::array<int, 3> comobo_Energy{};
    engine::Ref<engine::Rig> chefSkillGraphic;
    int checkShowTimer = 100;
    float init_Energy = 0;
    engine::Ref<engine::Node> obj_Effect;
    bool firstFinshStarget1 = true;
    engine::Ref<engine::Node> obj_SkillReleaseEffect;
    std::vector<engine::Ref<engine::Particles>> particleSystems;
    engine::Ref<engine::Node> Trans_CookingSprint;
    engine::Ref<engine::Image> img_CookingSprintTarget;
    engine::Ref<engine::Text> txt_CookingSprintTargetNum;
    std::deque<engine::Ref<engine::Node>> Que_SprintEfect;
    bool isInit = false;
    static constexpr std::array<const char*, 13> panelNames{
        "GameMask",           "PauseGamePanel",      "BuyPropPanel",  "BuyGemPanel",     "GameExitPanel",
        "GameWinPanel",       "GameLosePanel",       "GameHintPanel", "QuickStartPanel", "PhysicalPanel",
        "PrivacyPolicyPanel", "BuyPruchaseComplete", "RewardPanel"};
    engine::Ref<engine::Tween> tween_Sprint;
    engine::Ref<engine::Node> obj_SprintEffect;
    engine::Ref<engine::Tween> seq_Move;
    float moveTimer = 0;

protected:
    void OnFixedStep(float dt) override;
    void OnFrame(float dt) override;

private:
    /// Shows the mask, fading it in to `alpha`.
    void FadeMaskIn(float alpha);
    static inline engine::Ref<GameUIManager> _instance;
    void InitCombo();
    void InitEnergy();
    void InitCookingSprint();
    void SlideClose(bool down);
    void PauseLevel();
    void ComboAward(int c);
    void OnSprintTargetMove(const std::string& effectName, engine::vec3 pos, bool isMoveUP);
    void DestroyItemInvoke();
    engine::Routine ShowFinshTarget1Effect();
    engine::Routine WaitComboActive();
    engine::Ref<ShopManager> shop_;
    engine::Ref<engine::Tween> energyTween_;
    engine::Ref<engine::Tween> goldTween_;
    engine::Ref<engine::Tween> maskTween_;
};

}  // namespace ladle
