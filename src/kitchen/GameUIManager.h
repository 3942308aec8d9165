#pragma once
// The HUD of a restaurant level: clock or customer count, target bar, special-target icon, combo lights, the
// chef's energy gauge, the cooking-sprint counter, the pause button and the mask; the level's panels are its
// children, found by name. The combo and the energy gauge are in GameUIManagerCombo.cpp.

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "kitchen/LevelHud.h"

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

class GameUIManager final : public LevelHud {
public:
    /// The energy gauge's fill at empty, and what a full gauge adds.
    static constexpr float EnergyFillEmpty = 0.605f;
    static constexpr float EnergyFillSpan = 0.25f;

    /// The level's HUD, or null outside a level.
    static GameUIManager* Instance();
    /// The HUD's child panel of that name is active (false, silently, when there is none).
    static bool PanelShown(std::string_view name);

    /// The component T on the HUD's child at `path`, or null (the panels' accessors log).
    template <class T>
    T* GetPanelInstance(const std::string& path) {
        return FindOptional<T>(path);
    }

    void Init();
    /// A panel of the level is open.
    bool HadPanelShow() const;
    bool CheckOnceTitleActive() const;
    void ChangeCookingSprintNum(int type, engine::vec3 pos, bool isMoveUP);

    // --- combo and energy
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

    engine::Ref<engine::Image> skillSlider;
    engine::Ref<engine::Node> energyPoint;
    engine::Ref<engine::Text> energyTxt, allEnergyTxt;
    engine::Ref<engine::Rig> skillIcon;
    bool comoboFreezing = false;
    std::array<int, 3> comobo_Energy{};
    engine::Ref<engine::Rig> chefSkillGraphic;
    float init_Energy = 0;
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

    // LevelHud
    bool LevelPaused() const override;
    bool LevelSettled() const override;
    std::optional<int> TargetNum() const override;
    void CountLevelEnded() override;
    void PauseLevel() override;
    void PayCombo(int c, int coins) override;

private:
    static inline engine::Ref<GameUIManager> _instance;
    void InitCombo();
    void InitEnergy();
    void InitCookingSprint();
    void OnSprintTargetMove(const std::string& effectName, engine::vec3 pos, bool isMoveUP);
    void DestroyItemInvoke();
    engine::Ref<ShopManager> shop_;
    engine::Ref<engine::Tween> energyTween_;
};

}  // namespace ladle
