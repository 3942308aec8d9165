#pragma once
// The pop-up of a locked restaurant on the map: the restaurant's pictures and how many keys of the restaurant
// before it have been collected out of how many it needs. Collect takes the player to the newest open
// restaurant's level list, where keys are earned; close (or the back key) returns to the map.

#include "engine/core/Ref.h"
#include "foundation/widgets/Popup.h"

#include <string>

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace ladle {

class UnlockShopPanel final : public Popup {
public:
    /// The explanation under the key count.
    static constexpr int KeyRewardText = 10130;

    /// The pop-up of the menu scene, or null (with an error).
    static UnlockShopPanel* Instance();
    /// Opens the pop-up for locked restaurant `level`: its pictures and the keys of the restaurant before it.
    void InitUnlockPanel(int level);
    void OnCollectKeyClick();
    void OnCloseClick();

    void OnFrame(float dt) override;

    /// The key line: the collected number in a light warning red, then "/" and the keys needed.
    static std::string KeyCountText(int collected, int needed);

    engine::Ref<engine::Image> shopIcon;
    engine::Ref<engine::Image> shopInfo;
    engine::Ref<engine::Image> shopName;
    engine::Ref<engine::Text> keyCount;
    engine::Ref<engine::Text> keyReward;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Button> btnCollect;

protected:
    bool UsesMask() const override { return false; }

private:
    void OnCreate() override;
    void BindChildren();
    /// Sets `image` to the named sprite at its native size, when the sprite exists.
    static void ShowPicture(engine::Image* image, const std::string& sprite);

    static inline engine::Ref<UnlockShopPanel> _instance;
};

}  // namespace ladle
