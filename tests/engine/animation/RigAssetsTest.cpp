#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {

class RigAssetsTest : public ::testing::Test {
protected:
    RigAssetsTest() {
        AppConfig config;
        config.headless = true;
        config.assetsDir = LADLE_SOURCE_ASSETS;
        app_ = std::make_unique<App>(config);
        app_->Log().SetEcho(false);
    }
    ~RigAssetsTest() override { EXPECT_EQ(app_->Log().ErrorCount(), 0); }

    Rig& MakeRig(const std::string& path) {
        Node& node = app_->Scenes().Current().CreateRoot(path);
        Rig& rig = node.Add<Rig>();
        rig.SetData(app_->GetAssets().GetRig(path));
        rig.Initialize(true);
        return rig;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            app_->Frame(1.0f / 60);
    }

    std::unique_ptr<App> app_;
};

TEST_F(RigAssetsTest, EveryRigLoadsWithTheClipsItPromises) {
    const std::map<std::string, std::vector<std::string>> promised = {
        {"rigs/Person", {"idle", "walk", "blink", "happy", "worried", "angry", "served", "eat"}},
        {"rigs/Guest1", {"idle", "walk", "blink", "happy", "worried", "angry", "served", "eat"}},
        {"rigs/Machine", {"idle", "work", "done", "burnt"}},
        {"rigs/Icon", {"idle", "pop", "pulse"}},
        {"rigs/Hand", {"zuoshang", "youshang", "shuangji"}},
    };
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LADLE_SOURCE_ASSETS) / "rigs")) {
        const std::string path = "rigs/" + entry.path().stem().string();
        EXPECT_TRUE(promised.contains(path)) << path << " is not checked here";
    }
    for (const auto& [path, clips] : promised) {
        Ref<RigData> data = app_->GetAssets().GetRig(path);
        ASSERT_TRUE(data) << path;
        for (const std::string& clip : clips) {
            const RigClip* c = data->FindClip(clip);
            ASSERT_TRUE(c) << path << " " << clip;
            EXPECT_GT(c->duration, 0) << path << " " << clip;
        }
        // Every clip plays through with a sane pose.
        Rig& rig = MakeRig(path);
        for (const RigClip& clip : data->Clips()) {
            rig.SetAnimation(0, clip.name, false);
            for (float t = 0; t <= clip.duration; t += 0.05f) {
                rig.Animate(0.05f);
                for (const RigBone& bone : data->Bones()) {
                    const vec2 p = rig.BoneTransform(bone.name).Apply({0, 0});
                    EXPECT_TRUE(std::isfinite(p.x) && std::abs(p.x) < 1000 && std::abs(p.y) < 1000)
                        << path << " " << clip.name << " " << bone.name;
                }
            }
        }
    }
}

TEST_F(RigAssetsTest, CustomerIsAPersonWithItsOwnSpritesAndColours) {
    Rig& guest = MakeRig("rigs/Guest1");
    Rig& person = MakeRig("rigs/Person");
    EXPECT_EQ(guest.SlotSprite("hair"), "people/Guest1Hair");
    EXPECT_EQ(guest.SlotSprite("face"), "people/FaceCalm") << "faces are shared";
    EXPECT_NE(guest.SlotColor("body"), person.SlotColor("body"));
    EXPECT_EQ(guest.SlotSprite("hat"), "");
    guest.SetSkin("holiday");
    EXPECT_EQ(guest.SlotSprite("hat"), "people/Guest1HolidayHat");
    EXPECT_EQ(guest.SlotSprite("hair"), "people/Guest1Hair");
    for (const RigSlot& slot : guest.Data()->Slots()) {
        const std::string sprite = guest.SlotSprite(slot.name);
        EXPECT_TRUE(sprite.empty() || sprite.starts_with("people/")) << sprite;
    }
}

TEST_F(RigAssetsTest, BlinkOverAMoodLeavesTheMoodsFace) {
    Rig& guest = MakeRig("rigs/Guest1");
    guest.SetAnimation(0, "walk", true);
    guest.SetAnimation(1, "angry", true);
    guest.SetAnimation(2, "blink", false);
    Frames(2);
    EXPECT_EQ(guest.SlotSprite("lids"), "people/Lids");
    EXPECT_EQ(guest.SlotSprite("face"), "people/FaceAngry");
    Frames(20);
    EXPECT_EQ(guest.SlotSprite("lids"), "");
    EXPECT_EQ(guest.SlotSprite("face"), "people/FaceAngry");
    // Walking bobs the whole figure while the mood shakes the head.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 36; ++i) {
        Frames(1);
        const float y = guest.BoneTransform("root").Apply({0, 0}).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
    }
    EXPECT_NEAR(highest - lowest, 8, 0.5f);
}

}  // namespace
