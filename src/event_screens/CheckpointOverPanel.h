#pragma once
// The skill choice after a won event level: one pick of a dealt skill for every level-up of the level. A new
// deal costs a video or gems; a second view lists the skills chosen so far. When no level-up is left the game
// goes back to the menu.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct SkillData;

class CheckpointOverPanel final : public engine::Component {
public:
    /// The panel under the event HUD, or null (logged).
    static CheckpointOverPanel* Instance();

    /// Opens the choice with its first pick.
    void InitCheckpointOver();
    /// A card was chosen: it joins the run and is stored; then the next pick or the menu.
    void OnSkillCallback(const SkillData& row);
    /// Every card of the deal can be tapped (true) or not.
    void SetSkillClickState(bool canClick);
    /// The gem counter shows the saved balance.
    void ChangeGemNum();

    engine::Ref<engine::Node> selectSkillObj;
    engine::Ref<engine::Node> selectedSkills;
    engine::Ref<engine::Node> skillParent;
    engine::Ref<engine::Node> skillContainer;
    engine::Ref<engine::Button> btnSelectSkill;
    engine::Ref<engine::Button> btnVideoSkillChange;
    engine::Ref<engine::Button> btnGemSkillChange;
    engine::Ref<engine::Text> gemSkillText;
    int changeSkillGem = 0;
    std::vector<int> activitySkillIds;
    engine::Ref<engine::Button> btnSelectedOk;
    engine::Ref<engine::Text> txt_GemNum;
    engine::Ref<engine::Button> btn_GemPlus;
    bool isShowInsertAd = false;

private:
    void OnCreate() override;
    /// One pick: uses up a level-up and deals.
    void NextPick();
    /// Replaces the cards with a deal.
    void Deal();
    /// A new deal for a video or gems: the level-up is not used up.
    void NewDeal();
    /// After a pick (or a level-up with nothing to offer): the next pick or the menu.
    void AfterPick();
    /// The video button shows when videos for a new deal are on and one is ready; else the gem button centres.
    void RefreshVideoButton();
    void OnVideoClick();
    void OnGemClick();
    void OpenGemPanel();
    void ShowChosen();
    void HideChosen();
    void GoToMenu();

    static inline engine::Ref<CheckpointOverPanel> instance_;
};

}  // namespace ladle
