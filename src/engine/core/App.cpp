#include "engine/core/App.h"

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Tween.h"
#include "engine/audio/Audio.h"
#include "engine/core/Guard.h"
#include "engine/io/Assets.h"
#include "engine/io/HttpClient.h"
#include "engine/io/PrefStore.h"
#include "engine/io/Settings.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteCache.h"
#include "engine/render/TextRaster.h"
#include "engine/render/Window.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/SceneWarmer.h"

#ifdef __GLIBC__
#include <malloc.h>
#include <csignal>
#endif
#include <spawn.h>
#include <sys/wait.h>

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace engine {

namespace {

thread_local App* current = nullptr;

/// Sets the looks' generator apart from the game's, from the same seed.
constexpr std::uint64_t LookSeedSalt = 0x9e3779b97f4a7c15ULL;
constexpr std::uint64_t SideSeedSalt = 0x6461696c79ULL;

/// Live components of the live scenes in drawing order (back to front).
void CollectLive(SceneManager& scenes, std::vector<Component*>& out) {
    out.clear();
    // Kept between calls (it is empty after each), so that a frame's walks do not grow it afresh.
    static thread_local std::vector<Node*> stack;
    for (Scene* scene : scenes.LiveScenes()) {
        const auto& roots = scene->Roots();
        for (auto it = roots.rbegin(); it != roots.rend(); ++it)
            stack.push_back(it->get());
        while (!stack.empty()) {
            Node* n = stack.back();
            stack.pop_back();
            if (!n->ActiveInHierarchy()) continue;
            for (auto& c : n->Components())
                if (c->IsLive()) out.push_back(c.get());
            const auto& children = n->Children();
            for (auto it = children.rbegin(); it != children.rend(); ++it)
                stack.push_back(it->get());
        }
    }
}

/// The sprites that the images of the live scenes name, on shown and hidden nodes alike.
void NamedSprites(const Node& node, std::vector<std::string_view>& out) {
    for (const auto& c : node.Components())
        if (c->GetDrawRole() == DrawRole::Graphic)
            if (const auto* image = dynamic_cast<const Image*>(c.get()); image && !image->SpriteName().empty())
                out.push_back(image->SpriteName());
    for (const auto& child : node.Children())
        NamedSprites(*child, out);
}

/// Seconds since the kernel started this process (to its clock tick, a hundredth of a second), or a negative
/// number where that is not known.
double SecondsSinceProcessStart() {
    std::ifstream in("/proc/self/stat");
    std::string stat;
    if (!in || !std::getline(in, stat)) return -1;
    // The command's name (the 2nd field) is in parentheses and may hold spaces; the start time is the 22nd field.
    const std::size_t close = stat.rfind(')');
    if (close == std::string::npos) return -1;
    std::istringstream fields(stat.substr(close + 1));
    std::string field;
    for (int i = 3; i < 22 && fields >> field;)
        ++i;
    unsigned long long startTicks = 0;
    timespec boot{};
    const long ticksPerSecond = sysconf(_SC_CLK_TCK);
    if (!(fields >> startTicks) || ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &boot) != 0) return -1;
    return static_cast<double>(boot.tv_sec) + static_cast<double>(boot.tv_nsec) / 1e9 -
           static_cast<double>(startTicks) / static_cast<double>(ticksPerSecond);
}

}  // namespace

App* App::Current() {
    return current;
}

App& app() {
    if (!current) throw std::logic_error("no App is running");
    return *current;
}

App::App(AppConfig config)
    : config_(std::move(config)),
      random_(config_.seed),
      lookRandom_(config_.seed ^ LookSeedSalt),
      sideRandom_(config_.seed ^ SideSeedSalt) {
    previous_ = current;
    current = this;
    // Buffers of a megabyte and more (a sheet's pixels, the layers that drawing a sheet makes) are mapped from
    // the system and given back to it when freed. The allocator would otherwise raise that bound to the size of
    // the first such buffer freed and keep later ones in its heaps, which then stay as large as the most that
    // was ever drawn at once. The threads that draw sheets and texts share two heaps rather than having one each:
    // a heap keeps what was freed in it for later, and a heap a thread had held 5 MB more in a window.
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_ARENA_MAX, 2);
#endif
    log_.SetDebugEnabled(config_.debug);
    clockStart_ = config_.now ? *config_.now : CivilTime::HostNow();

    if (!config_.headless) Window::FitToDisplay(config_);
    screen_ = std::make_unique<Screen>();
    screen_->SetWindowPixels(config_.width, config_.height);
    assets_ =
        std::make_unique<Assets>(std::vector<std::filesystem::path>{config_.assetsDir, config_.generatedAssetsDir});
    settings_ = std::make_unique<Settings>();
    LoadSettings();
    http_ = std::make_unique<HttpClient>();
    routines_ = std::make_unique<RoutineScheduler>();
    tweens_ = std::make_unique<TweenManager>();
    animation_ = std::make_unique<AnimationSystem>();
    events_ = std::make_unique<EventSystem>(*this);
    components_ = std::make_unique<ComponentRegistry>();
    RegisterEngineComponents(*components_);
    builder_ = std::make_unique<SceneBuilder>(*this, *components_);
    layouts_ = std::make_unique<LayoutSystem>();
    texts_ = std::make_unique<TextRaster>();
    scenes_ = std::make_unique<SceneManager>();
    scenes_->SetFactory([this](const std::string& name) { return builder_->BuildScene(name); });
    // A scene loaded behind a loading screen reads its sheets while it waits (in a window they start drawing then),
    // so that its first frame does not.
    scenes_->SetPreloader(
        [warmer = std::make_shared<SceneWarmer>()](const std::vector<std::unique_ptr<Node>>& roots, bool first) {
            return warmer->Step(roots, first);
        });
    if (config_.readSheetsAhead) assets_->Sprites().ReadAhead(*assets_);
    if (!config_.headless) {
        assets_->Sprites().SetScreenScale(screen_->Scale());
        for (const std::string& sheet : config_.firstSheets)
            assets_->Sprites().PaintAhead(*assets_, sheet);
        std::string error;
        window_ = Window::Open(config_, error);
        if (!window_) throw std::runtime_error(error);
        const vec2 px = window_->PixelSize();
        screen_->SetWindowPixels(static_cast<int>(px.x), static_cast<int>(px.y));
    }
    renderer_ = Renderer::Create(*this, window_.get());
    audio_ = std::make_unique<Audio>(config_.sound.value_or(!config_.headless));
}

App::~App() {
    // Nodes go first, while every service they use still exists.
    if (killed_ && prefs_) prefs_->Abandon();
    scenes_->Shutdown(!killed_);
    scenes_.reset();
    tweens_.reset();
    routines_.reset();
    current = previous_;
}

void App::LoadSettings() {
    std::string error;
    const std::filesystem::path shipped = config_.assetsDir / "settings.json";
    if (std::filesystem::exists(shipped) && !settings_->Load(shipped, error)) throw std::runtime_error(error);
    if (!config_.settingsFile.empty() && !settings_->Load(config_.settingsFile, error)) throw std::runtime_error(error);
}

CivilTime App::DeviceNow() const {
    return clockStart_.AddSeconds(time_.realtime + clockShift_);
}

bool App::OpenStore() {
    if (config_.dataDir.empty()) return true;
    // A file-size limit then fails a write as a full disk does, rather than killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
    prefs_ = PrefStore::Open(config_.dataDir, storeError_, storeCheck_);
    if (!prefs_) {
        Log::Error("{}", storeError_);
        return false;
    }
    prefs_->SetClock([this] { return time_.realtime; });
    return true;
}

void App::Frame(float realSeconds) {
    const auto start = std::chrono::steady_clock::now();
    time_.unscaledDelta = std::min(std::max(realSeconds, 0.0f), Time::MaxFrame);
    time_.delta = time_.unscaledDelta * time_.timeScale;
    time_.time += time_.delta;
    time_.realtime += realSeconds;
    ++time_.frame;

    if (window_) window_->PumpEvents(*this);
    http_->Poll();
    events_->Process();
    RunFixedSteps(time_.delta);
    RunFrameHooks(time_.delta);
    routines_->RunInvokes(time_.time);
    routines_->RunFrame(time_.time, time_.realtime, time_.frame);
    tweens_->Update(time_.delta, time_.unscaledDelta);
    animation_->Update(time_.delta);
    layouts_->Update(*scenes_);
    routines_->RunEndOfFrame();
    scenes_->FlushDestroyed();
    scenes_->StepLoads();
    const std::int64_t changes = scenes_->SceneChanges();
    scenes_->ApplyPendingChange();
    if (scenes_->SceneChanges() != changes) {
        std::vector<std::string_view> named;
        for (Scene* scene : scenes_->LiveScenes())
            for (const auto& root : scene->Roots())
                NamedSprites(*root, named);
        assets_->Sprites().ReleaseUnused(named);
    }
    if (prefs_) {
        if (scenes_->SceneChanges() != changes) {
            prefs_->Checkpoint();
        } else {
            prefs_->Commit();
        }
    }
    audio_->Update(time_.unscaledDelta);
    if (pictureShown_ && !clipsToDecode_.empty()) {
        assets_->GetClip(clipsToDecode_.front());
        clipsToDecode_.pop_front();
    } else if (config_.prepareTemplatesAhead && time_.frame > 1) {
        PrepareTemplateIfQuiet(start);
    }
}

void App::PrepareTemplateIfQuiet(std::chrono::steady_clock::time_point start) {
    // The largest template takes about 2 ms to build: a frame that has taken less than this so far stays well
    // within its time with it.
    constexpr auto Quiet = std::chrono::milliseconds(2);
    if (std::chrono::steady_clock::now() - start > Quiet) return;
    if (renderer_ && renderer_->MakingTextures()) return;  // its drawing will take time of its own
    if (!templatesToPrepare_) {
        const std::vector<std::string> names = builder_->TemplateNames();
        templatesToPrepare_.emplace(names.begin(), names.end());
    }
    // Those already made (the scene's own) are passed over at once.
    while (!templatesToPrepare_->empty()) {
        const std::string name = std::move(templatesToPrepare_->front());
        templatesToPrepare_->pop_front();
        if (builder_->Prepare(name)) return;
    }
}

void App::PreloadClips(std::vector<std::string> paths) {
    if (!window_) {
        for (const std::string& path : paths)
            assets_->GetClip(path);
        return;
    }
    clipsToDecode_.insert(clipsToDecode_.end(), std::make_move_iterator(paths.begin()),
                          std::make_move_iterator(paths.end()));
}

void App::RunFixedSteps(float dt) {
    fixedAccumulator_ += dt;
    if (fixedAccumulator_ < Time::FixedStep) return;
    std::vector<Component*> live;
    const float frameDelta = time_.delta;
    while (fixedAccumulator_ >= Time::FixedStep) {
        fixedAccumulator_ -= Time::FixedStep;
        CollectLive(*scenes_, live);
        for (Component* c : live)
            if (c->NeedsStart() && c->IsLive()) c->EngineStart();
        time_.inFixedStep = true;
        time_.delta = Time::FixedStep;
        for (auto it = live.rbegin(); it != live.rend(); ++it) {
            Component* c = *it;
            if (c->IsLive()) Guarded(c, [&] { c->OnFixedStep(Time::FixedStep); });
        }
        time_.inFixedStep = false;
        time_.delta = frameDelta;
        events_->EndFixedStep();
    }
}

void App::RunFrameHooks(float dt) {
    std::vector<Component*> live;
    CollectLive(*scenes_, live);
    for (Component* c : live)
        if (c->NeedsStart() && c->IsLive()) c->EngineStart();
    // Front-most first, so that the top panel is the first to ask for the back key.
    for (auto it = live.rbegin(); it != live.rend(); ++it) {
        Component* c = *it;
        if (c->IsLive() && !c->NeedsStart()) Guarded(c, [&] { c->OnFrame(dt); });
    }
}

void App::Draw() {
    if (renderer_) renderer_->Draw();
}

int App::Run() {
    using Clock = std::chrono::steady_clock;
    constexpr auto FramePeriod = std::chrono::microseconds(16667);
    auto last = Clock::now();
    bool shown = false;
    while (!quitRequested_) {
        const auto start = Clock::now();
        const float dt = std::chrono::duration<float>(start - last).count();
        last = start;
        Frame(dt);
        Draw();
        if (!shown) {
            shown = true;
            pictureShown_ = true;
            if (const double since = SecondsSinceProcessStart(); since >= 0)
                Log::Info("The first picture ({}) is on screen {:.0f} ms after the start of the process",
                          scenes_->Current().Name(), since * 1000);
            audio_->OpenDevice();
        }
        const auto next = start + FramePeriod;
        if (Clock::now() < next) std::this_thread::sleep_until(next);
    }
    RunQuitHooks();
    if (prefs_) prefs_->Checkpoint();
    return 0;
}

void App::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    std::vector<Component*> live;
    CollectLive(*scenes_, live);
    for (Component* c : live)
        Guarded(c, [&] { c->OnAppPause(paused); });
    if (prefs_) prefs_->Commit();
}

void App::RunQuitHooks() {
    if (quitHooksRan_) return;
    quitHooksRan_ = true;
    std::vector<Component*> live;
    CollectLive(*scenes_, live);
    for (Component* c : live)
        Guarded(c, [&] { c->OnQuit(); });
    if (prefs_) prefs_->Commit();
}

void App::OpenUrl(const std::string& url) {
    if (url.empty()) return;
    if (openUrl_) {
        openUrl_(url);
        return;
    }
    // Only web and mail addresses are opened, and never through a shell.
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:")) {
        Log::Warning("Not opening an address of an unknown kind: {}", url);
        return;
    }
    if (config_.headless) {
        Log::Info("open {}", url);
        return;
    }
    std::string program = "xdg-open";
    std::string address = url;
    char* argv[] = {program.data(), address.data(), nullptr};
    pid_t pid = 0;
    if (posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        Log::Warning("Could not open {}", url);
        return;
    }
    // Reap it later without waiting now: the browser may stay open.
    std::thread([pid] {
        int status = 0;
        waitpid(pid, &status, 0);
    }).detach();
}

}  // namespace engine
