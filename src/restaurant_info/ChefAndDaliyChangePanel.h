#pragma once
// The small toast of the menu with two cards that slide in, stay 3 seconds and slide out: the fragments of the
// chef who just received some, against the next price, and the progress of the daily task after it changed.
// What it shows is what GameManager has pending (ChefId_CurrentTips, DaliyHadChanged); it takes no input and
// uses no mask.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {
class Image;
class Node;
}  // namespace engine

namespace ladle {

struct Daytask;

class ChefAndDaliyChangePanel final : public engine::Component {
public:
    static constexpr float SlideIn = 0.3f;
    static constexpr float SlideOut = 0.2f;
    static constexpr float StaySeconds = 3;

    /// The menu's toast, or null (with an error).
    static ChefAndDaliyChangePanel* Instance();
    /// The toast of the menu when the menu has one; no error when it does not.
    static ChefAndDaliyChangePanel* InMenu();

    /// Shows whichever cards are pending.
    void SetData();
    /// Slides the shown cards out and hides the toast.
    void Close();
    /// Binds the cards and parks them off screen; the first SetData runs it.
    void Init();

    /// A daily task's picture on `icon`: the sprite it names, or the dish it asks for at the player's levels.
    static void SetTaskPicture(engine::Image& icon, const Daytask& task);

    engine::Ref<engine::Node> trans_Chef;
    engine::Ref<engine::Node> trans_Daliy;
    float y_ChefTarget = 0;
    float x_DaliyTarget = 0;
    engine::vec3 pos_ChefInit{};
    engine::vec3 pos_DaliyInit{};

private:
    bool ShowChef();
    bool ShowDaily();
    engine::Routine CloseAfter(float seconds);
};

}  // namespace ladle
