#pragma once
// The celebration of a restaurant just unlocked: salutes fire, confetti flies, applause, and the new restaurant
// is revealed with its name under turning rays. It can be tapped away once the name has faded in; the tap
// opens the new restaurant's level list.

#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"
#include "foundation/widgets/Popup.h"
#include "foundation/widgets/Salutes.h"

#include <vector>

namespace engine {
class Image;
class Node;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class UnlockHintPanel final : public Popup {
public:
    static constexpr float SaluteDelay = 0.5f;
    static constexpr float RevealDelay = 0.4f;
    static constexpr float RevealFade = 0.5f;
    static constexpr float RaysTurn = 3.0f;

    /// The celebration of the menu scene, or null (with an error).
    static UnlockHintPanel* Instance();
    /// Starts the celebration for GameManager::OpenedShop, which the caller has already raised.
    void Init();
    /// The reveal: salutes, particles, then the restaurant fading in under turning rays.
    engine::Routine PlayEffect();

    void OnFixedStep(float dt) override;

    Salutes salutes;
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> loopRotate;
    std::vector<engine::Ref<engine::Image>> alphaImages;
    engine::Ref<engine::Text> shopName;
    engine::Ref<engine::Tween> rotateTweener;
    bool Clickable = false;

protected:
    bool UsesMask() const override { return false; }
    /// Only a tap after the reveal closes it.
    bool TakesBackKey() const override { return false; }
    /// The salutes fire and the reveal starts.
    void OnPoppedUp() override;

private:
    void BindChildren();
    void SendAnalytics(int shop);
    void CloseCelebration();

    static inline engine::Ref<UnlockHintPanel> _instance;
};

}  // namespace ladle
