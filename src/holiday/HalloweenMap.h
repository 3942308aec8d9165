#pragma once
// The holiday's scrolling map: one checkpoint button on each of its points "Point1" to "PointN", drawn as done,
// current or locked by the player's progress, and scrolled so that the checkpoint to play is in view.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {
class Node;
class ScrollView;
}  // namespace engine

namespace ladle {

class HalloweenLevelItem;

class HalloweenMap final : public engine::Component {
public:
    /// Besides its points the map has this many children (its picture and its lane).
    static constexpr int OtherChildren = 2;
    /// The content's scroll for each checkpoint past the fourth, from the sixth on.
    static constexpr float ScrollPerCheckpoint = -100;

    /// The map of the holiday scene, or null outside it.
    static HalloweenMap* Instance();
    /// The content's x for checkpoint `shopLevel` as the current one (26: every one done).
    static float ContentX(int shopLevel);

    /// Scrolls to checkpoint `shopLevel` and draws every checkpoint before it done, it current and the rest
    /// locked; above 25 every one is done.
    void SetMapShowByProgess(int shopLevel);
    /// The map's point of checkpoint `level`, or null.
    engine::Node* GetShopPoint(int level) const;
    void EnableScrollRect(bool on);

    std::vector<engine::Ref<HalloweenLevelItem>> halloweenLevelItemList;
    engine::Ref<engine::ScrollView> scrollRect_Self;
    engine::Ref<engine::Node> rect_Contant;

private:
    void OnCreate() override;
    int PointCount() const;

    static inline engine::Ref<HalloweenMap> instance_;
};

}  // namespace ladle
