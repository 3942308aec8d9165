#pragma once
// One level button of the restaurant info panel's level path: its lock cover, stars, key mark, number and
// selection frame. Buttons are pooled ("levelItem") and set up again on every build of the path.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct Chapter;

class LVItemControl final : public engine::Component {
public:
    /// The cycle of the key mark's wobble while the button is selected, in seconds.
    static constexpr float key_TimeLimit = 2;

    int level = 0;
    /// The level's order-1 row.
    const Chapter* mChapter = nullptr;
    /// The button was the cursor when it was set up.
    bool IsSelected = false;
    engine::Ref<engine::Button> mSelect;
    engine::Ref<engine::Node> mUnlock;
    engine::Ref<engine::Node> key;
    engine::Ref<engine::Text> mLevelTxt;
    engine::Ref<engine::Node> mStarPanel;
    engine::Ref<engine::Node> select;
    float key_Timer = 0;

    /// Sets the button up for the level of `chapter` (its order-1 row): lock, stars, key, number, selection.
    void Init(const Chapter& chapter);
    /// The button's tap: click sound, then SelectLevel.
    void OnSelectLevelClick();
    /// Makes this the selected level and shows its info.
    void SelectLevel();

    void OnFrame(float dt) override;

private:
    void OnCreate() override;
    void FindChildren();
};

}  // namespace ladle
