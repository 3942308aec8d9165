#pragma once
// What the cooking sprint's bar and the holiday sprint's bar do alike: their nodes, the fill, the three gifts in
// a row and the pulse on the gift on offer. Each bar says where its list, points and claims are saved, how a claim
// is paid, and what a tap or an offer tells its own panel.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Node;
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

/// A sprint bar: its points and up to three gifts, claimed strictly in order.
class SprintBar : public engine::Component {
public:
    static constexpr int MostGifts = 3;

    /// The next unclaimed gift of `list` when `points` reach it after `claimed` claims, else null.
    static const Sprint* ClaimableGift(const std::vector<const Sprint*>& list, int claimed, int points);

    /// A gift was tapped: its panel shows what it holds.
    virtual void OnItemClick(const Sprint& sprint, engine::Node* item) = 0;

    engine::Ref<engine::Node> rect_FullBg;
    engine::Ref<engine::Image> img_Progess;
    engine::Ref<engine::Node> trans_CurProgess;
    engine::Ref<engine::Text> txt_CurProgess;
    std::vector<const Sprint*> Cur_Sprints;
    std::string Cur_Award;
    engine::Ref<engine::Node> cur_ReceiveItem;
    int maxNum = 0;
    engine::Ref<engine::Tween> seq_ReceiveTips;

protected:
    void Bind();
    /// Takes `list` as the bar's gifts and fills the bar to `points`, kept within 0 and the highest target.
    void ShowFill(std::vector<const Sprint*> list, int points);
    /// Lays the gifts after `claimed` claims; where `points` reach the next one, it is offered and pulses.
    void LayGifts(int claimed, int points);
    /// Stops the pulse and puts the offered gift's mark back at rest, as a claim begins.
    void StopOffer();

private:
    void OnCreate() override;
    /// The next gift is reached: the panel shows its claim button.
    virtual void OfferGift() = 0;
    float BarLength() const;
    void StopPulse();

    bool bound_ = false;
};

}  // namespace ladle
