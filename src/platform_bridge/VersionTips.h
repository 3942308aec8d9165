#pragma once
// The update prompt over the title: it offers the app's store page. The recommended form can be cancelled, the
// mandatory one cannot. A copy of the template "VersionTips", made by VersionTipsSystem::ShowTips.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class VersionTips final : public engine::Component {
public:
    /// Shows the prompt; the cancel button only when not mandatory.
    void InitPanel(bool isMandatory);

    /// The app's store page (the setting "rateUrl"); the empty text on iOS, where confirming opens nothing.
    static std::string AppUrl();

    engine::Ref<engine::Node> trans_BackGround;
    engine::Ref<engine::Node> btn_Cancel;
    engine::Ref<engine::Node> btn_Confirm;

private:
    void OnCreate() override;
    void OnCancel();
    void OnConfirm();
    void ShowLanguage();
};

}  // namespace ladle
