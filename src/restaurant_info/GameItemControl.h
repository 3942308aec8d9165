#pragma once
// The four booster slots under the level info of the restaurant info panel. A tap chooses or unchooses a booster
// for the next level (GameManager::SelectPropIds, which the level applies and takes from the stock); a booster
// not reached yet opens the hint that says where it unlocks, and an empty stock sends the player to the booster
// quick purchase. Slots recommended for the selected level's next order are marked.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <array>
#include <vector>

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace ladle {

class GameItemControl final : public engine::Component {
public:
    /// Redraws the four slots for the info panel's selected level.
    void Init();
    /// A tap on the slot of booster `propId` (11 to 14).
    void OnUsePropClick(int propId);
    /// Hides the four slots.
    void Close();
    /// The boosters recommended for the next order of the info panel's selected level.
    static std::vector<int> RecommendedForSelectedLevel();

    engine::Ref<engine::Node> btnThermostat;
    engine::Ref<engine::Node> btnDoubleIntegral;
    engine::Ref<engine::Node> btnFastCooker;
    engine::Ref<engine::Node> btnAutomaticService;
    /// The unlock hint that is open now (after its pop-up has ended).
    engine::Ref<engine::Node> selectTarget;
    std::array<engine::Ref<engine::Text>, 4> RecommendTXT;

private:
    void OnCreate() override;
    void OnFixedStep(float) override;
    engine::Node* Slot(int propId) const;
};

}  // namespace ladle
