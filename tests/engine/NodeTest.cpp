/*
 * Checks that Find takes a path relative to its own node, while Path spells the names from the
 * root down.
 */
#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(Node, Builds) {
    AppConfig config;
    config.headless = true;
    App app(config);
    Node& root = app.Scenes().Current().CreateRoot("Root");
    root.AddChild("A").AddChild("B");
    EXPECT_EQ(root.Find("A/B")->Path(), "Root/A/B");
}
