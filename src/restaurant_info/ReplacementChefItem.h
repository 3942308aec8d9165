#pragma once
// One cell of the chef list: the chef's head (or its locked picture), the selection arrow, a hint when enough
// fragments are held for the chef's next step, and the in-use, locked or trial mark. The list owns the cells
// and builds them again at every opening.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
class Node;
}  // namespace engine

namespace ladle {

struct ChefData;
class ReplacementChefPanel;

class ReplacementChefItem final : public engine::Component {
public:
    /// The selected cell grows to this scale and moves this far right.
    static constexpr float SelectScale = 1.1f;
    static constexpr float SelectShift = 50;
    static constexpr float SelectSeconds = 0.3f;

    /// Binds the cell to a chef row and its panel and shows its state.
    void InitChef(const ChefData* chefData, ReplacementChefPanel* chefPanel, bool isSelectTarget);
    /// Grows and shifts the cell (selected) or puts it back.
    void ChangeSelectState(bool isSelect);
    /// The hint shows when enough fragments are held to hire or advance the chef.
    void ChangeChefHindState();
    /// The trial, lock or in-use mark.
    void RefreshItemState();
    void OnChefItemClick();

    int ChefId() const;

    const ChefData* chefData = nullptr;
    engine::Ref<ReplacementChefPanel> chefPanel;
    engine::Ref<engine::Node> item;
    engine::Ref<engine::Node> selectSign;
    engine::Ref<engine::Node> notSelectSign;
    engine::Ref<engine::Image> chefHead;
    engine::Ref<engine::Node> chefHint;
    engine::Ref<engine::Node> obj_Used;
    engine::Ref<engine::Node> obj_Lock;
    engine::Ref<engine::Node> obj_Trail;

private:
    void BindChildren();
    bool bound_ = false;
};

}  // namespace ladle
