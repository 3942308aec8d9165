#pragma once
// The in-game log console of debug mode: the latest log lines over the game, shown and hidden by a small button.

#include "engine/scene/Component.h"

#include <deque>
#include <string>

namespace engine {

class Text;

/// On the console's panel node; its child "Lines" is the text that shows the log, its child "Toggle" the
/// button that shows and hides it.
class DebugConsole final : public Component {
public:
    void Fields(FieldVisitor& f) override { f("maxLines", maxLines_); }
    void OnFrame(float) override;
    const std::deque<std::string>& Lines() const { return lines_; }

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int maxLines_ = 14;
    int listener_ = 0;
    bool changed_ = false;
    std::deque<std::string> lines_;
    Ref<Text> text_;
    Ref<Node> body_;
};

/// Immediate buttons for debug mode: call Button each frame you want it shown; it answers true on the frame
/// after it was tapped. Buttons not asked for in a frame are hidden.
class DebugGui final : public Component {
public:
    /// A button at `rect` (window pixels, from the top-left corner, as immediate interfaces measure).
    static bool Button(const std::string& label, const Rect& rect);
    void OnFrame(float) override;

private:
    struct Entry {
        std::string label;
        Ref<Node> node;
        std::int64_t lastFrame = -1;
        bool clicked = false;
    };
    Entry& Find(const std::string& label);
    std::vector<Entry> entries_;
};

}  // namespace engine
