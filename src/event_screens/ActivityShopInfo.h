#pragma once
// The info page of one event restaurant inside the selection panel: its picture and name, the gem counter,
// and its level path. While a passed milestone's reward is unclaimed the receive button stands where the
// challenge button was.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/tables/GameData.h"

#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class ScrollView;
class Text;
}  // namespace engine

namespace ladle {

class ActivityShopProgressItem;

class ActivityShopInfo : public engine::Component {
public:
    /// The page, stored when it is created.
    static ActivityShopInfo* Instance() { return instance_.Get(); }

    /// Opens the page on an event restaurant and builds its path (finishing a reset a claim left due).
    void SetData(int shopId);
    /// The page's gem counter, then the selection panel's.
    void ChangePlayerGem();
    /// True shows the receive button instead of the challenge button.
    void HaveReward(bool value);
    bool HaveReward() const { return haveReward_; }
    /// The one handler of the page's four buttons.
    void OnBtnClick(engine::Button* sender);
    /// Builds the path rows, then places the revive flag.
    engine::Routine CreateItem(float timer);
    /// The path, picture and title fit a narrow screen.
    void SetItemScaleByCanvasRote();

    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnFrame(float dt) override;

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Text> txt_Diamond;
    engine::Ref<engine::Button> btn_plus;
    engine::Ref<engine::Button> btn_Challenge;
    engine::Ref<engine::Button> btn_Receive;
    engine::Ref<engine::Image> img_ShopPic;
    engine::Ref<engine::Text> txt_ShopName;
    engine::Ref<engine::ScrollView> rect_ActivityShopProgess;
    engine::Ref<engine::Node> trans_Content;
    GameData::List<Chapter> chapters;
    GameData::List<SkillChooseData> skillChooseDatas;
    std::vector<engine::Ref<ActivityShopProgressItem>> activityShopProgressItems;
    engine::Ref<engine::Node> Flag;
    engine::Ref<engine::Node> trans_ActivityTitle;

private:
    void BindWidgets();

    bool haveReward_ = false;
    engine::vec3 flagDesigned_{0, 0, 0};
    engine::RoutineHandle building_;
    /// The rows were asked for while the page was hidden: they are built when it shows.
    bool buildWhenShown_ = false;
    engine::Ref<ActivityShopProgressItem> flagRow_;
    static inline engine::Ref<ActivityShopInfo> instance_;
};

}  // namespace ladle
