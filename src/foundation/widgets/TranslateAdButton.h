#pragma once
// The art of the watch-video buttons in the current language: the rig's "en" or "cn" skin, or else the
// sprite "kanshipinEN" or "kanshipinCN".

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Image;
class Rig;
}  // namespace engine

namespace ladle {

class TranslateAdButton final : public engine::Component {
public:
    bool IsSetNativeSize = true;

    void Fields(engine::FieldVisitor& f) override { f("IsSetNativeSize", IsSetNativeSize); }

private:
    void OnCreate() override;
    void OnEnable() override;

    engine::Ref<engine::Rig> skeleton;
    engine::Ref<engine::Image> ad;
};

}  // namespace ladle
