#pragma once
// The lose panel of an event run: the restaurant's level path with the level being played and the revive point,
// and three ways on, each ending in the menu: revive by a rewarded video, revive for gems (from the second group
// of levels on), or start the run again at level 1. Short of gems it opens the event gem purchase above itself;
// with no video ready it tells so in the event dialog.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "foundation/tables/GameData.h"

#include <vector>

namespace engine {
class Button;
class Node;
class ScrollView;
class Text;
}  // namespace engine

namespace ladle {

class ActivityShopProgressItem;

class ActivityShopLose final : public engine::Component {
public:
    /// The panel under the event HUD, or null (logged).
    static ActivityShopLose* Instance();
    /// Shows the panel: after a loss (false) or after quitting (true).
    void InitGameLose(bool isGameQuite);
    /// The three buttons; `sender` is the pressed one.
    void OnBtnClick(engine::Button* sender);
    /// The reached level of the event restaurant goes back to the first level of the current group.
    void ReturnResurrectionLevel();
    /// Leaves for the menu, which opens the event panel; `showVideo` is false after a revive.
    void ReturnMap(bool showVideo);
    /// Fits the level path to the screen's shape.
    void SetItemScaleByCanvasRote();
    /// Builds the path rows one by one, `timer` seconds apart, then places the revive marker.
    engine::Routine CreateItem(float timer);

    engine::Ref<engine::Text> txt_Level;
    engine::Ref<engine::ScrollView> rect_Progess;
    engine::Ref<engine::Node> trans_Content;
    engine::Ref<engine::Button> btn_Video;
    engine::Ref<engine::Button> btn_Gem;
    engine::Ref<engine::Button> btn_ReturnLevelOne;
    GameData::List<Chapter> chapters;
    GameData::List<SkillChooseData> skillChooseDatas;
    std::vector<engine::Ref<ActivityShopProgressItem>> activityShopProgressItems;
    engine::Ref<engine::Node> Flag;
    int GemNum = 0;
    bool isGameQuite = false;

private:
    void OnCreate() override;
    void OnVideoFinished();
    /// Takes the revive and leaves: the revive flag, the progress back to the revive point, the menu.
    void Revive();

    bool leaving_ = false;
    /// The revive marker's designed place, which the fit to the screen scales.
    engine::vec3 flagDesigned_{};
    static inline engine::Ref<ActivityShopLose> instance_;
};

}  // namespace ladle
