#include "kitchen/ShownWith.h"

#include "engine/scene/Node.h"
#include "engine/ui/Graphic.h"

namespace ladle {

bool ShownWith::Drawn() const {
    const engine::Node* parent = GetNode().Parent();
    const engine::Node* machine = parent ? parent->Find(place) : nullptr;
    const bool shown = machine && machine->ActiveInHierarchy();
    return shown != absent;
}

void ShownWith::Apply() {
    // The node itself stays active, so that it keeps watching; only its picture comes and goes.
    if (auto* graphic = GetNode().Get<engine::Graphic>()) graphic->SetEnabled(Drawn());
}

}  // namespace ladle
