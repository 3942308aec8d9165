// The test driver: runs the real game headless on a virtual clock and plays a script against it.
//
// A script may start with "# options: ..." giving the game's options it needs (such as --platform android); the
// driver's main reads them before the command line's. Commands:
//   (a PATH ending in [N] names the N-th shown object of that path, in tree order, where several share it)
//   tap PATH | doubletap PATH | drag PATH DX DY | click X Y | type TEXT | erase | back
//                                (erase empties the field being typed into, as backspace held down would)
//   scroll-to PATH               drags the scroll view that holds PATH, as a player does, until PATH lies whole in its
//                                window (no drag when it does already): a narrower screen shows less of a list or
//                                map at once
//   wait SECONDS | until PATH [LIMIT] | until scene NAME [LIMIT] | until gone PATH [LIMIT]
//   tap-outside PATH             taps the screen beside PATH (the middle of the widest strip left, right, above or
//                                below it), as a player taps the dim around a window to close it
//   tap-if PATH [LIMIT]          taps PATH if it can be tapped within LIMIT seconds (default 3), else goes on, as a
//                                player taps a button that shows only sometimes (a level-up, a reward to claim)
//   expect PATH TEXT | expect-saved KEY VALUE | print-saved KEY | expect-error TEXT
//                                (PLAYTEST_SKIP_TEXTS=1 skips expect and expect-sprite: a script written for one
//                                language run in the other)
//   accept-errors TEXT           errors holding TEXT may come, or not (a fault whose damage the game may not see);
//                                it and expect-error may come before the game starts, for the errors of its start
//   After every frame the driver checks the game's invariants (Invariants.h: the kitchen's seats, bubbles and
//   counts, the goods, the level clock, the panels' dim, order and back key, the save against the store); a broken
//   one fails the run with its name, the scene, the nodes and the frame.
//   break INVARIANT              breaks that invariant on purpose (DriverBreaks.cpp lists how)
//   expect-invariant INVARIANT [LIMIT]   the invariant breaks within LIMIT seconds (default 3); it is not checked
//                                again in the run
//   print PATH                   prints "PATH shown|hidden|absent TEXT": whether the object shows, and its text
//   expect-sprite PATH SPRITE      the image at PATH shows SPRITE ("sheet/Cell"), such as a dish's done look
//   expect-drawn PATH yes|no      whether PATH is drawn: shown, and its picture (if it has one) switched on, as the
//                                furniture of a machine's place is drawn only while the machine is not there
//   set-saved KEY VALUE | set-plain KEY VALUE (before the game starts)
//   corrupt KEY TEXT             stores TEXT as it stands (not encrypted) under KEY, as damage on the disk would
//   disk-full on|off             every file of the process stops growing, as on a full disk, or grows again
//   away SECONDS | restart [SECONDS] | kill [SECONDS] | shot FILE | tree | monkey TAPS
//                                (every shot is measured by the layout check: see DriverLayout.cpp)
//   soak TAPS                    the monkey in bursts of 20 to 200 taps, seeded by --seed; after each burst
//                                something must take a tap within 10 s (or after a press of back), and then at
//                                random the clock jumps forward (minutes to 3 days) or back (up to 2 days), the game
//                                is paused, restarted or killed (and opened up to a day earlier or 2 days later),
//                                or, on Android, the next purchase is set to end cancelled, late, lost or paid.
//                                On Android every purchase message is weighed: a reply or history answer grants
//                                goods exactly when it completes an order the stand-in was paid for, and the
//                                product's own goods; at the end a restart looks for lost orders and every paid
//                                order must have been granted once. PLAYTEST_SOAK_TAPS=N replaces TAPS (the long
//                                run: tests/soak/soak.sh)
//   expect-tappable [LIMIT]      something on screen takes a tap within LIMIT seconds (default 3): a button
//                                that is interactable, or another tap handler, that nothing covers
//   expect-covered PATH [BY]     PATH shows on screen but a tap on it lands on something else (on BY, a path
//                                ending, when given), as a button under a dimmed pop-up does
//   expect-drawn-under PATH OVER both show, and PATH is drawn before OVER: under it, as a kitchen figure lies
//                                under a panel and its dim
//   autoplay [TAPS_PER_SECOND [SECONDS]]   plays the level on screen to its result by taps alone (2.5 a second,
//                                each tap 0.4 s after the look that chose it), following a tutorial's hand; with
//                                SECONDS it stops after that much play, wherever the level is
//   autoplay until PATH [LIMIT]  plays as autoplay does until PATH shows, failing after LIMIT seconds of play
//   autoplay-new [REACTION [WRONG]]   plays the level as a new player does: at most a tap a second, each
//                                REACTION seconds (default 1) after the look that chose it, a share WRONG (default
//                                0.1) of them landing on another station, machine or plate (drawn by --seed), and a
//                                dish that nobody waiting can take thrown away once it blocks the last place of its
//                                station
//   play-on [LIMIT]              plays on through the restaurants as a player does, from wherever the game is,
//                                until every order of every restaurant is won and every gift box opened; fails
//                                after LIMIT seconds of play (default 24 hours) or when nothing takes a tap for 30 s.
//                                Each step is one look and one tap on the screen, 0.6 s after the look and 0.5 s
//                                before the next: levels are played as autoplay plays them; a tutorial's hand is
//                                followed; a won level's continue is tapped; a lost one's second chance declined
//                                and the level played again; rewards are claimed, news and offers closed (nothing
//                                is bought, no video watched); in a restaurant's panel every upgrade its coins buy
//                                is bought in the machine and dish tabs, a full gift box opened, the way on to the
//                                next box or restaurant taken, else Play tapped; on the map the first restaurant
//                                with something left is opened
//   level RESTAURANT LEVEL ORDER [BOOSTER...]   enters that order of a restaurant's level through the loading
//                                scene with those boosters chosen (11 to 14), as the map's level panel does
//   level-run COUNT [MARGIN]     plays COUNT levels in one run: the first three levels of every restaurant, each
//                                order, in turn, each entered as `level` enters it, played as autoplay plays it
//                                (a lost one's second chance declined) and left to the menu by its result's
//                                button; the live nodes, tweens, routines, rigs, particles, text rasters and the
//                                memory in use, measured in the menu after the 20th level and after the last, are
//                                printed, and it fails when the last exceed the first by more than MARGIN (a
//                                fraction, default 0.05; the memory may also grow by 8 MB)
//   event-level RESTAURANT LEVEL [SKILL...]   enters that level of an event restaurant's run (101 to 105) with
//                                those run skills, through the loading scene, as the event panel's challenge does
//   holiday-level CHECKPOINT [BOOSTER...]   enters that checkpoint (1 to 25) of the running holiday through the
//                                loading scene with the house chef and those boosters chosen, as the holiday's level
//                                info starts it; fails when no holiday runs (see --now and the holiday's condition)
//   event-exp N                  the event player gains N experience at once, as that many served customers give
//   event-win                    the event level's target is met and the level settles, as its end check does
//   grant REWARD                 grants a reward text (id,count;...) at once and flies its icons, as a claim does
// The Android stand-in (--platform android):
//   platform video finished|unfinished       how the next rewarded video ends (then: finished)
//   platform video none|ready                whether a rewarded video is ready to show (at first: ready)
//   platform purchase paid|cancelled|late|lost   how the next purchase ends (then: paid); late answers after 5 s,
//                                            lost never answers, so that the order is found by the history query
//   platform buy PRODUCT                     buys as a store panel does: the reply's callback grants the product's
//                                            reward when it is a paid in-app reply of that product
//   platform watch                           asks for a rewarded video, as a video offer does
//   platform giftcode late                   the replies to the next gift code come 5 s late
//   expect-call METHOD                       the game has called the platform layer's static METHOD in this run
// The kitchen's state (NAME: customers, shared-seats (customers at or walking to a seat another holds),
// patience-min (seconds, of those waiting), green-held (waiting at or under the impatient mark with a green bar
// and a thumbs-up), doubled-dishes (unserved dishes that pay twice), combo, combo-timer (the bar's fill), earned
// (coins of the level), automatic (1 while the automatic service is on)):
//   print-state NAME | expect-state NAME OP VALUE | until-state NAME OP VALUE [LIMIT]   (OP: = < > <= >=)
//   expect-trend NAME steady|rises|falls SECONDS   plays SECONDS with no tap and compares the state before and after
//   hold-state NAME OP VALUE SECONDS   plays SECONDS with no tap; fails at the first frame where the state breaks it
// Levels:
//   expect-offer ID                          the level's (or event level's) continue offer was last opened for ID (a
//                                            failure process, or a booster it sells); 0 before it opens
#include "tests/playtest/Driver.h"
#include "foundation/progress/SaveCheck.h"

#include "app/Game.h"
#include "engine/core/Guard.h"
#include "engine/io/PrefStore.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Pointer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/startup/GameManager.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/tutorial/GuideItem.h"
#include "foundation/tutorial/GuideManager.h"
#include "foundation/widgets/ClauseLines.h"
#include "level_screens/BuyPropPanel.h"
#include "level_screens/GameLosePanel.h"
#include "menu/RewardAnimPanel.h"
#include "platform_bridge/AndroidStandIn.h"
#include "platform_bridge/NimSDK.h"
#include "tests/playtest/AutoPlayer.h"
#include "tests/playtest/FrameTimes.h"
#include "tests/playtest/Invariants.h"

#include <fmt/format.h>
#include <sys/resource.h>
#include <glm/geometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <random>

namespace playtest {

namespace {

constexpr float TapWaitSeconds = 3;  // how long a tap waits for its node to become tappable
constexpr float UntilSeconds = 20;   // the default limit of the until commands

float ToFloat(const std::string& word, bool& ok) {
    char* end = nullptr;
    const float v = std::strtof(word.c_str(), &end);
    ok = end != word.c_str() && *end == '\0';
    return v;
}

// A node's rectangle in window pixels, from the top-left.
engine::Rect WindowRect(const engine::Screen& screen, const engine::Node& node) {
    const engine::Rect world = node.WorldRect();
    const engine::vec2 a = screen.WorldToWindow(world.Min()), b = screen.WorldToWindow(world.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

void Walk(engine::Node& node, const std::function<void(engine::Node&)>& fn) {
    fn(node);
    for (auto& child : node.Children())
        Walk(*child, fn);
}

}  // namespace

Driver::Driver(ladle::Options options, std::filesystem::path dataDir)
    : options_(std::move(options)), dataDir_(std::move(dataDir)) {
    clock_ = options_.app.now ? *options_.app.now : engine::CivilTime::FromFields(2027, 1, 4, 10, 0, 0);
    monkeySeed_ = options_.app.seed;
    if (const char* file = std::getenv("PLAYTEST_FRAME_TIMES"); file && *file) {
        const char* over = std::getenv("PLAYTEST_PRINT_FRAMES_OVER_MS");
        const char* draw = std::getenv("PLAYTEST_DRAW_FRAMES");
        const char* asSdl = std::getenv("PLAYTEST_DRAW_AS_SDL");
        times_ = std::make_unique<FrameTimes>(file, over ? std::atof(over) : 0.0, draw && *draw == '1',
                                              asSdl && *asSdl == '1');
    }
}

Driver::~Driver() {
    if (app_) Stop(true);
}

bool Driver::BeforeStart(const std::string& command) {
    return command == "set-saved" || command == "set-plain" || command == "expect-error" || command == "accept-errors";
}

void Driver::Fail(const std::string& message) {
    throw Failure{message};
}

int Driver::Run(const std::vector<Line>& script) {
    try {
        for (const Line& line : script) {
            current_ = &line;
            if (!started_ && !BeforeStart(line.words[0])) Start();
            Execute(line);
            CheckErrors();
        }
        current_ = nullptr;
        if (!started_) Start();
        Step();
        CheckErrors();
        for (const std::string& expected : expectedErrors_)
            if (expectedSeen_[expected] == 0) Fail("the expected error \"" + expected + "\" never came");
    } catch (const Failure& f) {
        std::fprintf(stderr, "%s: %s\n", current_ ? current_->Where().c_str() : "end of script", f.message.c_str());
        return 1;
    }
    return 0;
}

void Driver::WriteFrameTimes(const std::string& script) const {
    if (times_) times_->Write(script);
}

// --- the game's life

void Driver::Start() {
    engine::AppConfig config = options_.app;
    config.headless = true;
    config.dataDir = dataDir_;
    config.now = clock_;
    // Another copy of the assets, such as those of an earlier commit for a layout report to compare with.
    const char* assets = std::getenv("PLAYTEST_ASSETS");
    config.assetsDir = assets && *assets ? assets : LADLE_SOURCE_ASSETS;
    config.generatedAssetsDir = LADLE_BUILD_ASSETS;
    config.settingsFile = options_.settingsFile;
    config.readSheetsAhead = true;  // as the game does
    config.prepareTemplatesAhead = true;
    app_ = std::make_unique<engine::App>(config);
    app_->Log().SetEcho(std::getenv("PLAYTEST_VERBOSE") != nullptr);
    app_->Log().AddListener([this](engine::LogLevel level, const std::string& text) {
        if (level != engine::LogLevel::Error) return;
        for (const std::string& accepted : acceptedErrors_)
            if (text.find(accepted) != std::string::npos) return;
        for (const std::string& expected : expectedErrors_) {
            if (text.find(expected) != std::string::npos) {
                ++expectedSeen_[expected];
                return;
            }
        }
        newErrors_.push_back(text);
    });
    app_->SetStoreCheck(std::make_shared<ladle::SaveCheck>());
    if (!app_->OpenStore()) Fail("the store did not open: " + app_->StoreError());
    ladle::SetUpGame(*app_, options_);
    if (options_.platform == ladle::PlatformChoice::Android) WrapStandIn();
    for (auto& [key, value] : pendingSaved_)
        ladle::WriteSaved(*app_, key, value);
    for (auto& [key, value] : pendingPlain_)
        ladle::WritePlain(*app_, key, value);
    pendingSaved_.clear();
    pendingPlain_.clear();
    app_->Scenes().Load(ladle::TitleScene);
    invariants_ = std::make_unique<Invariants>(*app_);
    for (const std::string& muted : mutedInvariants_)
        invariants_->Mute(muted);
    started_ = true;
    if (times_) times_->Started();
    Step();
}

void Driver::Stop(bool runQuitHooks) {
    if (!app_) return;
    clock_ = app_->DeviceNow();
    if (runQuitHooks) {
        app_->RunQuitHooks();
    } else {
        app_->MarkKilled();
    }
    invariants_.reset();
    app_.reset();
    started_ = false;
}

void Driver::Step(int frames) {
    for (int i = 0; i < frames; ++i) {
        if (times_)
            times_->Frame(*app_, FrameSeconds, current_ ? current_->Where() : "end");
        else
            app_->Frame(FrameSeconds);
        ++frames_;
        CheckErrors();
        CheckInvariants();
    }
}

void Driver::CheckInvariants() {
    if (!invariants_) return;
    for (const Broken& broken : invariants_->AfterFrame(frames_)) {
        const std::string scene = app_->Scenes().Current().Name();
        if (broken.invariant == expectedInvariant_) {
            expectedInvariantSeen_ = true;
            continue;
        }
        Fail(fmt::format("invariant broken: {}: {} | scene {} | {} | frame {}", broken.invariant, broken.what, scene,
                         broken.paths, frames_));
    }
}

void Driver::PressBack() {
    app_->Events().InjectBack();
    if (invariants_) invariants_->BackPressed();
}

void Driver::CheckErrors() {
    if (newErrors_.empty()) return;
    const std::string first = newErrors_.front();
    newErrors_.clear();
    Fail("unexpected error: " + first);
}

bool Driver::RunUntil(const std::function<bool()>& condition, float limit) {
    const int frames = static_cast<int>(limit / FrameSeconds);
    for (int i = 0; i <= frames; ++i) {
        if (condition()) return true;
        Step();
    }
    return condition();
}

// --- finding nodes

std::vector<engine::Node*> Driver::Matches(const std::string& tail, bool activeOnly) const {
    std::vector<engine::Node*> out;
    for (engine::Scene* scene : app_->Scenes().LiveScenes()) {
        for (auto& root : scene->Roots()) {
            Walk(*root, [&](engine::Node& n) {
                if (activeOnly && !n.ActiveInHierarchy()) return;
                const std::string path = n.Path();
                if (path == tail ||
                    (path.size() > tail.size() && path.ends_with(tail) && path[path.size() - tail.size() - 1] == '/'))
                    out.push_back(&n);
            });
        }
    }
    return out;
}

void Driver::ExpectDrawnUnder(const std::string& under, const std::string& over) {
    const engine::Node* low = FindNode(under);
    const engine::Node* high = FindNode(over);
    if (!low || !low->ActiveInHierarchy()) Fail(under + " does not show");
    if (!high || !high->ActiveInHierarchy()) Fail(over + " does not show");
    // The scenes are drawn as they are walked here: a node before another, and not above it, is drawn under it.
    int rank = 0, lowRank = -1, highRank = -1;
    for (engine::Scene* scene : app_->Scenes().LiveScenes())
        for (auto& root : scene->Roots())
            Walk(*root, [&](engine::Node& n) {
                if (&n == low) lowRank = rank;
                if (&n == high) highRank = rank;
                ++rank;
            });
    if (lowRank > highRank) Fail(low->Path() + " is drawn over " + high->Path());
}

engine::Node* Driver::FindNode(const std::string& tail) const {
    // "PATH[N]": the N-th shown object at PATH in tree order, where several share it (pooled rows of a list).
    if (const std::size_t open = tail.rfind('['); open != std::string::npos && tail.ends_with(']')) {
        bool ok = false;
        const float n = ToFloat(tail.substr(open + 1, tail.size() - open - 2), ok);
        if (ok && n >= 1) {
            auto shown = Matches(tail.substr(0, open), true);
            const auto index = static_cast<std::size_t>(n) - 1;
            return index < shown.size() ? shown[index] : nullptr;
        }
    }
    auto all = Matches(tail, false);
    if (all.size() <= 1) return all.empty() ? nullptr : all.front();
    auto active = Matches(tail, true);
    if (active.size() == 1) return active.front();
    if (active.empty()) return all.front();
    std::string list;
    for (auto* n : active) {
        list += ' ';
        list += n->Path();
    }
    std::string message = "\"";
    message += tail;
    message += "\" is ambiguous:";
    message += list;
    throw Failure{message};
}

std::string Driver::TapObstacle(engine::Node& node, engine::vec2& point) const {
    if (!node.ActiveInHierarchy()) return node.Path() + " is hidden";
    const engine::Screen& screen = app_->GetScreen();
    const engine::Rect world = node.WorldRect();
    point = screen.WorldToWindow(world.Center());
    const engine::Rect view = screen.Viewport();
    if (!view.Contains(point)) {
        // A node partly off screen (a button across the screen's edge) is tapped on the middle of what shows.
        const engine::Rect shown = WindowRect(screen, node).Intersect(view);
        if (shown.w <= 0 || shown.h <= 0) return node.Path() + " is off screen";
        point = shown.Center();
    }
    auto hits = app_->Events().RaycastAll(point);
    if (hits.empty()) return node.Path() + " takes no taps";
    engine::Node* top = hits.front();
    if (top == &node || top->IsChildOf(node)) return "";
    // A tap on a label lands on the button around it.
    for (engine::Node* n = top; n; n = n->Parent()) {
        for (auto& c : n->Components()) {
            auto* handler = dynamic_cast<engine::PointerHandler*>(c.get());
            if (handler && handler->TakesClicks())
                return n == &node || n->IsChildOf(node) || node.IsChildOf(*n)
                           ? ""
                           : node.Path() + " is covered by " + top->Path();
        }
    }
    return node.Path() + " is covered by " + top->Path();
}

engine::Node& Driver::WaitTappable(const std::string& tail) {
    std::string obstacle = "\"" + tail + "\" does not exist";
    engine::Node* found = nullptr;
    RunUntil(
        [&] {
            found = FindNode(tail);
            if (!found) return false;
            engine::vec2 p;
            obstacle = TapObstacle(*found, p);
            return obstacle.empty();
        },
        TapWaitSeconds);
    if (!obstacle.empty()) Fail("can not tap: " + obstacle);
    return *found;
}

void Driver::TapAt(engine::vec2 window) {
    if (invariants_) invariants_->Tapped();
    app_->Events().InjectPointerDown(window);
    Step();
    app_->Events().InjectPointerUp(window);
    Step();
}

void Driver::Tap(const std::string& tail) {
    engine::Node& node = WaitTappable(tail);
    engine::vec2 p;
    TapObstacle(node, p);
    TapAt(p);
}

engine::Node& Driver::WaitShown(const std::string& tail) {
    engine::Node* node = nullptr;
    RunUntil([&] { return (node = FindNode(tail)) && node->ActiveInHierarchy(); }, TapWaitSeconds);
    if (!node || !node->ActiveInHierarchy()) Fail(tail + " does not show");
    return *node;
}

void Driver::TapOutside(const std::string& tail) {
    engine::Node& node = WaitShown(tail);
    // The middle of the widest strip of the screen beside the node: left, right, above or below it.
    const engine::Rect view = app_->GetScreen().Viewport();
    const engine::Rect r = WindowRect(app_->GetScreen(), node).Intersect(view);
    const float left = r.x - view.x, right = view.x + view.w - (r.x + r.w);
    const float above = r.y - view.y, below = view.y + view.h - (r.y + r.h);
    const engine::vec2 mid = view.Center();
    struct Strip {
        float area;
        engine::vec2 middle;
    };
    const Strip strips[] = {{left * view.h, {view.x + left / 2, mid.y}},
                            {right * view.h, {view.x + view.w - right / 2, mid.y}},
                            {above * view.w, {mid.x, view.y + above / 2}},
                            {below * view.w, {mid.x, view.y + view.h - below / 2}}};
    const Strip& widest =
        *std::max_element(std::begin(strips), std::end(strips), [](auto& a, auto& b) { return a.area < b.area; });
    if (widest.area <= 0) Fail(tail + " covers the screen");
    TapAt(widest.middle);
}

void Driver::Drag(const std::string& tail, float dx, float dy) {
    engine::Node& node = WaitTappable(tail);
    engine::vec2 p;
    TapObstacle(node, p);
    const float scale = app_->GetScreen().Scale();
    DragAt(p, {dx * scale, -dy * scale});  // canvas pixels, y up
}

void Driver::ScrollTo(const std::string& tail) {
    engine::Node& node = WaitShown(tail);
    engine::ScrollView* view = nullptr;
    for (engine::Node* n = node.Parent(); n && !view; n = n->Parent())
        view = n->Get<engine::ScrollView>();
    if (!view || !view->Content() || !view->Content()->Parent()) Fail(tail + " is in no scroll view");
    const engine::Node& port = *view->Content()->Parent();
    const engine::Screen& screen = app_->GetScreen();
    constexpr float Margin = 4;  // window pixels between the node and the window's edge
    constexpr int Drags = 8;
    for (int i = 0; i < Drags; ++i) {
        const engine::Rect window = WindowRect(screen, port).Intersect(screen.Viewport());
        const engine::Rect r = WindowRect(screen, node);
        // A node not whole in the window is moved towards its middle, along each axis the view scrolls, by a drag
        // at most two thirds of the window long (the content's end may stop it short).
        auto along = [&](float low, float size, float from, float length) {
            if (low >= from + Margin && low + size <= from + length - Margin) return 0.0f;
            return std::clamp(from + length / 2 - (low + size / 2), -length * 2 / 3, length * 2 / 3);
        };
        const engine::vec2 delta{view->Horizontal() ? along(r.x, r.w, window.x, window.w) : 0,
                                 view->Vertical() ? along(r.y, r.h, window.y, window.h) : 0};
        if (delta.x == 0 && delta.y == 0) return;
        // The finger goes down on something of the view's content that shows, and stays in the window.
        std::optional<engine::vec2> grip;
        Walk(*view->Content(), [&](engine::Node& n) {
            if (grip || !n.ActiveInHierarchy()) return;
            const engine::vec2 c = WindowRect(screen, n).Center();
            if (!window.Contains(c) || !window.Contains(c + delta)) return;
            const auto hits = app_->Events().RaycastAll(c);
            if (!hits.empty() && hits.front()->IsChildOf(view->GetNode())) grip = c;
        });
        if (!grip) Fail("nothing of " + view->GetNode().Path() + " can be dragged");
        // Held at the end of the drag until the content no longer follows the finger's speed, so that it does not
        // glide on; it may still spring back from an end before the next look.
        DragAt(*grip, delta, 1);
        RunUntil([&] { return glm::length(view->Velocity()) < engine::ScrollView::StopSpeed; }, UntilSeconds);
    }
    Fail("can not scroll " + node.Path() + " into its window");
}

void Driver::DragAt(engine::vec2 p, engine::vec2 delta, float holdSeconds) {
    constexpr int Steps = 12;
    if (invariants_) invariants_->Tapped();
    app_->Events().InjectPointerDown(p);
    Step();
    for (int i = 1; i <= Steps; ++i) {
        app_->Events().InjectPointerMove(p + delta * (static_cast<float>(i) / Steps));
        Step();
    }
    Step(static_cast<int>(holdSeconds / FrameSeconds));
    app_->Events().InjectPointerUp(p + delta);
    Step();
}

std::string Driver::TextOf(const engine::Node& node) const {
    if (auto* text = node.Get<engine::Text>()) return text->GetText();
    if (auto* text = node.GetInChildren<engine::Text>(true)) return text->GetText();
    return "";
}

void Driver::PrintTree() const {
    for (engine::Scene* scene : app_->Scenes().LiveScenes()) {
        for (auto& root : scene->Roots()) {
            Walk(*root, [&](engine::Node& n) {
                if (!n.ActiveInHierarchy()) return;
                engine::vec2 p;
                const bool tappable = TapObstacle(n, p).empty();
                const engine::Rect r = WindowRect(app_->GetScreen(), n);
                std::printf("%s [%.0f,%.0f %.0fx%.0f]%s %s\n", n.Path().c_str(), r.x, r.y, r.w, r.h,
                            tappable ? " tap" : "", TextOf(n).c_str());
            });
        }
    }
}

void Driver::Monkey(int taps) {
    std::mt19937_64 random(monkeySeed_++);
    for (int i = 0; i < taps; ++i) {
        const int roll = static_cast<int>(random() % 100);
        if (roll < 5) {
            PressBack();
            Step();
            continue;
        }
        if (roll < 12) {
            Step(static_cast<int>(random() % 90));
            continue;
        }
        if (roll < 14) {
            app_->SetPaused(true);
            Step();
            app_->SetPaused(false);
            Step();
            continue;
        }
        if (roll < 34) {
            // Anywhere on the screen: a dim that takes any tap, a kitchen object, or nothing at all.
            const engine::Rect view = app_->GetScreen().Viewport();
            const float x = view.x + static_cast<float>(random() % 1000) / 1000 * view.w;
            const float y = view.y + static_cast<float>(random() % 1000) / 1000 * view.h;
            TapAt({x, y});
            continue;
        }
        std::vector<engine::vec2> targets;
        for (engine::Scene* scene : app_->Scenes().LiveScenes()) {
            for (auto& root : scene->Roots()) {
                Walk(*root, [&](engine::Node& n) {
                    if (!n.ActiveInHierarchy()) return;
                    for (auto& c : n.Components()) {
                        auto* h = dynamic_cast<engine::PointerHandler*>(c.get());
                        engine::vec2 p;
                        if (h && h->TakesClicks() && TapObstacle(n, p).empty()) targets.push_back(p);
                    }
                });
            }
        }
        if (targets.empty()) {
            Step(30);
            continue;
        }
        const engine::vec2 target = targets[random() % targets.size()];
        if (std::getenv("PLAYTEST_VERBOSE")) {
            auto hits = app_->Events().RaycastAll(target);
            std::fprintf(stderr, "monkey: tap %s at frame %ld\n",
                         hits.empty() ? "nothing" : hits.front()->Path().c_str(), frames_);
        }
        TapAt(target);
    }
}

bool Driver::SomethingTappable() const {
    // A tutorial step that ends with a tap anywhere takes any tap.
    if (const engine::Node* guide = ladle::GuideManager::Instance().GuideItemObj())
        if (const auto* item = guide->Get<ladle::GuideItem>();
            item && guide->ActiveInHierarchy() && item->TakesAnyTap())
            return true;
    bool found = false;
    for (engine::Scene* scene : app_->Scenes().LiveScenes()) {
        for (auto& root : scene->Roots()) {
            Walk(*root, [&](engine::Node& n) {
                if (found || !n.ActiveInHierarchy()) return;
                for (auto& c : n.Components()) {
                    auto* h = dynamic_cast<engine::PointerHandler*>(c.get());
                    if (!h || !h->TakesClicks()) continue;
                    if (auto* button = dynamic_cast<engine::Button*>(h); button && !button->IsInteractable()) continue;
                    engine::vec2 p;
                    if (TapObstacle(n, p).empty()) found = true;
                }
            });
        }
    }
    return found;
}

// --- the Android stand-in

void Driver::Platform(const std::vector<std::string>& w) {
    using Outcome = ladle::AndroidStandIn::PurchaseOutcome;
    static const std::map<std::string, Outcome> outcomes = {
        {"paid", Outcome::Paid}, {"cancelled", Outcome::Cancelled}, {"late", Outcome::Late}, {"lost", Outcome::Lost}};
    const std::string what = w[1];
    const std::string arg = w.size() > 2 ? w[2] : std::string();
    if (what == "video" && (arg == "finished" || arg == "unfinished")) {
        StandIn().SetNextVideoFinished(arg == "finished");
    } else if (what == "video" && (arg == "none" || arg == "ready")) {
        StandIn().SetVideoReady(arg == "ready");
    } else if (what == "purchase" && outcomes.contains(arg)) {
        StandIn().SetNextPurchase(outcomes.at(arg));
    } else if (what == "buy" && !arg.empty()) {
        StandIn();
        ladle::NimSDK::Instance().Purchase(ladle::PURCHASETYPE::PURCHASETYPE_INAPP, arg, [arg] {
            ladle::NimSDK& sdk = ladle::NimSDK::Instance();
            if (sdk.result != 0 || sdk.type != ladle::NimSDK::INAPP || sdk.sku != arg) return;
            if (const ladle::InAppPurchase* product = ladle::GameData::Instance().GetInAppPurchaseDataBySku(arg))
                ladle::GameManager::Instance().PruchaseCompleteReward(product->gem_Base, product->voucher, false);
        });
        Step();
    } else if (what == "giftcode" && arg == "late") {
        StandIn().SetNextGiftCodeLate();
    } else if (what == "watch" && arg.empty()) {
        StandIn();
        ladle::NimSDK::Instance().ShowVideoAD(ladle::ADPAGE::MAIN, [] {});
        Step();
    } else {
        Fail(
            "platform wants video finished|unfinished|none|ready, purchase paid|cancelled|late|lost, giftcode late, "
            "buy PRODUCT "
            "or watch");
    }
}

// --- the commands

void Driver::Execute(const Line& line) {
    const auto& w = line.words;
    const std::string& cmd = w[0];
    auto want = [&](std::size_t min, std::size_t max) {
        if (w.size() < min + 1 || w.size() > max + 1) Fail(cmd + ": wrong number of arguments");
    };
    auto number = [&](std::size_t i) {
        bool ok = false;
        const float v = ToFloat(w.at(i), ok);
        if (!ok) Fail(cmd + ": \"" + w[i] + "\" is not a number");
        return v;
    };

    if (cmd == "tap") {
        want(1, 1);
        Tap(w[1]);
    } else if (cmd == "tap-if") {
        want(1, 2);
        const float limit = w.size() > 2 ? number(2) : TapWaitSeconds;
        // A player taps once the button has come to rest: tappable and shown for a second.
        constexpr int Settle = static_cast<int>(1.0f / FrameSeconds);
        int steady = 0;
        engine::vec2 p;
        if (RunUntil(
                [&] {
                    engine::Node* found = FindNode(w[1]);
                    const bool ready = found && TapObstacle(*found, p).empty();
                    const engine::Rect rect = ready ? found->WorldRect() : engine::Rect{};
                    steady = ready && rect.Min().x < rect.Max().x ? steady + 1 : 0;
                    return steady > Settle;
                },
                limit))
            TapAt(p);
    } else if (cmd == "doubletap") {
        want(1, 1);
        Tap(w[1]);
        Tap(w[1]);
    } else if (cmd == "tap-outside") {
        want(1, 1);
        TapOutside(w[1]);
    } else if (cmd == "scroll-to") {
        want(1, 1);
        ScrollTo(w[1]);
    } else if (cmd == "drag") {
        want(3, 3);
        Drag(w[1], number(2), number(3));
    } else if (cmd == "click") {
        want(2, 2);
        TapAt({number(1), number(2)});
    } else if (cmd == "type") {
        want(1, 1);
        app_->Events().InjectText(w[1]);
        Step();
    } else if (cmd == "erase") {
        want(0, 0);
        engine::InputField* field = engine::InputField::Focused();
        if (!field) Fail("erase: no field is being typed into");
        for (std::size_t i = field->GetText().size(); i > 0; --i)
            app_->Events().InjectKey(engine::Key::Backspace);
        Step();
    } else if (cmd == "back") {
        want(0, 0);
        PressBack();
        Step();
    } else if (cmd == "break") {
        want(1, 1);
        Break(w[1]);
    } else if (cmd == "expect-invariant") {
        want(1, 2);
        const auto& names = Invariants::Names();
        if (std::find(names.begin(), names.end(), w[1]) == names.end()) Fail("no invariant is named " + w[1]);
        expectedInvariant_ = w[1];
        expectedInvariantSeen_ = false;
        RunUntil([&] { return expectedInvariantSeen_; }, w.size() > 2 ? number(2) : TapWaitSeconds);
        expectedInvariant_.clear();
        if (!expectedInvariantSeen_) Fail("the invariant " + w[1] + " held");
        // The state stays broken: the check is done with for this run.
        mutedInvariants_.insert(w[1]);
        invariants_->Mute(w[1]);
    } else if (cmd == "wait") {
        want(1, 1);
        Step(static_cast<int>(number(1) / FrameSeconds + 0.5f));
    } else if (cmd == "until") {
        want(1, 3);
        if (w[1] == "scene") {
            want(2, 3);
            const float limit = w.size() > 3 ? number(3) : UntilSeconds;
            if (!RunUntil([&] { return app_->Scenes().Current().Name() == w[2]; }, limit))
                Fail("the scene is still " + app_->Scenes().Current().Name() + ", not " + w[2]);
        } else if (w[1] == "gone") {
            want(2, 3);
            const float limit = w.size() > 3 ? number(3) : UntilSeconds;
            if (!RunUntil([&] { return Matches(w[2], true).empty(); }, limit)) Fail(w[2] + " is still there");
        } else {
            const float limit = w.size() > 2 ? number(2) : UntilSeconds;
            if (!RunUntil([&] { return !Matches(w[1], true).empty(); }, limit)) Fail(w[1] + " never showed");
        }
    } else if (cmd == "expect") {
        want(2, 2);
        if (std::getenv("PLAYTEST_SKIP_TEXTS")) return;  // an English script run in another language
        engine::Node* n = FindNode(w[1]);
        if (!n) Fail(w[1] + " does not exist");
        const std::string text = TextOf(*n);
        // Chinese set line by line after its clauses says the same as the script's one line.
        if (text != w[2] && ladle::ClauseLines::Unbroken(text) != w[2])
            Fail(w[1] + " shows \"" + text + "\", not \"" + w[2] + "\"");
    } else if (cmd == "expect-sprite") {
        want(2, 2);
        if (std::getenv("PLAYTEST_SKIP_TEXTS")) return;  // a picture of words, in another language
        engine::Node* n = FindNode(w[1]);
        if (!n) Fail(w[1] + " does not exist");
        const auto* image = n->Get<engine::Image>();
        if (!image) Fail(w[1] + " has no image");
        if (image->SpriteName() != w[2]) Fail(w[1] + " shows " + image->SpriteName() + ", not " + w[2]);
    } else if (cmd == "expect-drawn") {
        want(2, 2);
        engine::Node* n = FindNode(w[1]);
        if (!n) Fail(w[1] + " does not exist");
        const auto* graphic = n->Get<engine::Graphic>();
        const bool drawn = n->ActiveInHierarchy() && (!graphic || graphic->Enabled());
        if (w[2] != "yes" && w[2] != "no") Fail("expect-drawn wants yes or no");
        if (drawn != (w[2] == "yes")) Fail(w[1] + (drawn ? " is drawn" : " is not drawn"));
    } else if (cmd == "expect-saved") {
        want(2, 2);
        const auto value = ladle::ReadSaved(*app_, w[1]);
        if (!value) Fail(w[1] + " is not saved");
        if (*value != w[2]) Fail(w[1] + " is \"" + *value + "\", not \"" + w[2] + "\"");
    } else if (cmd == "print-saved") {
        want(1, 1);
        const auto value = ladle::ReadSaved(*app_, w[1]);
        std::printf("%s = %s\n", w[1].c_str(), value ? value->c_str() : "(absent)");
    } else if (cmd == "print") {
        want(1, 1);
        const engine::Node* n = FindNode(w[1]);
        const char* state = !n ? "absent" : n->ActiveInHierarchy() ? "shown" : "hidden";
        std::printf("%s %s %s\n", w[1].c_str(), state, n ? TextOf(*n).c_str() : "");
    } else if (cmd == "expect-error") {
        want(1, 1);
        expectedErrors_.push_back(w[1]);
    } else if (cmd == "accept-errors") {
        want(1, 1);
        acceptedErrors_.push_back(w[1]);
    } else if (cmd == "set-saved" || cmd == "set-plain") {
        want(2, 2);
        if (started_) Fail(cmd + " must come before the game starts");
        (cmd == "set-saved" ? pendingSaved_ : pendingPlain_).emplace_back(w[1], w[2]);
    } else if (cmd == "away") {
        want(1, 1);
        const float seconds = number(1);
        app_->SetPaused(true);
        app_->ShiftDeviceClock(seconds);
        app_->SetPaused(false);
        Step();
    } else if (cmd == "corrupt") {
        want(2, 2);
        if (engine::PrefStore* prefs = app_->Prefs()) prefs->SetString(w[1], w[2]);
    } else if (cmd == "disk-full") {
        want(1, 1);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        if (w[1] == "on") {
            fileLimit_ = limit.rlim_cur;
            limit.rlim_cur = 0;
        } else {
            limit.rlim_cur = fileLimit_;
        }
        setrlimit(RLIMIT_FSIZE, &limit);
    } else if (cmd == "restart" || cmd == "kill") {
        want(0, 1);
        const float seconds = w.size() > 1 ? number(1) : 1;
        Stop(cmd == "restart");
        clock_ = clock_.AddSeconds(seconds);
        Start();
    } else if (cmd == "shot") {
        want(1, 1);
        engine::Renderer* renderer = app_->GetRenderer();
        if (!renderer || !renderer->SaveScreenshot(w[1])) Fail("could not save " + w[1]);
        CheckLayout(w[1]);
    } else if (cmd == "tree") {
        want(0, 0);
        PrintTree();
    } else if (cmd == "expect-tappable") {
        want(0, 1);
        if (!RunUntil([&] { return SomethingTappable(); }, w.size() > 1 ? number(1) : 3)) {
            const engine::Rect view = app_->GetScreen().Viewport();
            auto hits = app_->Events().RaycastAll({view.x + view.w / 2, view.y + view.h / 2});
            Fail("nothing on screen takes a tap; the middle of the screen is " +
                 (hits.empty() ? std::string("empty") : "under " + hits.front()->Path()));
        }
    } else if (cmd == "expect-covered") {
        want(1, 2);
        engine::Node* n = FindNode(w[1]);
        if (!n) Fail(w[1] + " does not exist");
        engine::vec2 p;
        const std::string obstacle = TapObstacle(*n, p);
        if (obstacle.empty()) Fail(w[1] + " takes a tap: nothing covers it");
        if (obstacle.find(" is covered by ") == std::string::npos) Fail("can not tell what covers: " + obstacle);
        if (w.size() > 2) {
            const std::string top = app_->Events().RaycastAll(p).front()->Path();
            if (top != w[2] && !top.ends_with("/" + w[2])) Fail(w[1] + " is covered by " + top + ", not " + w[2]);
        }
    } else if (cmd == "expect-drawn-under") {
        want(2, 2);
        ExpectDrawnUnder(w[1], w[2]);
    } else if (cmd == "monkey") {
        want(1, 1);
        Monkey(static_cast<int>(number(1)));
    } else if (cmd == "soak") {
        want(1, 1);
        Soak(static_cast<int>(number(1)));
    } else if (cmd == "autoplay" && w.size() > 1 && w[1] == "until") {
        want(2, 3);
        const float limit = w.size() > 3 ? number(3) : UntilSeconds;
        AutoPlay({}, limit, [&] { return !Matches(w[2], true).empty(); });
        if (Matches(w[2], true).empty()) Fail(w[2] + " never showed while playing");
    } else if (cmd == "autoplay") {
        want(0, 2);
        AutoPlay({.taps = w.size() > 1 ? number(1) : 2.5f},
                 w.size() > 2 ? number(2) : std::numeric_limits<float>::infinity());
    } else if (cmd == "autoplay-new") {
        want(0, 2);
        AutoPlay({.taps = 1, .reaction = w.size() > 1 ? number(1) : 1.f, .wrong = w.size() > 2 ? number(2) : 0.1f},
                 std::numeric_limits<float>::infinity());
    } else if (cmd == "play-on") {
        want(0, 1);
        PlayOn(w.size() > 1 ? number(1) : 24 * 3600);
    } else if (cmd == "level") {
        want(3, 7);
        std::vector<int> boosters;
        for (size_t i = 4; i < w.size(); ++i)
            boosters.push_back(static_cast<int>(number(i)));
        EnterLevel(static_cast<int>(number(1)), static_cast<int>(number(2)), static_cast<int>(number(3)), boosters);
    } else if (cmd == "level-run") {
        want(1, 2);
        LevelRun(static_cast<int>(number(1)), w.size() > 2 ? number(2) : 0.05f);
    } else if (cmd == "event-level") {
        want(2, 8);
        std::vector<int> skills;
        for (size_t i = 3; i < w.size(); ++i)
            skills.push_back(static_cast<int>(number(i)));
        EnterEventLevel(static_cast<int>(number(1)), static_cast<int>(number(2)), skills);
    } else if (cmd == "holiday-level") {
        want(1, 5);
        std::vector<int> boosters;
        for (size_t i = 2; i < w.size(); ++i)
            boosters.push_back(static_cast<int>(number(i)));
        EnterHolidayLevel(static_cast<int>(number(1)), boosters);
    } else if (cmd == "event-exp") {
        want(1, 1);
        EventExperience(static_cast<int>(number(1)));
    } else if (cmd == "event-win") {
        want(0, 0);
        WinEventLevel();
    } else if (cmd == "grant") {
        want(1, 1);
        ladle::RewardAnimPanel* grant = ladle::RewardAnimPanel::Instance();
        if (!grant) Fail("grant needs the reward panel of the menu or a level");
        grant->ChangePropAnim({}, w[1], {}, 0, true);
        Step();
    } else if (cmd == "platform") {
        want(1, 2);
        Platform(w);
    } else if (cmd == "expect-offer") {
        want(1, 1);
        const std::string& scene = app_->Scenes().Current().Name();
        int shown = 0;
        if (ladle::SceneName::IsGameShop(scene)) {
            if (ladle::BuyPropPanel* offer = ladle::BuyPropPanel::Instance()) shown = offer->propId;
        } else if (ladle::SceneName::IsActivityShop(scene)) {
            if (ladle::ActivityBuyPropPanel* offer = ladle::ActivityBuyPropPanel::Instance()) shown = offer->propId;
        }
        if (shown != static_cast<int>(number(1)))
            Fail(fmt::format("the continue offer was opened for {}, not {}", shown, w[1]));
    } else if (cmd == "print-state") {
        want(1, 1);
        std::printf("%s = %g\n", w[1].c_str(), State(w[1]));
    } else if (cmd == "expect-state") {
        want(3, 3);
        const double value = State(w[1]);
        if (!Compare(value, w[2], number(3))) Fail(fmt::format("{} is {}, not {} {}", w[1], value, w[2], w[3]));
    } else if (cmd == "until-state") {
        want(3, 4);
        const double target = number(3);
        const float limit = w.size() > 4 ? number(4) : UntilSeconds;
        if (!RunUntil([&] { return Compare(State(w[1]), w[2], target); }, limit))
            Fail(fmt::format("{} is {}, not {} {} after {} s", w[1], State(w[1]), w[2], w[3], limit));
    } else if (cmd == "hold-state") {
        want(4, 4);
        const double target = number(3);
        const int frames = static_cast<int>(number(4) / FrameSeconds);
        for (int f = 0; f < frames; ++f) {
            Step();
            const double value = State(w[1]);
            if (!Compare(value, w[2], target))
                Fail(fmt::format("{} is {} after {:.2f} s, not {} {}", w[1], value, f * FrameSeconds, w[2], w[3]));
        }
    } else if (cmd == "expect-trend") {
        want(3, 3);
        Trend(w[1], w[2], number(3));
    } else if (cmd == "expect-call") {
        want(1, 1);
        if (!StandIn().WasCalled(w[1])) Fail("the game never called " + w[1]);
    } else {
        Fail("unknown command " + cmd);
    }
}

}  // namespace playtest
