#pragma once
// The figure of a chef skill: made on the HUD's skill icon, flown to its target by whoever uses it, then played
// through its hit ("touch3"), hold ("touch4") and end ("touch5"). Timed buffs count down on it; it removes
// itself when the level's result panel shows.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <functional>
#include <string>

namespace engine {
class Particles;
class Rig;
}  // namespace engine

namespace ladle {

class BuffAnim final : public engine::Component {
public:
    /// Seconds of every buff flight, and how the figure swells and shrinks on the way.
    static constexpr float FlightTime = 1.0f;
    static constexpr float PulseStep = 0.03f;
    static constexpr float PulseTurn = 0.5f;

    /// Places the figure on the HUD's skill icon and hooks its animation chain for `skillIcon` ("Skill1" ...).
    void Init(const std::string& skillIcon);
    void PlayAnim(const std::string& anim, bool isLoop);
    /// Starts or stops the flight particles.
    void ManagerEffectState(bool isPlay);
    /// Arms the countdown; `Complete` runs when it has run out in unpaused play, then the end plays.
    void TimerTwinkleComplete(float totalTimer, std::function<void()> Complete);
    /// The end of a buff: "touch5" once.
    void OnCompleteAnim();
    /// The flight every buff makes: "touch2" looping with the particles on, 10 points of the curve through the
    /// world origin to `end` in 1 s, swelling then shrinking; `arrived` runs on arrival if the figure lives.
    void FlyTo(engine::vec3 end, std::function<void()> arrived);

    engine::Ref<engine::Rig> buffGraphic;
    std::string skillIcon;
    engine::Ref<engine::Particles> effFly;
    engine::Ref<engine::Particles> playEff;
    float totalTimer = 0;
    std::function<void()> Complete;

protected:
    void OnFrame(float dt) override;

private:
    void OnAnimComplete(const std::string& clip);
    engine::Routine Flight(engine::vec3 end, std::function<void()> arrived);
};

}  // namespace ladle
