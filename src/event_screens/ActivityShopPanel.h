#pragma once
// The event selection panel of the menu. Only what the foundation calls is here so far.

#include "engine/scene/Component.h"

namespace ladle {

struct SkillData;

class ActivityShopPanel final : public engine::Component {
public:
    /// The panel in the menu scene, or null outside it.
    static ActivityShopPanel* Instance();

    /// The gem counter shows the saved balance.
    void ChangePlayerGem();
    /// Opens the selection; `triggerstatistics` sends its opening analytics, `shopFinshEnter` marks the opening
    /// after an event restaurant ended.
    void InitActivityShop(bool triggerstatistics, bool shopFinshEnter);
    /// A start skill was chosen.
    void OnSkillCallback(const SkillData* skillData);
};

}  // namespace ladle
