/*
 * Copies the prompt's template, hands the copy to the parent and starts it through
 * VersionTips::InitPanel; a missing template is logged and leaves the parent unchanged.
 */
#include "platform_bridge/VersionTipsSystem.h"

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "platform_bridge/VersionTips.h"

namespace ladle {

void VersionTipsSystem::ShowTips(bool isMandatory, engine::Node& parent) {
    std::unique_ptr<engine::Node> copy = engine::app().Builder().Instantiate(TemplateName);
    if (!copy) return engine::Log::Error("ResourcesManager GetObject Is Null:{}", TemplateName);
    // Ownership moves to the parent here, so the code below works on the adopted node and no
    // longer on `copy`.
    engine::Node& node = parent.Adopt(std::move(copy));
    node.SetLocalPosition(engine::vec3(0, 0, 0));
    node.SetLocalScale(1);
    node.SetLocalRotation(0);
    if (VersionTips* tips = node.Get<VersionTips>()) tips->InitPanel(isMandatory);
}

}  // namespace ladle
