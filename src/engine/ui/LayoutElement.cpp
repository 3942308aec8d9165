/*
 * Stores the size overrides of one node and marks that node with LayoutSystem after each setter
 * call, even when the value is unchanged. The marking, not the setter, is what leads to new sizes
 * being read.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutSystem.h"

namespace engine {

void LayoutElement::Changed() {
    // Setters may run before there is a node to mark; OnEnable calls this again.
    if (HasNode()) LayoutSystem::Mark(GetNode());
}

void LayoutElement::SetIgnoreLayout(bool on) {
    ignoreLayout_ = on;
    Changed();
}

void LayoutElement::SetMinSize(float width, float height) {
    minWidth_ = width;
    minHeight_ = height;
    Changed();
}

void LayoutElement::SetPreferredSize(float width, float height) {
    preferredWidth_ = width;
    preferredHeight_ = height;
    Changed();
}

void LayoutElement::SetFlexibleSize(float width, float height) {
    flexibleWidth_ = width;
    flexibleHeight_ = height;
    Changed();
}

void LayoutElement::Fields(FieldVisitor& f) {
    f("ignoreLayout", ignoreLayout_);
    f("minWidth", minWidth_);
    f("minHeight", minHeight_);
    f("preferredWidth", preferredWidth_);
    f("preferredHeight", preferredHeight_);
    f("flexibleWidth", flexibleWidth_);
    f("flexibleHeight", flexibleHeight_);
    // With no setter, the priority leaves its default of 1 only through here.
    f("layoutPriority", priority_);
}

}  // namespace engine
