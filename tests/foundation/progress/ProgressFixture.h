#pragma once
// A headless App at a fixed device time, with an empty store, the fixture tables and settings, and the saved
// progress loaded as at a first start. Errors that a test does not expect fail it.

#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/EncryptHelper.h"
#include "foundation/services/NetWorkTime.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace progresstest {

/// The device's clock when a test starts: a Wednesday afternoon.
inline engine::CivilTime StartTime() {
    return engine::CivilTime::FromFields(2024, 5, 15, 14, 30, 0);
}

class ProgressTest : public ::testing::Test {
protected:
    explicit ProgressTest(std::filesystem::path assets = std::filesystem::path(LADLE_FOUNDATION_FIXTURES) / "assets")
        : app_(Config(std::move(assets), dataDir_.path)) {
        app_.Log().SetEcho(false);
        app_.Log().AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        if (!app_.OpenStore() || !app_.Prefs()) throw std::runtime_error("the test store did not open");
    }
    void TearDown() override { EXPECT_TRUE(errors.empty()) << errors.front(); }

    static engine::AppConfig Config(std::filesystem::path assets, std::filesystem::path dataDir) {
        engine::AppConfig c;
        c.headless = true;
        c.assetsDir = std::move(assets);
        c.dataDir = std::move(dataDir);
        c.now = StartTime();
        return c;
    }

    /// A store folder of its own for each test, so that tests run side by side; removed after the App.
    struct DataDir {
        DataDir() {
            const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
            const std::string name = std::string(test->test_suite_name()) + "." + test->name();
            path =
                std::filesystem::temp_directory_path() / ("ladle-progress-" + std::to_string(::getpid()) + "-" + name);
            std::filesystem::remove_all(path);
        }
        ~DataDir() {
            std::error_code ignored;
            std::filesystem::remove_all(path, ignored);
        }
        std::filesystem::path path;
    };

    ladle::PlayerInfo& Player() { return ladle::PlayerInfo::Instance(); }
    engine::PrefStore& Store() { return *app_.Prefs(); }
    /// The clear text stored under a key ("" when absent or undecryptable).
    std::string Clear(const std::string& key) { return ladle::EncryptHelper::AesDecrypt(Store().GetString(key)); }
    /// Stores a clear text encrypted, as the game would.
    void Put(const std::string& key, const std::string& clear) {
        Store().SetString(key, ladle::EncryptHelper::AesEncrypt(clear));
    }
    void SetWebTime(engine::CivilTime t) { ladle::NetWorkTime::Instance().WebDateTime = t; }
    /// The plain last-exit time the lives code writes.
    void SetOffline(engine::CivilTime t) { Store().SetString(ladle::PlayerData::OffLineTime, t.FormatUs()); }

    DataDir dataDir_;  // first: it outlives the App
    engine::App app_;
    std::vector<std::string> errors;
};

/// The same, with the progress loaded.
class LoadedTest : public ProgressTest {
protected:
    void SetUp() override { Player().Init(); }
};

}  // namespace progresstest
