#pragma once
// Sizes its own node to what the node's text or group wants, on either axis.
//
//     <Node name="Content"><VerticalLayoutGroup spacing="10"/><ContentSizeFitter verticalFit="PreferredSize"/>

#include "engine/scene/Component.h"

namespace engine {

class ContentSizeFitter final : public Component {
public:
    enum class Fit { Unconstrained, MinSize, PreferredSize };

    Fit HorizontalFit() const { return fit_[0]; }
    Fit VerticalFit() const { return fit_[1]; }
    void SetFit(Fit horizontal, Fit vertical);

    /// Sets the node's size on an axis; the layout pass calls it before the node's own group runs.
    void SetLayout(int axis);

    void Fields(FieldVisitor& f) override;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    Fit fit_[2] = {Fit::Unconstrained, Fit::Unconstrained};
};

}  // namespace engine
