#pragma once
// A headless App on the shipped assets with a store of its own, the game's components registered and, once
// Start() has run, the start-up sequence done. The device clock starts on a Monday morning. Errors that a test
// does not expect fail it.

#include "app/Game.h"
#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/LiveState.h"
#include "foundation/startup/GameManager.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

namespace startuptest {

inline engine::CivilTime StartTime() {
    return engine::CivilTime::FromFields(2027, 1, 4, 10, 0, 0);
}

/// A store folder for one App, removed with it.
struct DataDir {
    explicit DataDir(const std::string& tag) {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        path = std::filesystem::temp_directory_path() / ("ladle-startup-" + std::to_string(::getpid()) + "-" +
                                                         test->test_suite_name() + "." + test->name() + tag);
        std::filesystem::remove_all(path);
    }
    ~DataDir() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

/// The shipped assets with some tables replaced, in a folder of its own (removed with it).
class AssetsWith {
public:
    explicit AssetsWith(const std::map<std::string, std::string>& tables)
        : dir_(std::filesystem::temp_directory_path() / ("ladle-assets-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        const std::filesystem::path shipped = LADLE_SOURCE_ASSETS;
        for (const auto& entry : std::filesystem::directory_iterator(shipped))
            if (entry.path().filename() != "Table")
                std::filesystem::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
        std::filesystem::copy(shipped / "Table", dir_ / "Table");
        for (const auto& [name, text] : tables)
            std::ofstream(dir_ / "Table" / (name + ".json")) << text;
    }
    ~AssetsWith() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    /// A configuration that reads them.
    engine::AppConfig Config() const;

private:
    std::filesystem::path dir_;
};

/// One run of the game, headless.
class GameRun {
public:
    explicit GameRun(const std::string& tag = "", engine::AppConfig config = Config())
        : dir_(tag), app_(WithStore(std::move(config), dir_.path)) {
        ladle::Live() = {};
        app_.Log().SetEcho(false);
        app_.Log().AddListener([this](engine::LogLevel level, const std::string& line) {
            lines.push_back(line);
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        if (!app_.OpenStore() || !app_.Prefs()) throw std::runtime_error("the test store did not open");
        ladle::SetUpGame(app_, {});
    }
    ~GameRun() { ladle::Live() = {}; }

    static engine::AppConfig Config() {
        engine::AppConfig c;
        c.headless = true;
        c.assetsDir = LADLE_SOURCE_ASSETS;
        c.generatedAssetsDir = LADLE_BUILD_ASSETS;
        c.now = StartTime();
        return c;
    }

    /// The start-up sequence, as the title runs it.
    void Start() {
        if (!Game().Init()) throw std::runtime_error("start-up failed: " + Game().StartError());
    }
    void Frames(int n, float seconds = 1.0f / 60) {
        for (int i = 0; i < n; ++i)
            app_.Frame(seconds);
    }

    engine::App& App() { return app_; }
    engine::PrefStore& Store() { return *app_.Prefs(); }
    ladle::GameManager& Game() { return ladle::GameManager::Instance(); }
    ladle::PlayerInfo& Player() { return ladle::PlayerInfo::Instance(); }
    /// The device clock `seconds` ago, as the lives keys write it.
    std::string Ago(double seconds) { return app_.DeviceNow().AddSeconds(-seconds).FormatUs(); }

    std::vector<std::string> lines;
    std::vector<std::string> errors;

private:
    static engine::AppConfig WithStore(engine::AppConfig c, const std::filesystem::path& dir) {
        c.dataDir = dir;
        return c;
    }
    DataDir dir_;  // first: it outlives the App
    engine::App app_;
};

inline engine::AppConfig AssetsWith::Config() const {
    engine::AppConfig config = GameRun::Config();
    config.assetsDir = dir_;
    return config;
}

}  // namespace startuptest
