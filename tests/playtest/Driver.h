#pragma once
// Runs the real game without a window on a virtual clock, driven by a play script.

#include "app/Options.h"
#include "engine/core/App.h"
#include "tests/playtest/Script.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine {
class LayoutCheck;
class Node;
}  // namespace engine
namespace ladle {
class AndroidStandIn;
}

namespace playtest {
class FrameTimes;
class Invariants;
}  // namespace playtest

namespace playtest {

class Driver final {
public:
    Driver(ladle::Options options, std::filesystem::path dataDir);
    ~Driver();

    /// Runs the script; 0 when every command passed and no unexpected error was logged.
    int Run(const std::vector<Line>& script);
    /// Game seconds the script has run the game for.
    double PlayedSeconds() const { return frames_ * static_cast<double>(FrameSeconds); }
    /// The game being played, once the script has started it (else null).
    engine::App* GetApp() const { return app_.get(); }
    /// With PLAYTEST_FRAME_TIMES=FILE set, every frame is drawn as a window would draw it (without the
    /// triangles) and timed; this appends the script's slowest frames to FILE. Nothing otherwise.
    void WriteFrameTimes(const std::string& script) const;

private:
    static constexpr float FrameSeconds = 1.0f / 60;

    struct Failure {
        std::string message;
    };

    long frames_ = 0;

    void Execute(const Line& line);
    void Start();
    void Stop(bool runQuitHooks);
    void Step(int frames = 1);
    /// Runs frames until the condition holds or `limit` seconds pass; answers whether it held.
    bool RunUntil(const std::function<bool()>& condition, float limit);
    void CheckErrors();
    /// The invariants after a frame: a broken one fails the run, but for one that `expect-invariant` waits for.
    void CheckInvariants();
    /// Presses the back key for the coming frame.
    void PressBack();
    /// Breaks an invariant on purpose, for `expect-invariant` to see it caught (DriverBreaks.cpp).
    void Break(const std::string& invariant);
    /// Commands that may come before the game starts and do not start it.
    static bool BeforeStart(const std::string& command);
    [[noreturn]] void Fail(const std::string& message);

    // Finding and tapping nodes.
    std::vector<engine::Node*> Matches(const std::string& tail, bool activeOnly) const;
    engine::Node* FindNode(const std::string& tail) const;
    /// Why the node can not be tapped now ("" when it can), and the window point to tap.
    std::string TapObstacle(engine::Node& node, engine::vec2& point) const;
    /// Fails unless both show and `under` is drawn before `over`.
    void ExpectDrawnUnder(const std::string& under, const std::string& over);
    engine::Node& WaitTappable(const std::string& tail);
    engine::Node& WaitShown(const std::string& tail);
    void TapAt(engine::vec2 window);
    void Tap(const std::string& tail);
    void TapOutside(const std::string& tail);
    void Drag(const std::string& tail, float dx, float dy);
    void DragAt(engine::vec2 window, engine::vec2 windowDelta, float holdSeconds = 0);
    void ScrollTo(const std::string& tail);
    void Monkey(int taps);
    /// The monkey in bursts with restarts, kills, pauses and clock jumps between them (see soak in Driver.cpp).
    void Soak(int taps);
    /// After a burst: something takes a tap within `limit` seconds, or does after a press of back.
    void ExpectWayOn(float limit);
    /// The soak's end: lost orders are looked for again and every paid order must have been granted once.
    void SettleLedger();
    /// Hands a platform message to the game; a purchase message is weighed: what it completed and granted.
    void Deliver(const std::string& method, const std::string& text);
    /// A call of the platform layer went through the stand-in; a purchase that took a payment is counted.
    void CountCall(const std::string& method, const std::vector<std::string>& args, std::size_t unconsumedBefore);
    /// Something on screen takes a tap now: a live button or other tap handler that nothing covers.
    bool SomethingTappable() const;
    /// How the automatic player plays: its taps a second at most, the seconds from the look that chose a tap to the
    /// finger landing, and the share of taps that land on some other place of the kitchen (a player who taps wrong
    /// also throws away what that spoilt).
    struct Pace {
        float taps = 2.5f;
        float reaction = 0.4f;
        float wrong = 0;
    };
    /// Plays by taps until the level ends, forSeconds have passed or `done` answers true.
    void AutoPlay(const Pace& pace, float forSeconds, const std::function<bool()>& done = {});
    /// Taps on through the game as a player does until every restaurant is played through (see play-on).
    void PlayOn(float limit);
    /// One step of a player outside the kitchen: a tap on a node, or on a window point when there is no node, or
    /// a drag of the node by (dragX, dragY) canvas pixels, y up (a list scrolled, the map moved); why, for the log.
    struct PlayerTap {
        engine::Node* node = nullptr;
        std::string why;
        engine::vec2 point{};
        float dragX = 0;
        float dragY = 0;
    };
    /// What a player taps next outside the kitchen's own play, or none while there is nothing to tap yet.
    std::optional<PlayerTap> NextPlayerTap();
    /// The first shown node at `tail` that takes a tap now (a button that is interactable, nothing over it).
    engine::Node* Tappable(const std::string& tail) const;
    void EnterLevel(int restaurant, int level, int order, const std::vector<int>& boosters);
    /// Plays `count` levels one after another, each entered through the loading scene and left to the menu by its
    /// result's own button; fails when the live nodes or the memory after them have grown past those after the
    /// first 20 by more than `margin` (a fraction).
    void LevelRun(int count, float margin);
    void EnterEventLevel(int restaurant, int level, const std::vector<int>& skills);
    void EnterHolidayLevel(int checkpoint, const std::vector<int>& boosters);
    void EventExperience(int exp);
    void WinEventLevel();
    void PrintTree() const;
    /// A figure of the kitchen's state by name (DriverState.cpp); none where the scene has no such thing.
    std::optional<double> StateValue(const std::string& name);
    double State(const std::string& name);
    bool Compare(double value, const std::string& op, double target);
    /// Fails unless the state `name` is steady, rises or falls over `seconds` of play.
    void Trend(const std::string& name, const std::string& trend, float seconds);
    /// Measures the screen's layout (see DriverLayout.cpp): after the shot `shot` was saved, or, with no shot, as
    /// the screen is now.
    void CheckLayout(const std::string& shot);
    /// The kitchen's own layout rules: faces, order bubbles and the HUD.
    void KitchenRules(engine::LayoutCheck& check) const;
    std::string TextOf(const engine::Node& node) const;
    ladle::AndroidStandIn& StandIn();
    /// Puts a counting layer around the Android stand-in, so that every paid order and every grant is seen.
    void WrapStandIn();
    void Platform(const std::vector<std::string>& words);

    ladle::Options options_;
    std::filesystem::path dataDir_;
    std::uint64_t fileLimit_ = ~std::uint64_t{0};  // the file-size limit that disk-full off brings back
    std::unique_ptr<engine::App> app_;
    engine::CivilTime clock_;
    bool started_ = false;
    std::vector<std::pair<std::string, std::string>> pendingSaved_, pendingPlain_;
    std::vector<std::string> expectedErrors_;
    std::vector<std::string> acceptedErrors_;
    std::map<std::string, int> expectedSeen_;
    std::vector<std::string> newErrors_;
    const Line* current_ = nullptr;
    std::uint64_t monkeySeed_ = 1;
    std::uint64_t wrongTaps_ = 0;  // the draws of the automatic player's wrong taps, seeded by --seed

    /// The purchases of a run, across restarts: orders the stand-in took payment for and those the game granted,
    /// by product id.
    struct Ledger {
        std::map<std::string, int> paid;
        std::map<std::string, int> granted;
        std::map<std::string, int> reported;  // payment reports delivered to the game
        int replies = 0;                      // purchase replies delivered
    };
    Ledger ledger_;
    friend class LedgerPlatform;
    std::unique_ptr<FrameTimes> times_;  // with PLAYTEST_FRAME_TIMES
    std::unique_ptr<Invariants> invariants_;
    std::string expectedInvariant_;  // what `expect-invariant` waits for
    bool expectedInvariantSeen_ = false;
    std::set<std::string> mutedInvariants_;  // broken on purpose and seen: not checked again in the run
};

}  // namespace playtest
