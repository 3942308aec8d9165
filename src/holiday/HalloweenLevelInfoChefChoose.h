#pragma once
// The chef carousel of the holiday level info: every chef of the game, five times over, on a strip that wraps
// around without end while it is dragged. Each item shows the chef, an owned mark or the hire price in gems (red
// when the balance cannot pay it), the checkpoint's recommended chef and the chosen one; a tap chooses the chef.
// The hire is paid when the level starts, not here.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <optional>
#include <vector>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct ChefData;

/// The gems that hiring a chef for one holiday level costs, or nothing when the chef is free: "-1", or a price
/// with fewer than two fields. The second field is the price.
std::optional<int> HolidayHirePrice(const ChefData& chef);

class HalloweenChefItem final : public engine::Component {
public:
    /// Shows the chef: picture, owned mark or price, recommended badge and chosen mark.
    void SetData(const ChefData* chef, int recommendChefId);
    /// The chosen mark follows HolidayManager's chosen chef.
    void IsSelect();
    void ShowRecommend(bool shown);
    void OnBtnSelfClick();

    engine::Ref<engine::Node> obj_ChefHad;
    engine::Ref<engine::Text> txt_Price;
    engine::Ref<engine::Node> obj_Select;
    engine::Ref<engine::Node> trans_Recommend;
    engine::Ref<engine::Button> btn_Self;
    engine::Ref<engine::Image> img_Icon;
    const ChefData* curChefData = nullptr;

private:
    void OnCreate() override;
};

class HalloweenLevelInfoChefChoose final : public engine::Component {
public:
    /// The distance between neighbouring items and the step of the wrap-around.
    static constexpr float space_X = 100;
    /// The copies of the chef list on the strip.
    static constexpr int Copies = 5;
    static constexpr float max_X = 352;
    static constexpr float min_X = -254;
    /// A pointer step shorter than this does not move the strip.
    static constexpr float DragThreshold = 10;

    /// The carousel of the loaded holiday scene, set when it is created.
    static HalloweenLevelInfoChefChoose* Instance() { return instance_.Get(); }
    /// The current press has moved the strip, so it chooses no chef.
    static inline bool IsDragItem = false;

    /// Builds the items anew (the old ones go first) and, a step later, brings the recommended chef into view.
    void SetData(int recommendChefId);
    void SetRecommendChefShow(int recommendChefId);
    /// The chosen mark follows HolidayManager's chosen chef on every item.
    void OnChefChoosComplete();
    /// Destroys every item.
    void OnClose();
    /// The pointer is over the drag area.
    bool IsPointerOverUIObject(float x, float y) const;
    /// Moves at most one item from one end of the strip to the other.
    void MoveContent();
    /// The strip's items in their order, those on their way out left aside.
    std::vector<engine::Node*> Items() const;

    engine::Ref<engine::Node> Rect_Content;
    std::vector<const ChefData*> ChefDatas;
    std::vector<engine::Ref<HalloweenChefItem>> halloweenChefItems;
    int cur_RecommendChefId = 0;
    float oldContentX = 0;
    engine::Ref<engine::Node> startObj, endObj;
    float offect = 0, pointX = 0;
    engine::vec2 pos_Old{}, pos_Cur{};
    bool isSelect = false;

private:
    void OnCreate() override;
    void OnFixedStep(float) override;
    void OnDestroy() override;

    static inline engine::Ref<HalloweenLevelInfoChefChoose> instance_;
};

}  // namespace ladle
