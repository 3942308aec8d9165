#include "holiday/HalloweenLevelInfoPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "holiday/HalloweenLevelInfoChefChoose.h"
#include "holiday/HalloweenUIManager.h"

#include <fmt/format.h>

namespace ladle {

HalloweenLevelInfoPanel* HalloweenLevelInfoPanel::Instance() {
    return CachedPanelWith(instance_, HalloweenUIManager::Instance(), "HalloweenLevelInfoPanel", [] {});
}

void HalloweenLevelInfoPanel::OnCreate() {
    trans_BackgroudBg = Find("BackgroudBg");
    trans_ChefSkillDes = Find("BackgroudBg/Left/ChefSkillDes");
    btn_Close = Find<engine::Button>("BackgroudBg/Btn_Close");
    btn_EnterGame = Find<engine::Button>("BackgroudBg/Btn_StartGame");
    Btn_SkillDesTips = Find<engine::Button>("BackgroudBg/Left/SelectChef/Btn_SkillTips");
    txt_Title = Find<engine::Text>("BackgroudBg/Title");
    img_SelectChef = Find<engine::Image>("BackgroudBg/Left/SelectChef");
    txt_SelctChefName = Find<engine::Text>("BackgroudBg/Left/SelectChef/txt_ChefName");
    txt_SkillDesChefName = Find<engine::Text>("BackgroudBg/Left/ChefSkillDes/ChefName");
    img_SkillChefStar = Find<engine::Image>("BackgroudBg/Left/ChefSkillDes/ChefName/ChefStar/Star");
    img_SkillIcon = Find<engine::Image>("BackgroudBg/Left/ChefSkillDes/SkillIconBG/SkillIcon");
    txt_SkillName = Find<engine::Text>("BackgroudBg/Left/ChefSkillDes/SkillName");
    txt_SkillDes = Find<engine::Text>("BackgroudBg/Left/ChefSkillDes/SkillDes");
    for (int i = 0; i < 3; ++i)
        chapterTagrets[i] = Find<engine::Image>(fmt::format("BackgroudBg/Right/ChapterTarget/Target/Target{}", i + 1));
    for (int id = 11; id <= 14; ++id)
        if (engine::Node* cell = Find(fmt::format("BackgroudBg/Right/PropRecommend/Prop{}", id)))
            PropRecommendDic[id] = *cell;
    halloweenLevelInfoChefChoose = Find<HalloweenLevelInfoChefChoose>("BackgroudBg/Left/ChooseChef");
}

void HalloweenLevelInfoPanel::InitPanel() {}

}  // namespace ladle
