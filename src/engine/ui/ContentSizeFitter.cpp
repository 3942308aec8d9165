/*
 * Sets the node's size from what LayoutSystem measures. Changing a fit, or enabling or disabling
 * the component, only marks the node; the size itself changes when SetLayout runs.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/EnumField.h"
#include "engine/ui/LayoutSystem.h"

namespace engine {

namespace {
constexpr std::array<std::pair<ContentSizeFitter::Fit, std::string_view>, 3> FitNames{{
    {ContentSizeFitter::Fit::Unconstrained, "Unconstrained"},
    {ContentSizeFitter::Fit::MinSize, "MinSize"},
    {ContentSizeFitter::Fit::PreferredSize, "PreferredSize"},
}};
}  // namespace

void ContentSizeFitter::SetFit(Fit horizontal, Fit vertical) {
    fit_[0] = horizontal;
    fit_[1] = vertical;
    Changed();
}

void ContentSizeFitter::Changed() {
    // A fit may be set before the component has a node, when there is nothing to mark.
    if (HasNode()) LayoutSystem::Mark(GetNode());
}

void ContentSizeFitter::SetLayout(int axis) {
    if (fit_[axis] == Fit::Unconstrained) return;
    Node& node = GetNode();
    // Starts from the current size so that the other axis keeps its value.
    vec2 size = node.Size();
    size[axis] =
        fit_[axis] == Fit::MinSize ? LayoutSystem::MinSize(node, axis) : LayoutSystem::PreferredSize(node, axis);
    node.SetSize(size);
}

void ContentSizeFitter::Fields(FieldVisitor& f) {
    EnumField(f, "horizontalFit", fit_[0], FitNames);
    EnumField(f, "verticalFit", fit_[1], FitNames);
}

}  // namespace engine
