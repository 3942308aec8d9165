#pragma once
// The loading scene "003-GameLoading": a background and a bubbling pot that fit where the player is going, a
// random tip, and a bar that fills as the target scene loads behind it; the target replaces the loading scene
// when the bar is full. The first loads of a run wait a little longer.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ladle {

class GameLoading final : public engine::Component {
public:
    /// The text above the bar at a percentage.
    static std::string ProgressText(int percent);

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowTip();
    void ChooseLook();
    void ShowOnly(engine::Node* background);
    void AnimatePot();
    void SetProgress(int percent);
    engine::Routine LoadScene();

    engine::Ref<engine::LoadOperation> async;
    int toProgress = 0;
    int displayProgress = 0;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Text> tips;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Node> loadingSpine;
    engine::Ref<engine::Node> obj_BackGround1, obj_BackGround2, obj_BackGround3;
    bool isDelity = false;
    float barWidth_ = 0;
};

}  // namespace ladle
