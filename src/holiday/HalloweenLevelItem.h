#pragma once
// One checkpoint button of the holiday map: its number, its look (done, current or locked) and its tap, which
// opens the level info of the current checkpoint.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

struct Holiday_CheckpointData;

class HalloweenLevelItem final : public engine::Component {
public:
    static constexpr int Done = 1;
    static constexpr int Current = 2;
    static constexpr int Locked = 3;

    void SetData(const Holiday_CheckpointData* row);
    void SetItemType(int type);
    void OnBtnSelfClick();

    engine::Ref<engine::Button> btn_Self;
    engine::Ref<engine::Text> txt_NameLock;
    engine::Ref<engine::Text> txt_NameUnlock;
    engine::Ref<engine::Rig> skeletonGraphic;
    const Holiday_CheckpointData* curData = nullptr;
    int cur_Type = 0;

private:
    void OnCreate() override;
};

}  // namespace ladle
