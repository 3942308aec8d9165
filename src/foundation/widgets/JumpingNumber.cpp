/*
 * Counts a displayed integer towards a new value in fixed steps and slides the digit cells that
 * change. Change derives the step and starts Roll, which moves curNumber on and passes it to
 * SetNumber until it equals toNumber. Cells and twins are paired by index and trade slots after a
 * slide, so numbers_ holds what is on view. `from` is the last settled value: it moves on only
 * when a roll arrives, not during one.
 */
#include "foundation/widgets/JumpingNumber.h"

#include "engine/animation/Tween.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/services/Tools.h"

#include <algorithm>
#include <cmath>

namespace ladle {

namespace {

std::vector<engine::Ref<engine::Text>> CellsByName(const engine::Node& node, const std::string& names) {
    std::vector<engine::Ref<engine::Text>> cells;
    // A name that finds no Text is skipped, which moves the later cells one place down, so both
    // lists must resolve alike to stay paired.
    for (const std::string& name : Tools::StringSplitEx(names, ","))
        if (engine::Text* text = Tools::Find<engine::Text>(&node, name)) cells.emplace_back(text);
    return cells;
}

std::string Char(const std::string& digits, std::size_t i) {
    return i < digits.size() ? std::string(1, digits[i]) : std::string();
}

}  // namespace

void JumpingNumber::OnCreate() {
    // Cells handed over earlier through SetCells win over the names in the template.
    if (numbers_.empty()) numbers_ = CellsByName(GetNode(), numbersField_);
    if (unactiveNumbers_.empty()) unactiveNumbers_ = CellsByName(GetNode(), unactiveField_);
    if (numbers_.empty() || unactiveNumbers_.empty()) {
        engine::Log::Error("[JumpingNumberTextComponent] 还未设置Text组件!");
        inert_ = true;
        return;
    }
    numberSize = {17, 34};
}

void JumpingNumber::SetCells(std::vector<engine::Text*> cells, std::vector<engine::Text*> twins) {
    numbers_.assign(cells.begin(), cells.end());
    unactiveNumbers_.assign(twins.begin(), twins.end());
    // Worked out afresh, so valid cells revive a counter that OnCreate had left inert.
    inert_ = numbers_.empty() || unactiveNumbers_.empty();
}

std::string JumpingNumber::Reversed(int value) {
    // 120 becomes "021", so index i is the digit of cell i; a minus sign ends up last, after the
    // highest digit.
    std::string digits = std::to_string(value);
    std::reverse(digits.begin(), digits.end());
    return digits;
}

void JumpingNumber::Change(int target) {
    if (inert_) return;
    to = target;
    if (!isInit) {
        from = target;
        isInit = true;
        const std::string digits = Reversed(target);
        for (std::size_t i = 0; i < numbers_.size() && i < digits.size(); ++i)
            numbers_[i]->SetText(Char(digits, i));
        Centre();
        return;
    }
    int start = from;
    // The same target again during its own roll lets that roll go on instead of restarting it.
    if (isJumping && fromNumber == from && to == toNumber) return;
    const int change = to - from;
    const bool sameWay = (change > 0 && different > 0) || (change < 0 && different < 0);
    const bool carryOn = from == toNumber && sameWay;
    if (isJumping && carryOn) {
        start = fromNumber;
    } else {
        curNumber = fromNumber = from;
    }
    toNumber = to;
    different = static_cast<float>(to - start);
    // Thirty steps for the default times; rounding the ratio keeps float noise out of the count.
    const double steps = std::max(1.0, std::round(static_cast<double>(duration) / rollingDuration));
    // With 30 steps, 0 to 70 gives 2.33, rounded up to 3. A result of 0 would never arrive, hence
    // the minimum of one below.
    speed = static_cast<int>(std::ceil(different / steps));
    if (speed == 0) speed = different > 0 ? 1 : -1;
    SetNumber(curNumber, false);
    isJumping = true;
    // Two routines running at once would both advance curNumber.
    StopRoutine(roll_);
    roll_ = StartRoutine(Roll());
}

engine::Routine JumpingNumber::Roll() {
    while (true) {
        // The clamp makes the last step land exactly: 0 to 70 by 3 reaches 69, then 70 rather than
        // 72.
        curNumber = speed > 0 ? std::min(curNumber + speed, toNumber) : std::max(curNumber + speed, toNumber);
        SetNumber(curNumber, true);
        if (curNumber == toNumber) {
            isJumping = false;
            from = to;
            co_return;
        }
        co_await engine::Seconds{rollingDuration};
    }
}

void JumpingNumber::SetNumber(int value, bool animate) {
    if (inert_) return;
    const std::string digits = Reversed(value);
    if (!animate) {
        for (std::size_t i = 0; i < numbers_.size(); ++i)
            numbers_[i]->SetText(Char(digits, i));
        Centre();
        return;
    }
    // Slides of the previous step must end first, or they would go on moving cells that are placed
    // afresh below.
    for (engine::Ref<engine::Tween>& tween : tweens_)
        if (engine::Tween* t = tween.Get()) t->Kill(true);
    tweens_.clear();
    const float slide = numberSize.y;
    const std::size_t cells = std::min(numbers_.size(), unactiveNumbers_.size());
    for (std::size_t i = 0; i < cells; ++i) {
        engine::Text& twin = *unactiveNumbers_[i];
        engine::Text& cell = *numbers_[i];
        twin.SetText(Char(digits, i));
        engine::Node& twinNode = twin.GetNode();
        engine::Node& cellNode = cell.GetNode();
        const float x = twinNode.LocalPosition().x;
        // Counting up, the new digit comes from below; counting down, from above.
        twinNode.SetLocalPosition(engine::vec2(x, speed <= 0 ? slide : -slide));
        cellNode.SetLocalPosition(engine::vec2(x, 0));
        // From 129 to 130 the ones and tens slide, while the hundreds keep their cell and are not
        // swapped.
        if (twin.GetText() == cell.GetText()) continue;
        const float wait = delay * static_cast<float>(i);
        // Higher digits start later but finish together: cell 3 waits 0.024 s and moves for 0.026
        // s. The wait must stay below rollingDuration.
        const float length = rollingDuration - wait;
        tweens_.emplace_back(engine::Tw::LocalMoveY(cellNode, speed <= 0 ? -slide : slide, length).SetDelay(wait));
        tweens_.emplace_back(engine::Tw::LocalMoveY(twinNode, 0, length).SetDelay(wait));
        // The twin now shows the digit, so it becomes the cell, and the old cell is the twin of
        // the next step.
        std::swap(numbers_[i], unactiveNumbers_[i]);
    }
    Centre();
}

void JumpingNumber::Centre() {
    engine::Node& node = GetNode();
    const int count = node.ChildCount();
    int empty = -1;
    for (int k = 0; k < count && empty < 0; ++k) {
        const engine::Text* text = node.Child(k).Get<engine::Text>();
        if (text && text->GetText().empty()) empty = k;
    }
    const engine::vec3 at = node.LocalPosition();
    // If child 3 is the first empty one, child 1 gives the shift; with no empty text the row
    // returns to x 0.
    const float x = empty < 0 ? 0 : -node.Child(empty / 2).LocalPosition().x;
    node.SetLocalPosition(engine::vec3(x, at.y, 0));
}

void JumpingNumber::Fields(engine::FieldVisitor& f) {
    f("numbers", numbersField_);
    f("unactiveNumbers", unactiveField_);
    f("duration", duration);
    f("rollingDuration", rollingDuration);
    f("delay", delay);
}

}  // namespace ladle
