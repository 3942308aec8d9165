#pragma once
// The cooking sprint's bar of points and its three gifts, claimed strictly in order; what it shares with the
// holiday's sprint bar is SprintBar's.

#include "menu/SprintBar.h"

namespace engine {
class Node;
}  // namespace engine

namespace ladle {

struct Sprint;

class SprintProgess final : public SprintBar {
public:
    /// Fills the bar from the period's rows and the saved points.
    void Show();
    /// Places and marks the gifts, and offers the next one when its target is reached.
    void FreshView();
    void OnItemClick(const Sprint& sprint, engine::Node* item) override;
    /// Claims the gift on offer.
    void ReceiveAward();

private:
    void OfferGift() override;
};

}  // namespace ladle
