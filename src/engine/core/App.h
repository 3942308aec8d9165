#pragma once
// The App owns everything of one run: clocks, random source, store, HTTP client, assets, scenes, tweens,
// input, sound and drawing. A test may start and end many in one process; nothing static outlives one.

#include "engine/core/CivilTime.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"

#include <chrono>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Assets;
class AnimationSystem;
class ComponentRegistry;
class SceneBuilder;
class Settings;
class Audio;
class EventSystem;
class HttpClient;
class LayoutSystem;
class PrefStore;
class PrefCheck;
class Renderer;
class RoutineScheduler;
class SceneManager;
class Screen;
class TextRaster;
class TweenManager;
class Window;

struct AppConfig {
    std::filesystem::path assetsDir = "assets";
    std::filesystem::path generatedAssetsDir;  ///< clips and tables made at build time
    std::filesystem::path dataDir;             ///< where prefs.db lives; empty: no store
    int width = 1280, height = 720;            ///< window size in pixels
    bool fullscreen = false;
    bool headless = false;      ///< no window, no sound device, a virtual clock
    std::optional<bool> sound;  ///< whether a sound device is opened; by default, when there is a window
    std::uint64_t seed = 1;
    std::optional<CivilTime> now;       ///< where the device clock starts; the host's clock when empty
    std::string systemLanguage = "en";  ///< what the system reports: "en" or "zh"
    bool debug = false;
    std::string title = "Ladle Lane";
    std::filesystem::path settingsFile;  ///< read over assets/settings.json when given
    /// Sprite sheets ("title") that the first scene shows: with a window they start drawing on other threads
    /// before it opens, so that the window and the first scene are made meanwhile.
    std::vector<std::string> firstSheets;
    /// Every sprite sheet's cells are read on another thread from the start (see SpriteCache::ReadAhead).
    bool readSheetsAhead = false;
    /// From the second frame on, a quiet frame builds one template's first copy ahead (SceneBuilder::Prepare),
    /// until every template is ready.
    bool prepareTemplatesAhead = false;
};

class App {
public:
    explicit App(AppConfig config);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    /// The App that is running, or nullptr. Game singletons reach their services through it.
    static App* Current();

    const AppConfig& Config() const { return config_; }
    bool Headless() const { return config_.headless; }

    Logger& Log() { return log_; }
    Time& GetTime() { return time_; }
    Random& Rand() { return random_; }
    /// Draws for looks only (particles, shakes): apart from Rand(), so that how many effects a scene holds never
    /// changes what the game draws.
    Random& LookRand() { return lookRandom_; }
    /// Draws of a feature that runs beside the game (such as daily picks): apart from Rand() and LookRand(), so
    /// that drawing there never changes what a level draws. Seeded with the App, like the other two.
    Random& SideRand() { return sideRandom_; }
    /// The device clock: where it started plus the real (or virtual) time since.
    CivilTime DeviceNow() const;
    /// Moves the device clock (a test's clock jump, or the player changing the date).
    void ShiftDeviceClock(double seconds) { clockShift_ += seconds; }

    SceneManager& Scenes() { return *scenes_; }
    /// Component types by name, for scenes and templates.
    ComponentRegistry& Components() { return *components_; }
    /// Builds scenes and templates from their files, and copies live nodes.
    SceneBuilder& Builder() { return *builder_; }
    RoutineScheduler& Routines() { return *routines_; }
    TweenManager& Tweens() { return *tweens_; }
    AnimationSystem& Animation() { return *animation_; }
    EventSystem& Events() { return *events_; }
    /// The layout pass: what changed is rebuilt once a frame.
    LayoutSystem& Layouts() { return *layouts_; }
    /// Text layout and rasterising, with its cache.
    TextRaster& Texts() { return *texts_; }
    Screen& GetScreen() { return *screen_; }
    Audio& GetAudio() { return *audio_; }
    Assets& GetAssets() { return *assets_; }
    HttpClient& Http() { return *http_; }
    /// The settings of the build: assets/settings.json, with the --settings file over it.
    const Settings& GetSettings() const { return *settings_; }
    /// The preference store; absent when the App runs without a data folder.
    PrefStore* Prefs() { return prefs_.get(); }
    Renderer* GetRenderer() { return renderer_.get(); }
    Window* GetWindow() { return window_.get(); }

    /// Opens the preference store in the data folder, checked by the check given before. False (with the reason
    /// logged and kept in StoreError) when another instance holds it, the disk refuses or the check refuses it.
    bool OpenStore();
    void SetStoreCheck(std::shared_ptr<PrefCheck> check) { storeCheck_ = std::move(check); }
    const std::string& StoreError() const { return storeError_; }

    /// Runs one frame of `realSeconds` (clamped to Time::MaxFrame for game time).
    void Frame(float realSeconds);
    /// Draws the current frame (a no-op without a renderer).
    void Draw();
    /// With a window: runs frames at 60 a second until the window closes or Quit is asked. The exit code.
    int Run();
    /// Asks the run to end after this frame, running the quit hooks.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// The app goes to the background or comes back: the pause hooks run.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }
    /// Runs the quit hooks of every live component (once).
    void RunQuitHooks();
    /// Ends like a killed process when the App is destroyed: no hook runs and nothing more is written.
    void MarkKilled() { killed_ = true; }

    /// Sound clips ("sound/ui/Click") to decode before their first playing. Without a window they are decoded
    /// at once; with one, one a frame from the first picture on, so that the first picture does not wait for
    /// them. A clip played before its turn is decoded then, as any other.
    void PreloadClips(std::vector<std::string> paths);

    /// Opens a web address in the host's browser; an empty address opens nothing.
    void OpenUrl(const std::string& url);
    void SetOpenUrlHandler(std::function<void(const std::string&)> handler) { openUrl_ = std::move(handler); }

private:
    void LoadSettings();
    void RunFixedSteps(float dt);
    void RunFrameHooks(float dt);
    /// Builds the next template ahead if this frame, begun at `start`, has been quiet so far.
    void PrepareTemplateIfQuiet(std::chrono::steady_clock::time_point start);

    AppConfig config_;
    App* previous_ = nullptr;
    Logger log_;
    Time time_;
    Random random_;
    Random lookRandom_;
    Random sideRandom_;
    CivilTime clockStart_;
    double clockShift_ = 0;
    double fixedAccumulator_ = 0;
    bool quitRequested_ = false;
    bool pictureShown_ = false;
    std::deque<std::string> clipsToDecode_;
    std::optional<std::deque<std::string>> templatesToPrepare_;  // listed at the first quiet frame
    bool quitHooksRan_ = false;
    bool paused_ = false;
    bool killed_ = false;
    std::function<void(const std::string&)> openUrl_;

    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Settings> settings_;
    std::unique_ptr<TextRaster> texts_;  // after the renderer: its textures go first
    std::unique_ptr<PrefStore> prefs_;
    std::shared_ptr<PrefCheck> storeCheck_;
    std::string storeError_;
    std::unique_ptr<HttpClient> http_;
    std::unique_ptr<Audio> audio_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<AnimationSystem> animation_;
    std::unique_ptr<EventSystem> events_;
    std::unique_ptr<ComponentRegistry> components_;
    std::unique_ptr<SceneBuilder> builder_;
    std::unique_ptr<LayoutSystem> layouts_;
    std::unique_ptr<SceneManager> scenes_;  // last: nodes are destroyed before the services they use
};

/// The running App; throws when none runs.
App& app();

}  // namespace engine
