#pragma once
// One shelf of the trophy wall: three places, each a trophy picture and its name. A positive id is a won
// trophy (its bright picture and name), a negative one a trophy not won yet (its grey picture and name).

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine {
class Node;
}  // namespace engine

namespace ladle {

class TrophyItemLine final : public engine::Component {
public:
    /// Fills the places in order and hides those left over.
    void SetData(const std::vector<int>& trophyIds);

    std::array<engine::Ref<engine::Node>, 3> trophyItems;

private:
    void OnCreate() override;
    void Bind();
};

}  // namespace ladle
