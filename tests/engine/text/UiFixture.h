#pragma once
// A headless App with one root node whose units are canvas pixels, for the text and layout tests. A test fails
// on any error logged that it did not announce.

#include "engine/core/App.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutSystem.h"

#include <gtest/gtest.h>

#include <memory>

namespace engine::test {

class UiFixture : public ::testing::Test {
protected:
    UiFixture() {
        AppConfig config;
        config.headless = true;
        app_ = std::make_unique<App>(config);
        app_->Log().SetEcho(false);
        root_ = &app_->Scenes().Current().CreateRoot("Canvas");
        root_->SetSize({1280, 720});
        // World units are canvas pixels here; the window is the canvas, y down.
        list_.SetWorldToWindow({1, 0, 0, -1, 640, 360}, 1);
    }
    ~UiFixture() override { EXPECT_EQ(app_->Log().ErrorCount(), expectedErrors_) << "errors logged"; }

    Node& AddNode(const char* name, vec2 size, Node* parent = nullptr) {
        Node& n = (parent ? *parent : *root_).AddChild(name);
        n.SetSize(size);
        return n;
    }
    /// A frame, then the layout pass (which the App runs in its layout phase).
    void Frame(float seconds = 1.0f / 60) {
        app_->Frame(seconds);
        app_->Layouts().Update(app_->Scenes());
    }
    void ExpectErrors(int n) { expectedErrors_ += n; }

    std::unique_ptr<App> app_;
    Node* root_ = nullptr;
    DrawList list_;
    int expectedErrors_ = 0;
};

/// A node's rectangle in its parent's space: lower-left corner and size.
inline Rect InParent(const Node& n) {
    const Rect r = n.LocalRect();
    const vec2 p(n.LocalPosition());
    return {p.x + r.x, p.y + r.y, r.w, r.h};
}

}  // namespace engine::test
