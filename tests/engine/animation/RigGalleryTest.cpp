// Draws the people rigs side by side in their clips and saves the pictures, for looking at after art changes:
//     LADLE_RIG_GALLERY=/tmp/gallery build/tests/engine_tests --gtest_filter='RigGallery*'
// Without the variable they go to the test's temporary folder; either way each figure must draw every part it
// shows (a sprite name that resolves to no cell draws nothing).

#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

using namespace engine;

namespace {

struct Pose {
    std::string body;  // track 0
    std::string mood;  // track 1, may be empty
    float at;          // seconds played
};

class RigGallery : public ::testing::Test {
protected:
    RigGallery() {
        AppConfig config;
        config.headless = true;
        config.assetsDir = LADLE_SOURCE_ASSETS;
        app_ = std::make_unique<App>(config);
        app_->Log().SetEcho(false);
        const char* dir = std::getenv("LADLE_RIG_GALLERY");
        out_ = dir ? std::filesystem::path(dir) : std::filesystem::path(::testing::TempDir()) / "rig-gallery";
    }
    ~RigGallery() override { EXPECT_EQ(app_->Log().ErrorCount(), 0); }

    /// Lays the rigs out five to a row, plays the pose, draws, and saves the picture when asked to.
    /// The number of quads drawn, which the caller checks against the parts shown.
    std::size_t Draw(const std::string& picture, const std::vector<std::string>& rigs, const std::string& skin,
                     const Pose& pose) {
        Scene& scene = app_->Scenes().Current();
        scene.SetClearColor(Color::Hex("#fde7c4"));
        Node& canvas = scene.CreateRoot("Canvas");
        canvas.Add<Canvas>();
        std::vector<Rig*> made;
        for (std::size_t i = 0; i < rigs.size(); ++i) {
            Node& n = canvas.AddChild(rigs[i]);
            n.SetAnchoredPosition({-500.0f + 250.0f * static_cast<float>(i % 5), i < 5 ? 20.0f : -340.0f});
            Rig& rig = n.Add<Rig>();
            rig.SetData(app_->GetAssets().GetRig("rigs/" + rigs[i]));
            rig.Initialize(true);
            if (!skin.empty()) rig.SetSkin(skin);
            rig.SetAnimation(0, pose.body, true);
            if (!pose.mood.empty()) rig.SetAnimation(1, pose.mood, true);
            made.push_back(&rig);
        }
        for (float t = 0; t < pose.at; t += 1.0f / 60)
            app_->Frame(1.0f / 60);
        app_->Frame(0);
        std::size_t shown = 0;
        for (Rig* rig : made)
            for (const RigSlot& slot : rig->Data()->Slots())
                if (!rig->SlotSprite(slot.name).empty() && rig->SlotColor(slot.name).a > 0) ++shown;
        std::filesystem::create_directories(out_);
        EXPECT_TRUE(app_->GetRenderer()->SaveScreenshot(out_ / (picture + ".png")));
        std::size_t quads = app_->GetRenderer()->LastFrame().Vertices().size() / 4;
        canvas.Destroy();
        app_->Frame(0);
        EXPECT_EQ(quads, shown) << picture << ": a part that should show drew nothing";
        return quads;
    }

    std::unique_ptr<App> app_;
    std::filesystem::path out_;
};

std::vector<std::string> Named(const char* prefix, std::initializer_list<int> numbers) {
    std::vector<std::string> names;
    for (int n : numbers)
        names.push_back(prefix + std::to_string(n));
    return names;
}

TEST_F(RigGallery, GuestsAndChefsDrawEveryPartTheyShow) {
    const auto guests = Named("Guest", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    const auto chefs = Named("Chef", {100, 101, 102, 103, 104, 105, 200, 201, 202});
    const std::vector<std::pair<std::string, Pose>> guestPoses = {
        {"idle", {"idle", "", 1.2f}},
        {"happy", {"idle", "happy", 0.3f}},
        {"worried", {"idle", "worried", 0.8f}},
        {"angry", {"idle", "angry", 0.45f}},
        {"furious", {"walk", "furious", 0.1f}},
        {"served", {"served", "", 0.3f}},
        {"eat", {"eat", "", 0.15f}},
        {"walk", {"walk_happy", "", 0.15f}},
        {"stand3", {"stand3", "", 0.1f}},
        {"shangcai", {"shangcai", "", 0.3f}},
        {"xiaoshi", {"xiaoshi", "", 0.25f}},
        {"xiaoshi-end", {"xiaoshi", "", 0.42f}},
        {"blink", {"idle", "blink", 0.05f}},
    };
    for (const auto& [name, pose] : guestPoses)
        Draw("guests-" + name, guests, "", pose);
    Draw("guests-holiday", guests, "holiday", {"idle", "", 0.5f});
    Draw("chefs-idle", chefs, "", {"idle", "", 1.2f});
    Draw("chefs-happy", chefs, "", {"idle", "happy", 0.3f});
    Draw("chefs-skill", chefs, "", {"skill", "", 0.2f});
    Draw("chefs-idle4", chefs, "", {"idle4", "", 1.4f});
    Draw("chefs-pingjia", chefs, "", {"pingjia", "", 0.25f});
    Draw("chefs-shoujisuipian-reach", chefs, "", {"shoujisuipian", "", 0.3f});
    Draw("chefs-shoujisuipian-hug", chefs, "", {"shoujisuipian", "", 0.7f});
    Draw("chefs-holiday", chefs, "holiday", {"idle", "", 0.5f});
}

TEST_F(RigGallery, KitchenMachinesDrawEveryPartTheyShow) {
    const std::vector<std::string> drinks = {"BubbleMachine1", "BubbleMachine2", "BubbleMachine3"};
    const std::vector<std::string> pots = {"RoasterAnim1", "RoasterAnim2", "RoasterAnim3"};
    Draw("bubble-idle", drinks, "", {"idle", "", 0.5f});
    Draw("bubble-idle2", drinks, "", {"idle2", "", 0.2f});
    Draw("bubble-idle2-blink", drinks, "", {"idle2", "", 0.4f});
    for (const auto& [clip, at] :
         std::vector<std::pair<std::string, float>>{{"idle", 0.2f}, {"kao1", 0.4f}, {"kao2", 0.16f}, {"kao3", 0.25f}})
        Draw("roaster-" + clip, pots, "", {clip, "", at});
    // Restaurant 4's oven, one skin a level: empty, baking, done and burnt.
    for (const char* skin : {"lv1", "lv2", "lv3"})
        for (const auto& [clip, at] : std::vector<std::pair<std::string, float>>{
                 {"idle", 0.2f}, {"kao", 0.4f}, {"kaoshu", 0.3f}, {"kaohu", 0.25f}})
            Draw(fmt::format("oven-{}-{}", skin, clip), {"OvenAnim"}, skin, {clip, "", at});
}

// The bistro's oven baking, done and burnt, each at another upgrade level's skin, and its slicer's knife mid-chop.
TEST_F(RigGallery, TheBistroOvenAndKnifeDrawEveryPartTheyShow) {
    for (const auto& [clip, skin, at] : std::vector<std::tuple<std::string, std::string, float>>{
             {"idle2", "lv1", 0.4f}, {"idle3", "lv2", 0.5f}, {"idle4", "lv3", 0.3f}})
        Draw("oven-" + clip, {"Shop7Oven"}, skin, {clip, "", at});
    Draw("knife", {"Shop7Knife"}, "", {"animation", "", 0.18f});
}

}  // namespace
