#pragma once
// The two salute cannons of a celebration (a restaurant unlocked, the holiday cleared) with the particles that
// they fire, and the short piece of music that plays over the scene's own.

#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {
class Particles;
class Rig;
}  // namespace engine

namespace ladle {

class Salutes final {
public:
    static constexpr const char* Music = "UnlockShop_Bgm";
    static constexpr const char* FireClip = "kaipao";
    static constexpr const char* Bang = "UnlockShop_Salute";

    /// Takes the cannons (either may be missing) and the particle systems under them.
    void Bind(engine::Rig* leftCannon, engine::Rig* rightCannon);
    /// Both cannons start afresh at rest, dressed in `skin` ("" their own).
    void Reset(const std::string& skin = {});
    /// Both cannons fire once.
    void Fire();
    /// Their particles burst with a bang.
    void Burst();
    /// The celebration's piece, after which the music from before it comes back.
    static void PlayMusic();

    engine::Ref<engine::Rig> left;
    engine::Ref<engine::Rig> right;
    std::vector<engine::Ref<engine::Particles>> effects;
};

}  // namespace ladle
