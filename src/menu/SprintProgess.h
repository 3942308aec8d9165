#pragma once
// The cooking sprint's bar of points and its three gifts, claimed strictly in order. The holiday's sprint draws
// its bar with the same two routines.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/tables/GameData.h"

#include <string>

namespace engine {
class Image;
class Node;
class Sequence;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct Sprint;

/// Fills a sprint bar `length` wide to shown/most and moves its marker, with the number on it, to that point.
void ShowSprintFill(engine::Image* bar, engine::Node* marker, engine::Text* number, float length, int shown, int most);
/// Lays one gift of a sprint bar at its target, the bar's end being `most` points: its number, its claimed or
/// waiting look, and whether its button takes taps. Answers its "Receive" mark, at rest (or null).
engine::Node* LaySprintGift(engine::Node& gift, const Sprint& row, float length, int most, bool received);

class SprintProgess final : public engine::Component {
public:
    /// Fills the bar from the period's rows and the saved points.
    void Show();
    /// Places and marks the gifts, and offers the next one when its target is reached.
    void FreshView();
    void OnItemClick(const Sprint& sprint, engine::Node* item);
    /// Claims the gift on offer.
    void ReceiveAward();

    engine::Ref<engine::Node> rect_FullBg;
    engine::Ref<engine::Image> img_Progess;
    engine::Ref<engine::Node> trans_CurProgess;
    engine::Ref<engine::Text> txt_CurProgess;
    GameData::List<Sprint> Cur_Sprints;
    std::string Cur_Award;
    engine::Ref<engine::Node> cur_ReceiveItem;
    int maxNum = 0;
    engine::Ref<engine::Tween> seq_ReceiveTips;

private:
    void OnCreate() override;
    void Bind();
    float BarLength() const;
    void StopPulse();
    bool bound_ = false;
};

}  // namespace ladle
