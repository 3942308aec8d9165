#pragma once
// The hint of a broken special target, as the restaurant's and the event's hint panels show it: rings round the
// spots, the target's icon pulsing on the first and the reason dropping in above it, then fading. The panel that
// owns it pauses its level and says what follows the fade.
//
// Its layout holds "imgHint1" and "imgHint2" (filled rings), "propIcon" (an image) and "txtHint" (a text).

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "kitchen/ContinueOffer.h"

#include <functional>

namespace engine {
class Node;
class Object;
}  // namespace engine

namespace ladle {

struct TargetHint {
    /// The least room between the reason's box and the left edge of the HUD.
    static constexpr float EdgeMargin = 24;

    /// Finds the parts under the panel's root.
    void Bind(engine::Node& root);
    /// Shows the hint on `panel`: activates it and plays; once the reason has faded the panel is deactivated and
    /// `done` runs. The caller has paused its level and placed the mask.
    void Show(engine::Node& panel, const engine::Object& owner, int failureId, engine::vec3 point1, engine::vec3 point2,
              std::function<void()> done);
    /// The whole hint of a level's hint panel `panel`: the level of `Driver` pauses, the mask of `Hud` lies below
    /// the panel, and once the hint has faded the continue offer `Offer` opens on the same failure.
    template <class Driver, class Hud, class Offer>
    void ShowFor(engine::Component& panel, int failureId, engine::vec3 point1, engine::vec3 point2) {
        if (Driver* driver = Driver::Instance()) driver->GamePauseRestart(true);
        if (Hud* ui = Hud::Instance()) {
            ui->ShowMask();
            ui->SetSiblingIndex(panel.GetNode().SiblingIndex() - 1);
        }
        Show(panel.GetNode(), panel, failureId, point1, point2, [failureId] {
            if (Offer* offer = Offer::Instance()) offer->InitBuyProp(failureId, ReferenceType::GameLose);
        });
    }
    /// Places and starts the hint of `failureId` at the world points (the second unless it is the origin); once
    /// the reason has faded, about 3.6 s later, `done` runs on `owner`'s life.
    void Play(const engine::Object& owner, int failureId, engine::vec3 point1, engine::vec3 point2,
              std::function<void()> done);

    engine::Node* imgHint1 = nullptr;
    engine::Node* imgHint2 = nullptr;
    engine::Node* propIcon = nullptr;
    engine::Node* txtHint = nullptr;
    /// How far the reason drops in from.
    int animY = 200;

private:
    void AnimateIcon();
    void AnimateText(const engine::Object& owner, std::function<void()> done);
};

}  // namespace ladle
