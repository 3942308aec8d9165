#pragma once
// The loading scene "003-GameLoading": a background and a loading picture that fit where the player is going, a
// random tip, and a bar that fills as the target scene loads behind it; the target replaces the loading scene
// when the bar is full. The first loads of a run wait a little longer.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

namespace engine {
class Image;
class Rig;
class Text;
}  // namespace engine

namespace ladle {

class GameLoading final : public engine::Component {
public:
    /// The text above the bar at a percentage.
    static std::string ProgressText(int percent);
    /// The target scene's load, held back until the bar is full; null before it starts.
    const engine::LoadOperation* Load() const { return async.Get(); }

private:
    void OnCreate() override;
    void OnStart() override;
    void ShowTip();
    void ChooseLook();
    void ShowOnly(engine::Node* background);
    /// Shows only this background and gives the loading picture the named rig data.
    void ShowLook(engine::Node* background, const std::string& rigName);
    void PlayMusic();
    void PlayLoadingAnimation();
    void SetProgress(int percent);
    engine::Routine LoadScene();

    engine::Ref<engine::LoadOperation> async;
    int toProgress = 0;
    int displayProgress = 0;
    engine::Ref<engine::Text> progress;
    engine::Ref<engine::Text> tips;
    engine::Ref<engine::Image> progressImg;
    engine::Ref<engine::Rig> loadingSpine;
    /// The loading animation, and the loop that follows it in restaurant 1.
    std::string animationName[2] = {"animation", "animation2"};
    engine::Ref<engine::Node> obj_BackGround1, obj_BackGround2, obj_BackGround3;
    bool isDelity = false;
    float barWidth_ = 0;
};

}  // namespace ladle
