#pragma once
// A number shown as a row of digit cells that roll like an odometer: the value counts in steps from the old
// one to the new one, and each digit that changes slides out while its twin slides in. The menu's coin and gem
// counters call Change with the new balance.
//
//     <Node name="Coins" script="JumpingNumber" numbers="N0,N1,N2,N3" unactiveNumbers="U0,U1,U2,U3">
//
// Cells are listed ones digit first; a twin sits at its cell's x. The children's order decides the centring.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

namespace engine {
class Text;
class Tween;
}  // namespace engine

namespace ladle {

class JumpingNumber final : public engine::Component {
public:
    /// Shows a new value: at once the first time, rolling afterwards.
    void Change(int to);
    /// Writes a value into the cells, sliding the digits that change when animate is set.
    void SetNumber(int value, bool animate);
    /// The cells, for code that builds the counter itself (ones digit first).
    void SetCells(std::vector<engine::Text*> cells, std::vector<engine::Text*> twins);

    std::vector<engine::Ref<engine::Text>>& UnactiveNumbers() { return unactiveNumbers_; }
    const std::vector<engine::Ref<engine::Text>>& Numbers() const { return numbers_; }
    float Different() const { return different; }
    int CurNumber() const { return curNumber; }
    int Speed() const { return speed; }
    bool IsJumping() const { return isJumping; }

    float duration = 1.5f;
    float rollingDuration = 0.05f;
    float delay = 0.008f;
    engine::vec2 numberSize{17, 34};

    void Fields(engine::FieldVisitor& f) override;

private:
    void OnCreate() override;
    engine::Routine Roll();
    void Centre();
    /// The decimal digits, ones first.
    static std::string Reversed(int value);

    std::string numbersField_;
    std::string unactiveField_;
    std::vector<engine::Ref<engine::Text>> numbers_;
    std::vector<engine::Ref<engine::Text>> unactiveNumbers_;
    std::vector<engine::Ref<engine::Tween>> tweens_;
    engine::RoutineHandle roll_;
    int speed = 0;
    int curNumber = 0, fromNumber = 0, toNumber = 0;
    bool isJumping = false;
    float different = 0;
    int from = 0, to = 0;
    bool isInit = false;
    bool inert_ = false;
};

}  // namespace ladle
