#pragma once
// One card of the event carousel: the restaurant's picture, its name plate and best score, or its locked
// picture; a glow when selected and the reward badge while it stands in the middle. Every frame the face
// sinks, turns, shrinks and fades with the card's distance from the middle.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Node;
class Text;
class Tween;
}  // namespace engine

namespace ladle {

struct ShopActivityData;

class ActivityItem : public engine::Component {
public:
    /// Shows event restaurant `shopId`.
    void Init(int shopId);
    /// The score shows the saved progress again.
    void FreshProgess();
    /// The selection glow on or off.
    void ChangeEffect(bool isActive);
    /// The reward badge grows in (once while it stays in the middle).
    void ShowChefTipsTween();
    /// The reward badge shrinks away.
    void CloseChefTipsTween();

    void OnCreate() override;
    void OnFrame(float dt) override;
    void Fields(engine::FieldVisitor& f) override;

    float posRate = 6.49f;
    float angleRate = 1.3f;
    float scaleCount = 1.03f;
    float scaleRate = 24.43f;
    float scaleSize = 1.03f;
    float alphaRate = 24.3f;

    float num = 0;
    engine::vec3 offsetPos{0, 0, 0};
    float posXRate = 0;
    int shopId = 0;
    const ShopActivityData* shopActivityData = nullptr;

    engine::Ref<engine::Node> transport;
    engine::Ref<engine::Image> shopIcon;
    engine::Ref<engine::Image> unlockImg;
    engine::Ref<engine::Node> unlock;
    engine::Ref<engine::Image> chapter;
    engine::Ref<engine::Text> score;
    engine::Ref<engine::Text> maxLevel;
    engine::Ref<engine::Node> shopEffectObj;
    engine::Ref<engine::Node> trans_Chef;
    engine::Ref<engine::Image> img_ChefIcon;

    engine::Ref<engine::Tween> open;
    engine::Ref<engine::Tween> close;

    /// The face's look for a card at world x `x`: what the frame update applies (for tests).
    void ApplyFace(float x);

private:
    void BindWidgets();
    bool openStarted_ = false;
    bool closeStarted_ = false;
};

}  // namespace ladle
