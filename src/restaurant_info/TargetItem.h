#pragma once
// One target icon of the level info (the main target, the clock or an extra target) with its tap hint.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace ladle {

class TargetItem final : public engine::Component {
public:
    engine::Ref<engine::Node> trans_HintInfo;
    engine::Ref<engine::Text> txt_Hint;
    engine::Ref<engine::Button> btn_Self;

    /// The main target: kind 1 coins, 2 dishes, 3 thumbs-up, with its amount.
    void SetTarget1(int targetId, int targetCount);
    /// An extra target (or the clock): the sprite `iconName` with the hint text `hintInfoId`.
    void SetTarget2(int hintInfoId, const std::string& iconName);
    /// Opens the hint, or closes it when it is fully open.
    void OnBtnClick();
    /// Pops the hint down; `deactivate` hides it when that ends.
    void CloseHint(bool deactivate);

private:
    void FindChildren();
};

}  // namespace ladle
