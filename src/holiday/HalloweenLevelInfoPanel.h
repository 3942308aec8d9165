#pragma once
// The pop-up before a holiday checkpoint level: its number and targets, the boosters to pick, the chef to hire
// with the carousel below it, and the start button, which pays the hire of a chef the player does not own and
// hands the level to the restaurant code.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <map>

namespace engine {
class Button;
class Image;
class Node;
class Rig;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct Chapter;
struct ChefData;
struct SkillData;
class HalloweenLevelInfoChefChoose;

/// One booster cell of the level info: locked, recommended, its stock or the buy mark, and picked or not.
class PropRecommendItem final : public engine::Component {
public:
    void SetData(int propid, int itemRecommend);
    void OnBtnSelfClick();
    /// All marks hidden and the button off.
    void OnClose();

    engine::Ref<engine::Rig> anim_Icon;
    engine::Ref<engine::Text> txt_PropNum;
    engine::Ref<engine::Button> btn_Self;
    engine::Ref<engine::Node> obj_Selected;
    engine::Ref<engine::Node> obj_Lock;
    engine::Ref<engine::Node> obj_Recommend;
    engine::Ref<engine::Node> obj_BuyPro;
    int cur_PropId = 0;

private:
    void OnCreate() override;
    void Bind();
    bool bound_ = false;
};

class HalloweenLevelInfoPanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenLevelInfoPanel* Instance();

    /// Hands the checkpoint level set in HolidayManager (with its chef) and GameManager (its boosters) to the
    /// restaurant code: holiday play, the chef's holiday skill, the start reported once per checkpoint, and the
    /// restaurant's scene loaded.
    static void EnterCheckpointLevel();

    /// Opens the panel on HolidayManager's current checkpoint.
    void InitPanel();
    /// Redraws the four booster cells.
    void FreshPropRecommend();
    /// A chef of the carousel was chosen.
    void OnChooseChefComplete();
    void FreshChefInfoByChefData(const ChefData* chef);
    void FreshChapter();
    void ShowSkillDesTips();
    void OnStartClick();
    void Close();

    /// A start was accepted: the panel is on its way out and takes no further start or close.
    bool IsStarting() const { return starting_; }

    engine::Ref<engine::Node> trans_BackgroudBg;
    engine::Ref<engine::Node> trans_ChefSkillDes;
    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Button> btn_EnterGame;
    engine::Ref<engine::Button> Btn_SkillDesTips;
    engine::Ref<engine::Text> txt_Title;
    /// The chosen chef's picture (a tutorial target).
    engine::Ref<engine::Image> img_SelectChef;
    engine::Ref<engine::Text> txt_SelctChefName;
    engine::Ref<engine::Text> txt_SkillDesChefName;
    engine::Ref<engine::Image> img_SkillChefStar;
    engine::Ref<engine::Image> img_SkillIcon;
    engine::Ref<engine::Text> txt_SkillName;
    engine::Ref<engine::Text> txt_SkillDes;
    std::array<engine::Ref<engine::Image>, 3> chapterTagrets;
    /// The booster cells by booster id, 11 to 14.
    std::map<int, engine::Ref<PropRecommendItem>> PropRecommendDic;
    /// The chef carousel (a tutorial target).
    engine::Ref<HalloweenLevelInfoChefChoose> halloweenLevelInfoChefChoose;
    engine::Ref<engine::Tween> tween_SkillDes;
    const SkillData* cur_SkillData = nullptr;
    const Chapter* cur_Chapter = nullptr;

private:
    void OnCreate() override;
    void OnFixedStep(float) override;

    bool starting_ = false;
    static inline engine::Ref<HalloweenLevelInfoPanel> instance_;
};

}  // namespace ladle
