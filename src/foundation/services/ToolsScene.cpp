// Components and slot points by child path.
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "foundation/services/Tools.h"

namespace ladle {

namespace {

void SetGrayBelow(engine::Node& node, bool gray) {
    // Hidden parts too, so that they show grey when they appear.
    for (engine::Graphic* graphic : node.GetAllInChildren<engine::Graphic>(true))
        graphic->SetGray(gray);
}

/// "ladle::Panel::OnCreate()::<lambda()>" and its return type as "Panel::OnCreate": the class that binds.
std::string_view Binder(std::string_view function) {
    // The order of the cuts matters: parameters may hold blanks, so they go before the search for
    // the last blank, and the prefix can be tested once the return type is gone.
    function = function.substr(0, function.find('('));
    if (const size_t space = function.rfind(' '); space != std::string_view::npos) function.remove_prefix(space + 1);
    if (function.starts_with("ladle::")) function.remove_prefix(7);
    return function;
}

}  // namespace

void Tools::LogMissingBinding(const engine::Node* node, std::string_view path, std::string_view type,
                              const std::source_location& site) {
    engine::Log::Error("Missing binding in {}: no {} at \"{}\" below {}", Binder(site.function_name()), type, path,
                       node ? node->Path() : std::string("a missing object"));
}

// Nothing means that the node or the holder at the path is missing. Otherwise the list has
// pointNum entries with Point1 at index 0; a child that is not found stays in as null, so that
// indices keep matching the numbers.
std::optional<std::vector<engine::Node*>> Tools::FindingPoints(const engine::Node* node, std::string_view path,
                                                               int pointNum) {
    const engine::Node* holder = node ? node->Find(path) : nullptr;
    if (!holder) return std::nullopt;
    std::vector<engine::Node*> points;
    for (int i = 1; i <= pointNum; ++i)
        points.push_back(holder->Find("Point" + std::to_string(i)));
    return points;
}

// Works as a filter: the point comes back if it is active and has exactly childCount children,
// neither fewer nor more; otherwise the result is null.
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
