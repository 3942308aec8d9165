#pragma once
// A headless App over a copy of the shipped tables, in which a test replaces the tables it is about, and a
// record of the errors logged. The live connections start empty and are emptied again afterwards.

#include "engine/core/App.h"
#include "foundation/services/LiveState.h"
#include "foundation/tables/GameData.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace foundationtest {

inline engine::AppConfig HeadlessConfig(const std::filesystem::path& assets, const std::filesystem::path& generated) {
    engine::AppConfig config;
    config.headless = true;
    config.assetsDir = assets;
    config.generatedAssetsDir = generated;
    return config;
}

/// Catches the App's error lines; with `bindings` off, not those of a binding that found nothing (a fixture that
/// builds bare stand-ins of the game's panels).
class ErrorLog {
public:
    explicit ErrorLog(engine::App& app, bool bindings = true) {
        app.Log().SetEcho(false);
        app.Log().AddListener([this, bindings](engine::LogLevel level, const std::string& line) {
            if (level != engine::LogLevel::Error) return;
            if (!bindings && IsMissingBinding(line)) return;
            lines.push_back(line);
        });
    }
    static bool IsMissingBinding(const std::string& line) { return line.starts_with("Missing binding in "); }
    /// The lines so far, forgotten once taken.
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
};

class TableTest : public ::testing::Test {
protected:
    TableTest() : dir_(MakeDir()), app_(HeadlessConfig(dir_, LADLE_BUILD_ASSETS)), log_(app_) {
        ladle::Live() = {};
        // Tables not shipped with the source (generated at build time) come from the build's folder.
        std::filesystem::create_directories(dir_ / "Table");
        for (const auto& entry :
             std::filesystem::directory_iterator(std::filesystem::path(LADLE_SOURCE_ASSETS) / "Table"))
            std::filesystem::copy_file(entry.path(), dir_ / "Table" / entry.path().filename());
    }
    ~TableTest() override {
        ladle::Live() = {};
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }

    /// Replaces (or adds) "Table/<name>.json".
    void Write(const std::string& name, const std::string& json) {
        std::ofstream(dir_ / "Table" / (name + ".json"), std::ios::binary) << json;
    }
    void Remove(const std::string& name) { std::filesystem::remove(dir_ / "Table" / (name + ".json")); }

    /// Init that must succeed without an error.
    ladle::GameData& Loaded() {
        ladle::GameData& data = ladle::GameData::Instance();
        EXPECT_TRUE(data.Init()) << data.LoadError();
        EXPECT_EQ(log_.Take(), std::vector<std::string>{});
        return data;
    }

    static std::filesystem::path MakeDir() {
        static int count = 0;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        return std::filesystem::path(::testing::TempDir()) /
               ("ladle-tables-" + std::to_string(::getpid()) + "-" + test->name() + "-" + std::to_string(++count));
    }

    std::filesystem::path dir_;
    engine::App app_;
    ErrorLog log_;
};

}  // namespace foundationtest
