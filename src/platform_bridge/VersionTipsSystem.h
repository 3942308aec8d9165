#pragma once
// Opens the update prompt.

namespace engine {
class Node;
}

namespace ladle {

class VersionTipsSystem final {
public:
    VersionTipsSystem() = delete;

    static constexpr const char* TemplateName = "VersionTips";

    /// A copy of the prompt's template under `parent`, at its origin, unscaled and unrotated, then shown.
    static void ShowTips(bool isMandatory, engine::Node& parent);
};

}  // namespace ladle
