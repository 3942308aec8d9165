#pragma once
// The HUD of an event level and the root of its panels: the level's target and counter, the secondary
// condition, the clock or customers left, the combo lamps and their hold bar, the event player level with its
// experience bar and level-up badge, and up to three skill tips. It owns the combo award, the experience and
// level-ups of the run, the shared mask, the pause button and the level's back key. The widgets and routines it
// shares with a restaurant level's HUD are LevelHud's.

#include "engine/animation/Tween.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "kitchen/LevelHud.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct Chapter;
class ActivityManager;
class ActivitySkillTip;

class ActivityUIManager : public LevelHud {
public:
    /// Local y of the experience ripple for a full bar.
    static constexpr float sizeY = 85;
    static constexpr const char* AnimName_Idle = "idle";
    static constexpr const char* AnimName_Fly = "fei";
    /// The panels whose being open means the level is not being played.
    static constexpr std::array<const char*, 13> panelNames{"GameMask",
                                                            "ActivityBuyGemPanel",
                                                            "ActivityLevelPanel",
                                                            "AvtivityPausePanel",
                                                            "CheckpointOverPanel",
                                                            "ActivitySettlementPanel",
                                                            "ActivityShopWinPanel",
                                                            "ActivityShopLose",
                                                            "BuyPruchaseComplete",
                                                            "ActivityDialog",
                                                            "ActivityGameHintPanel",
                                                            "ActivityBuyPropPanel",
                                                            "ActivityGameQuitPanel"};

    /// The HUD of the event level scene, or null.
    static ActivityUIManager* Instance();

    /// The component T on the HUD's child at `path`, or null (the panels' accessors log).
    template <class T>
    T* GetPanelInstance(const std::string& path) {
        return FindOptional<T>(path);
    }

    /// Prepares the HUD for the level the driver has set up.
    void Init();
    /// A customer's whole order was eaten: experience flies from `position` to the bar.
    void ChangeActivityExp(engine::vec3 position);
    /// Experience the event player needs for the next level (buff 104 lowers it).
    int GetNextLevelCondition();
    /// Counts the experience in: the bar fills, or the event player levels up once.
    void ChangeExp();
    /// The level name of the event player.
    void ChangeActivityLevel();
    /// The tip of a run skill, once while it is shown; none when the three slots are taken.
    void ShowSkillTips(int id);
    /// Removes that skill's tip.
    void DestroyActivitySkill(int id);
    /// Pauses or resumes every tip's blink.
    void ChangeActivitySkillTipsState(bool isPause);
    /// The level-up badge: "idle" shows it and keeps it; "fei" plays once, hides it and runs `complete`.
    void ShowExpUpTips(const std::string& name, std::function<void()> complete = {});
    /// A panel of the event level is open.
    bool HadPanelShow() const;

    engine::Ref<engine::Text> curLevel;
    engine::Ref<engine::Text> activityPlayerLevel;
    engine::Ref<engine::Node> activityExp;
    engine::Ref<engine::Node> expRipple;
    engine::Ref<engine::Tween> expRippleTween;
    /// Buff ids whose tips are shown now.
    std::vector<int> ActivitySkills;
    std::vector<engine::Ref<engine::Node>> skillTipsParentTrans;
    engine::Ref<engine::Rig> expUpTip;

protected:
    void OnFrame(float dt) override;
    void OnFixedStep(float dt) override;

    // LevelHud
    bool LevelPaused() const override;
    bool LevelSettled() const override;
    std::optional<int> TargetNum() const override;
    void CountLevelEnded() override;
    void PauseLevel() override;
    void PayCombo(int c, int coins) override;

private:
    /// The three tip slots, collected once.
    void CollectTipSlots();
    void PlaceExpRipple(int exp, int next, bool animate);
    /// The experience flight from a served customer to the bar.
    void FlyExp(engine::vec3 position);

    engine::Ref<ActivityManager> driver_;
    bool init_ = false;
    static inline engine::Ref<ActivityUIManager> instance_;
};

}  // namespace ladle
