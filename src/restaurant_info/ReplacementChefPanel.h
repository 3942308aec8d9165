#pragma once
// The chef panel of the menu: every chef in a list (owned ones first), and the selected chef's stars, name,
// figure, skill, skill level and fragments. An owned chef can be chosen to cook, a chef whose fragments are all
// collected hired, an owned chef's skill advanced for fragments, and the way to more fragments opened. Hiring
// and advancing cost fragments only. Opened from the bar's chef button (then maybe the trial offer on top) and
// from the new chef pop-up; closed by its close button only.

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/widgets/Popup.h"

namespace engine {
class Button;
class CanvasGroup;
class Image;
class Node;
class Particles;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct ChefData;
struct SkillData;
class ReplacementChefItem;

class ReplacementChefPanel final : public Popup {
public:
    /// The main button's labels: choose, hire, get fragments.
    static constexpr int ChooseText = 11007;
    static constexpr int HireText = 11008;
    static constexpr int GetPiecesText = 11009;
    static constexpr float ScrollSeconds = 0.3f;
    static constexpr const char* CellTemplate = "ChefItem";
    static constexpr const char* TrailEffect = "effect_ui_tuowei";
    static constexpr const char* AdvanceSound = "ChefAdvance";
    /// A chef not met yet stands in the shadows.
    static constexpr const char* ShadowColor = "#4a4356";

    /// The panel of the menu scene, or null (with an error).
    static ReplacementChefPanel* Instance();

    /// Opens with `ChefId` selected (0: the current chef); with `ischefTrial` the trial offer follows the pop-up.
    void InitReplacementChef(int ChefId, bool ischefTrial);
    /// Selects `ChefId` in the open panel and builds the list again; a panel that is not open ignores it.
    void FreshView(int ChefId);
    void SelectTargetChef(ReplacementChefItem* cell);
    /// Fills the detail area for the selected cell.
    void InitChefData();
    /// Fragment count and bar, skill description and the advance button.
    void SetDebriisValue(int cur, int max);

    void OnChefCloseClick();
    void OnPaplacementClick();
    void OnChefAdvancedClick();
    void OnAcquisitionClick();
    /// Where more fragments come from: the first open source of the chef, the panel popping down.
    void AcquisitionOperation();

    /// The cells of the list in order (for tests and the tutorial).
    std::vector<ReplacementChefItem*> Cells() const;
    ReplacementChefItem* curChefItem() const { return curChefItem_.Get(); }

    engine::Ref<engine::Node> chefContent;
    engine::Ref<engine::Button> btnChefClose;
    engine::Ref<engine::Button> btnPaplacementOk;
    engine::Ref<engine::Text> btnPaplacementText;
    engine::Ref<engine::Image> chefStar;
    engine::Ref<engine::Text> chefName;
    engine::Ref<engine::Image> skillIcon;
    engine::Ref<engine::Text> skillName;
    engine::Ref<engine::Text> skillDes;
    engine::Ref<engine::Text> accessWay;
    engine::Ref<engine::Node> fragment;
    engine::Ref<engine::Image> fragmentIcon;
    engine::Ref<engine::Node> SkillLevel;
    engine::Ref<engine::Image> fragmentSlider;
    engine::Ref<engine::Text> fragmentCount;
    engine::Ref<engine::Button> btnChefAdvanced;
    engine::Ref<engine::Rig> chefGraphic;
    engine::Ref<engine::Image> chefBg;
    engine::Ref<engine::Button> fragmentAdd;
    const SkillData* skillData = nullptr;
    bool isHaveChef = false;
    engine::Ref<engine::Node> ChefSkill;
    engine::Ref<engine::Node> GuidePoint;
    engine::Ref<engine::Node> obj_Used;
    engine::Ref<engine::Node> obj_Lock;
    engine::Ref<engine::Node> obj_Trial;
    engine::Ref<engine::Node> obj_Compound;
    engine::Ref<engine::Particles> effect_Compound;
    engine::Ref<engine::Particles> effect_Advance;
    int CurrentChedfId = 0;

protected:
    bool TakesBackKey() const override { return false; }
    void OnPoppedUp() override;
    engine::Tween& CloseAnimation(std::function<void()> done) override;

private:
    void OnCreate() override;
    void BindChildren();
    engine::Routine InitChefItem();
    void RebuildList();
    /// Scrolls the list so that the selected cell stands at the middle of the view.
    void ScrollToSelected();
    void Hire(const ChefData& chef);
    void ShowPips(int level);
    void ShowFragmentBlock();
    const ChefData* SelectedChef() const;

    engine::Ref<ReplacementChefItem> curChefItem_;
    engine::Ref<engine::CanvasGroup> group_;
    engine::Ref<engine::Tween> scroll_;
    engine::RoutineHandle build_;
    bool openTrial_ = false;
    /// The next close fades the panel out (the close button) rather than popping it down (the way to fragments).
    bool fadeOut_ = true;
    static inline engine::Ref<ReplacementChefPanel> _instance;
};

}  // namespace ladle
