#pragma once
// Overrides the sizes a node reports to the layout around it, or takes it out of that layout.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSource.h"

namespace engine {

/// Sizes below zero are not given: the node's other sources (its text, its group) decide them.
class LayoutElement final : public Component, public LayoutSource {
public:
    /// The parent's group neither places nor counts this node.
    bool IgnoreLayout() const { return ignoreLayout_; }
    void SetIgnoreLayout(bool on);
    void SetMinSize(float width, float height);
    void SetPreferredSize(float width, float height);
    void SetFlexibleSize(float width, float height);

    float MinSize(int axis) const override { return axis == 0 ? minWidth_ : minHeight_; }
    float PreferredSize(int axis) const override { return axis == 0 ? preferredWidth_ : preferredHeight_; }
    float FlexibleSize(int axis) const override { return axis == 0 ? flexibleWidth_ : flexibleHeight_; }
    int LayoutPriority() const override { return priority_; }

    void Fields(FieldVisitor& f) override;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }

private:
    void Changed();

    bool ignoreLayout_ = false;
    float minWidth_ = -1, minHeight_ = -1;
    float preferredWidth_ = -1, preferredHeight_ = -1;
    float flexibleWidth_ = -1, flexibleHeight_ = -1;
    int priority_ = 1;
};

}  // namespace engine
