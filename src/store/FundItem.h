#pragma once
// One row of the growth fund: a reward that the owner of the fund takes once its restaurant, level and order
// have been reached.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine

namespace ladle {

struct FundData;

class FundItem final : public engine::Component {
public:
    /// The fund is owned and the row's restaurant, level and finished orders are reached.
    static bool Claimable(const std::string& condition);

    void Init(const FundData& data, engine::Node* content);
    /// Refreshes the row's state; the panel runs it over every row each time it is enabled.
    void refulsh();
    /// The claim button.
    void OnClaim();

    engine::Ref<engine::Button> GetButton;
    engine::Ref<engine::Image> GetImage;
    engine::Ref<engine::Text> BtnText;
    engine::Ref<engine::Text> InfoText;
    engine::Ref<engine::Text> GemNum;
    engine::Ref<engine::Image> GemImage;
    engine::Ref<engine::Node> Content;
    std::string Condition;
    const FundData* Data = nullptr;
    /// How far the list is moved left past the rows already taken, shared by all rows.
    static inline float ConditionPosX = 0;

private:
    void OnCreate() override;
    void Bind();
    bool bound_ = false;
};

}  // namespace ladle
