#pragma once
// The chef buffs of one level, on the HUD object: whether a buff can act now, its release, and the skill
// figure that flies to each of its targets.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

class BuffAnim;
class GuestCtrl;

class BuffManager final : public engine::Component {
public:
    /// The buff manager on the level's HUD, or the last one found.
    static BuffManager* Instance();

    bool JudgeBuff(int buffId);
    void ReleaseBuff(int buffId, int targetCount, const std::string& skillIcon);
    /// Buff 1: the least patient waiting customers (at most half their patience left, order shown, no patience
    /// buff yet), up to `targetCount` of them, win patience back.
    void ImproveGuestPatience();
    /// Buff 2: dishes of the waiting customers are doubled in price; with a `targetCount` of 1 one random dish of
    /// one customer, otherwise every undoubled dish, `targetCount` of them with a flying figure.
    void DoubleSellingPrice();
    /// A new figure of the skill's effect on the HUD's skill icon, flying ("touch2").
    BuffAnim* CreateBuffObj(const std::string& skillIcon);
    /// The first customer of the list for whom `point` is one of its order items.
    static GuestCtrl* ContentPointGuset(const std::vector<GuestCtrl*>& guests, engine::Node* point);

    int targetCount = 0;
    std::string skillIcon;

private:
    static inline engine::Ref<BuffManager> instance_;
};

/// A new figure of a skill's effect from the level's buff manager; null outside a level.
BuffAnim* NewBuffFigure(const std::string& skillIcon);

}  // namespace ladle
