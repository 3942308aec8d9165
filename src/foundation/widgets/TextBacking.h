#pragma once
// A plate behind a text that moves on its own: an image drawn just before the text (its sibling) that follows
// the text's place, scale and opacity every frame, and is as wide as the words plus a margin (at most the text's
// box), so that a reason dropped over a busy kitchen reads on a calm ground.

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class TextBacking final : public engine::Component {
public:
    /// The sibling text to follow.
    std::string target;
    /// Room left and right of the words, and above and below them.
    float padX = 28;
    float padY = 14;

    void Fields(engine::FieldVisitor& f) override {
        f("target", target);
        f("padX", padX);
        f("padY", padY);
    }

    /// Matches the text now: called every frame, and by whoever moves the text at once.
    void Follow();

private:
    void OnEnable() override { Follow(); }
    void OnFrame(float) override { Follow(); }
};

}  // namespace ladle
