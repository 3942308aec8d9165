// Components and slot points by child path.
#include "engine/ui/Graphic.h"
#include "foundation/services/Tools.h"

namespace ladle {

namespace {

void SetGrayBelow(engine::Node& node, bool gray) {
    // Hidden parts too, so that they show grey when they appear.
    for (engine::Graphic* graphic : node.GetAllInChildren<engine::Graphic>(true))
        graphic->SetGray(gray);
}

}  // namespace

std::optional<std::vector<engine::Node*>> Tools::FindingPoints(const engine::Node* node, std::string_view path,
                                                               int pointNum) {
    const engine::Node* holder = node ? node->Find(path) : nullptr;
    if (!holder) return std::nullopt;
    std::vector<engine::Node*> points;
    for (int i = 1; i <= pointNum; ++i)
        points.push_back(holder->Find("Point" + std::to_string(i)));
    return points;
}

engine::Node* Tools::GetTargetPoint(engine::Node* point, int childCount) {
    if (!point || !point->ActiveSelf() || point->ChildCount() != childCount) return nullptr;
    return point;
}

void Tools::SetGray(engine::Node& node) {
    SetGrayBelow(node, true);
}

void Tools::SetNomal(engine::Node& node) {
    SetGrayBelow(node, false);
}

}  // namespace ladle
