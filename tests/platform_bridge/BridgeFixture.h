#pragma once
// The real game, headless, started up as at a first start on the shipped tables, on a chosen platform (Android
// with the local stand-in, iOS with an optional recording host, or none). The App can be killed and started
// again on the same save. Errors that a test does not expect fail it.

#include "app/Game.h"
#include "app/Options.h"
#include "engine/core/App.h"
#include "engine/scene/Scene.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/LiveState.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "platform_bridge/AndroidStandIn.h"
#include "platform_bridge/IosHost.h"
#include "platform_bridge/NimSDK.h"
#include "tests/foundation/TableFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace bridgetest {

/// An iOS host that records every command and answers from a table (the empty text otherwise).
class RecordingHost final : public ladle::IosHost {
public:
    struct Command {
        int id;
        std::string body;
    };
    std::string Invoke(int commandId, const std::string& body) override {
        commands.push_back({commandId, body});
        const auto it = answers.find(commandId);
        return it == answers.end() ? std::string() : it->second;
    }
    std::vector<Command> commands;
    std::map<int, std::string> answers;
};

class BridgeTest : public ::testing::Test {
public:
    static constexpr float Frame = 1.0f / 60;

    ~BridgeTest() override {
        app_.reset();
        ladle::Live() = {};
        std::error_code ignored;
        std::filesystem::remove_all(dataDir_, ignored);
    }
    void TearDown() override { EXPECT_TRUE(errors_.empty()) << errors_.front(); }

    // Public, so that the table-driven histories can play on the fixture.
    /// Starts (or, after Kill, restarts) the game on `platform`, with settings of `settingsFile` when given.
    void Start(ladle::PlatformChoice platform, const std::filesystem::path& settingsFile = {}) {
        platform_ = platform;
        ladle::Live() = {};
        engine::AppConfig config;
        config.headless = true;
        config.assetsDir = assetsDir;
        config.generatedAssetsDir = LADLE_BUILD_ASSETS;
        config.dataDir = dataDir_;
        config.now = engine::CivilTime::FromFields(2027, 1, 4, 10, 0, 0);
        config.settingsFile = settingsFile;
        app_.emplace(config);
        app_->Log().SetEcho(false);
        app_->Log().AddListener([this](engine::LogLevel level, const std::string& line) {
            // Its menus are bare stand-ins: the play scripts check the bindings of the real scenes.
            if (level == engine::LogLevel::Error && !foundationtest::ErrorLog::IsMissingBinding(line))
                errors_.push_back(line);
        });
        ASSERT_TRUE(app_->OpenStore());
        ladle::Options options;
        options.app = config;
        options.platform = platform;
        ladle::SetUpGame(*app_, options);
        ASSERT_TRUE(ladle::GameManager::Instance().Init()) << ladle::GameManager::Instance().StartError();
    }
    /// Ends the run as a killed process would: what the last frame committed stays.
    void Kill() {
        app_->MarkKilled();
        app_.reset();
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += Frame)
            app_->Frame(Frame);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app_->Frame(Frame);
    }

    ladle::NimSDK& Sdk() { return ladle::NimSDK::Instance(); }
    ladle::PlayerInfo& Player() { return ladle::PlayerInfo::Instance(); }
    ladle::AndroidStandIn& StandIn() { return static_cast<ladle::AndroidStandIn&>(*Sdk().Platform()); }
    const ladle::InAppPurchase& Product(const std::string& sku) {
        const ladle::InAppPurchase* product = ladle::GameData::Instance().GetInAppPurchaseDataBySku(sku);
        if (!product) throw std::runtime_error("no product " + sku);
        return *product;
    }
    /// Copies of the pending orders and codes.
    std::vector<std::string> Pending() { return Player().GetHistoryPurchaseInfos(); }
    std::vector<std::string> Codes() { return Player().GetGameCodeList(); }

    /// What a store panel does: buy, and grant in the callback only a paid in-app reply of its own product.
    void Buy(const std::string& sku, const engine::Object* owner = nullptr) {
        Sdk().Purchase(
            ladle::PURCHASETYPE::PURCHASETYPE_INAPP, sku,
            [this, sku] {
                ++callbackCalls;
                ladle::NimSDK& sdk = Sdk();
                if (sdk.result != 0 || sdk.type != ladle::NimSDK::INAPP || sdk.sku != sku) return;
                const ladle::InAppPurchase& product = Product(sku);
                ladle::GameManager::Instance().PruchaseCompleteReward(product.gem_Base, product.voucher, false);
            },
            owner);
    }

    /// Errors the test means to cause; forgotten once taken.
    std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }

    int callbackCalls = 0;
    /// The assets the game starts on: the shipped ones unless a test sets up its own.
    std::filesystem::path assetsDir = LADLE_SOURCE_ASSETS;
    std::optional<engine::App> app_;
    ladle::PlatformChoice platform_ = ladle::PlatformChoice::None;

private:
    std::filesystem::path dataDir_ = [] {
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name)
            if (c == '/') c = '_';
        auto path =
            std::filesystem::temp_directory_path() / ("ladle-bridge-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
        return path;
    }();
    std::vector<std::string> errors_;
};

}  // namespace bridgetest
