#pragma once
// A headless App for the services: the shipped assets with a copy of the tables that a test may replace, the
// generated clips, a store of its own, and the device clock at a fixed time. Errors that a test does not
// expect fail it.

#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/TextMeasure.h"
#include "foundation/tables/GameData.h"
#include "tests/foundation/TableFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace servicetest {

/// The device's clock when a test starts: a Wednesday afternoon.
inline engine::CivilTime StartTime() {
    return engine::CivilTime::FromFields(2024, 5, 15, 14, 30, 0);
}

class ServiceTest : public ::testing::Test {
protected:
    // The services' tests build bare stand-ins of panels and kitchens, without the children the game's own bind;
    // the play scripts check the bindings of the real scenes.
    ServiceTest() : app_(Config(dir_)), log_(app_, false) {
        ladle::Live() = {};
        if (!app_.OpenStore() || !app_.Prefs()) throw std::runtime_error("the test store did not open");
        app_.Scenes().SetFactory([](const std::string&) { return std::vector<std::unique_ptr<engine::Node>>{}; });
    }
    ~ServiceTest() override {
        ladle::Live() = {};
        ladle::CurrentTextMeasure() = {};
    }
    void TearDown() override { EXPECT_EQ(log_.Take(), std::vector<std::string>{}); }

    /// A table row with every field of the record: `fields` (JSON members) over the defaults.
    static std::string JsonRow(const std::string& defaults, const std::string& fields) {
        return "{" + fields + ", " + defaults + "}";
    }
    /// Replaces (or adds) "Table/<name>.json"; call before Tables().
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(dir_.path / "assets" / "Table" / (name + ".json"), std::ios::binary) << json;
    }
    /// The tables, loaded; must load without an error.
    ladle::GameData& Tables() {
        ladle::GameData& data = ladle::GameData::Instance();
        EXPECT_TRUE(data.Init()) << data.LoadError();
        return data;
    }
    /// Runs frames of 1/60 s for this long.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60)
            app_.Frame(1.0f / 60);
    }
    /// Makes the named scene current (an empty one).
    void EnterScene(const std::string& name) {
        app_.Scenes().Load(name);
        app_.Frame(1.0f / 60);
    }

    struct Dir {
        Dir() {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            path = std::filesystem::temp_directory_path() / ("ladle-services-" + std::to_string(::getpid()) + "-" +
                                                             test->test_suite_name() + "." + test->name());
            std::filesystem::remove_all(path);
            const std::filesystem::path source = LADLE_SOURCE_ASSETS;
            std::filesystem::create_directories(path / "assets" / "Table");
            for (const auto& entry : std::filesystem::directory_iterator(source / "Table"))
                std::filesystem::copy_file(entry.path(), path / "assets" / "Table" / entry.path().filename());
            std::filesystem::copy_file(source / "settings.json", path / "assets" / "settings.json");
            for (const char* folder : {"templates", "art", "sound", "rigs", "scenes"})
                if (std::filesystem::exists(source / folder))
                    std::filesystem::create_directory_symlink(source / folder, path / "assets" / folder);
        }
        ~Dir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };
    static engine::AppConfig Config(const Dir& dir) {
        engine::AppConfig c = foundationtest::HeadlessConfig(dir.path / "assets", LADLE_BUILD_ASSETS);
        c.dataDir = dir.path / "data";
        c.now = StartTime();
        return c;
    }

    Dir dir_;  // first: it outlives the App
    engine::App app_;
    foundationtest::ErrorLog log_;
};

}  // namespace servicetest
