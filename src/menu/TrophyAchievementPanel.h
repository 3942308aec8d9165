#pragma once
// The trophy wall, opened from the settings: for every holiday that has trophies, the best trophy the player
// won there, or that holiday's first trophy in its not-won look, three to a shelf, beside the current chef.
// It is rebuilt from the saved trophies at every opening and has no back-key handling of its own.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Node;
class Rig;
}  // namespace engine

namespace ladle {

class TrophyAchievementPanel final : public Popup {
public:
    /// Places on one shelf.
    static constexpr int PerLine = 3;
    static constexpr const char* LineTemplate = "TrophyItemLine";

    /// The menu's trophy wall, or null (with an error).
    static TrophyAchievementPanel* Instance();
    /// Builds the wall and opens it over the settings panel.
    void Show();
    /// The largest of the numbers; -1 (with an error) when there are none.
    static int GetMaxValue(const std::vector<std::string>& str);
    /// Takes the first maxCount entries out of list (all of them when it holds fewer) and returns them.
    static std::vector<int> SubList(std::vector<int>& list, int maxCount);
    /// One entry per holiday with trophies: its best won trophy id, or minus the id of its first trophy.
    static std::vector<int> ShownTrophies();

    engine::Ref<engine::Button> btn_Close;
    engine::Ref<engine::Rig> anim_Chef;
    std::vector<int> trophyIds;
    engine::Ref<engine::Node> trans_Content;

protected:
    bool TakesBackKey() const override { return false; }
    bool UsesMask() const override { return false; }
    void OnPoppedUp() override;

private:
    /// The wall's margin above and below its shelves, canvas pixels.
    static constexpr float ShelfMargin = 10;

    void OnCreate() override;
    void OnCloseClick();
    /// Pads the column so that `count` shelves, `shelvesHeight` tall together, stand in the wall's middle when
    /// they leave room.
    static void CentreShelves(engine::Node* content, float shelvesHeight, int count);

    static inline engine::Ref<TrophyAchievementPanel> _instance;
};

}  // namespace ladle
