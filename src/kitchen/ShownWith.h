#pragma once
// A picture of the kitchen that depends on a machine: the waiting shelf that only makes sense beside its oven, or
// the furniture that fills the place of a machine the restaurant has not opened yet. It draws while the machine
// at `place` (a path from its parent) shows, or, with `absent`, while it does not; it checks every frame, as the
// level opens machines only once it starts.

#include "engine/scene/Component.h"

#include <string>

namespace ladle {

class ShownWith final : public engine::Component {
public:
    std::string place;
    bool absent = false;

    void Fields(engine::FieldVisitor& f) override {
        f("place", place);
        f("absent", absent);
    }

    /// Whether the picture draws now.
    bool Drawn() const;

private:
    void OnEnable() override { Apply(); }
    void OnFrame(float) override { Apply(); }
    void Apply();
};

}  // namespace ladle
