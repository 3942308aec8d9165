#pragma once
// The pop-up before a holiday checkpoint level: its number and targets, the boosters to pick, the chef to hire
// with the carousel below it, and the start button.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <map>

namespace engine {
class Button;
class Image;
class Node;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct Chapter;
struct SkillData;
class HalloweenLevelInfoChefChoose;

class HalloweenLevelInfoPanel final : public engine::Component {
public:
    /// The panel of the holiday scene, or null (with an error) outside it.
    static HalloweenLevelInfoPanel* Instance();

    /// Opens the panel on HolidayManager's current checkpoint.
    void InitPanel();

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
    std::map<int, engine::Ref<engine::Node>> PropRecommendDic;
    /// The chef carousel (a tutorial target).
    engine::Ref<HalloweenLevelInfoChefChoose> halloweenLevelInfoChefChoose;
    engine::Ref<engine::Tween> tween_SkillDes;
    const SkillData* cur_SkillData = nullptr;
    const Chapter* cur_Chapter = nullptr;

private:
    void OnCreate() override;

    static inline engine::Ref<HalloweenLevelInfoPanel> instance_;
};

}  // namespace ladle
