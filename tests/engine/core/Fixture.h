#pragma once
// A headless App with a scene to put nodes in, and a count of the errors it logged.

#include "engine/core/App.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

namespace enginetest {

class AppTest : public ::testing::Test {
protected:
    AppTest() : app_(Config()) {
        app_.Log().SetEcho(false);
        app_.Log().AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
    }
    static engine::AppConfig Config() {
        engine::AppConfig c;
        c.headless = true;
        return c;
    }
    engine::Node& Root(const std::string& name = "Root") { return app_.Scenes().Current().CreateRoot(name); }
    /// Runs frames of 1/60 s.
    void Frames(int n = 1) {
        for (int i = 0; i < n; ++i)
            app_.Frame(1.0f / 60);
    }
    void Seconds(float s) { Frames(static_cast<int>(s * 60 + 0.5f)); }

    engine::App app_;
    std::vector<std::string> errors;
};

}  // namespace enginetest
