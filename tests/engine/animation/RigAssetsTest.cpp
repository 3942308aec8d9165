#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <set>

using namespace engine;

namespace {

// What the game asks each kind of rig for by name.
const std::vector<std::string> PersonClips = {
    "idle", "walk",   "blink",  "happy",  "worried",    "angry",        "furious",  "served",
    "eat",  "stand1", "stand2", "stand3", "walk_happy", "walk_unhappy", "shangcai", "xiaoshi",
};
const std::vector<std::string> ChefClips = {"idle", "happy", "skill", "idle3", "jineng", "shengli", "guanka"};

/// Rigs whose sprites nobody has drawn yet: they load and play, but their slots are not checked.
const std::set<std::string> AwaitingArt = {"rigs/Machine"};

std::vector<std::string> PromisedClips(const std::string& path) {
    const std::string name = path.substr(path.find('/') + 1);
    if (name == "Person" || name.starts_with("Guest")) return PersonClips;
    if (name.starts_with("Chef")) {
        std::vector<std::string> clips = PersonClips;
        clips.insert(clips.end(), ChefClips.begin(), ChefClips.end());
        return clips;
    }
    if (name == "Machine") return {"idle", "work", "done", "burnt"};
    // Restaurant 1: the drink machine ready and making a drink; a roaster pot empty, roasting, done and burnt.
    if (name.starts_with("BubbleMachine")) return {"idle", "idle2"};
    if (name.starts_with("RoasterAnim")) return {"idle", "kao1", "kao2", "kao3"};
    // Restaurant 2: the popcorn cart ready, popping a batch, and done.
    if (name.starts_with("PopcornAnim")) return {"idle", "operation", "ok"};
    // Restaurant 4: the dessert oven empty, baking, done and burnt.
    if (name == "OvenAnim") return {"idle", "kao", "kaoshu", "kaohu"};
    // Restaurant 3: the fryer ready, frying, done and burnt; the oyster oven baking, and shutting when done.
    if (name == "FrenchFriesAnim") return {"idle", "youzha1", "youzha2", "youzha3"};
    if (name == "OystersAnim") return {"open", "idle"};
    // Restaurant 5: the cleaver over the work bench while a duck is sliced.
    if (name == "DuckKnife") return {"animation"};
    // Restaurant 6: a rice pot's lid lifting, resting open, closing and rattling over cooking rice.
    if (name == "Shop6PotLid") return {"open", "open_idle", "close", "close_idle"};
    // Restaurant 7: the oven cold, baking, done and burnt; the lemon slicer's knife cutting.
    if (name == "Shop7Oven") return {"idle", "idle2", "idle3", "idle4"};
    if (name == "Shop7Knife") return {"animation"};
    if (name == "Icon") return {"idle", "pop", "pulse"};
    // A customer's pay: small, usual and large.
    if (name == "CoinBurst") return {"animation", "animation2", "animation3"};
    if (name == "Hand") return {"zuoshang", "youshang", "shuangji"};
    // The level HUD: the skill badge, a chef skill's figure, a booster's mark; the level panels' booster icons and
    // the heart that quitting costs.
    if (name == "SkillIcon") return {"idle1", "touch1"};
    if (name == "SkillFx") return {"idle1", "touch1", "touch2", "touch3", "touch4", "touch5"};
    if (name == "BoosterMark") return {"idle", "open"};
    if (name == "BoosterIcon") return {"idle1"};
    if (name == "FoodUnlock") return {"idle", "open"};
    if (name == "HeartLost") return {"animation"};
    // The event HUD's level-up badge, waiting and flying off.
    if (name == "ExpUpBadge") return {"idle", "fei"};
    // The medal of a reached achievement.
    if (name == "AchievementBurst") return {"animation"};
    // The menu map's decorations and the holiday's house.
    if (name.starts_with("MapCard") || name == "MapTent" || name == "MapHauntedHouse") return {"animation"};
    // The continue offer's item icons and its video icon.
    if (name == "OfferIcon") return {"idle1", "animation"};
    if (name == "ExpUpBadge") return {"idle", "fei"};
    if (name == "StoreHint") return {"idle"};
    // Kitchen effects: the combo burst over a dish, the hand of automatic service.
    if (name == "ComboFx" || name == "WaiterHand") return {"animation"};
    if (name == "LoadingPot" || name.starts_with("loading_ ")) return {"animation", "animation2"};
    // A won level: the secret gift's box and glow, the video mark on a video offer.
    if (name == "WinGift" || name == "WinLight" || name == "WinVideo") return {"animation"};
    // The level path's gift box and the key that flies into it; the salutes of a restaurant unlocked.
    if (name == "GiftBox") return {"idle1", "idle2", "open"};
    if (name == "StoreBox") return {"open", "idle", "reward"};
    if (name == "KeyPop") return {"idle"};
    if (name == "ExpUpBadge") return {"idle", "fei"};
    if (name == "NewChefStars") return {"animation"};
    if (name == "Salute") return {"kaipao"};
    // The holiday hub: its checkpoints on the map, its animated buttons and their glow, the gem counter's gem,
    // and a trophy just won.
    if (name == "HolidayLevelItem") return {"idle1", "idle2", "idle3"};
    if (name == "HolidayPackage") return {"animation"};
    if (name == "HolidaySprint" || name == "HolidayTrophy" || name == "HolidayExchange") return {"idle", "touch"};
    if (name == "HolidaySign") return {"idle", "idle2"};
    if (name == "HolidayGem") return {"idle", "huode"};
    if (name == "HolidayButtonGlow") return {"animation"};
    if (name == "HolidayTrophyWon") return {"chu", "idle"};
    return {};
}

std::vector<std::string> AllRigs() {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(LADLE_SOURCE_ASSETS) / "rigs"))
        if (entry.path().extension() == ".xml") paths.push_back("rigs/" + entry.path().stem().string());
    std::sort(paths.begin(), paths.end());
    return paths;
}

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
    const std::vector<std::string> paths = AllRigs();
    EXPECT_GE(paths.size(), 24u) << "Person, Chef, ten guests, nine chefs, Machine, Icon, Hand";
    for (const std::string& path : paths) {
        Ref<RigData> data = app_->GetAssets().GetRig(path);
        ASSERT_TRUE(data) << path;
        const std::vector<std::string> promised = PromisedClips(path);
        EXPECT_FALSE(promised.empty()) << path << " is not checked here: say which clips it promises";
        for (const std::string& clip : promised) {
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

TEST_F(RigAssetsTest, EveryAttachmentOfEverySkinIsADrawnSprite) {
    for (const std::string& path : AllRigs()) {
        Ref<RigData> data = app_->GetAssets().GetRig(path);
        ASSERT_TRUE(data) << path;
        // What each slot can show: its rest attachment and every one a clip keys.
        std::map<int, std::set<std::string>> shown;
        for (std::size_t i = 0; i < data->Slots().size(); ++i)
            shown[static_cast<int>(i)].insert(data->Slots()[i].attachment);
        for (const RigClip& clip : data->Clips())
            for (const RigAttachmentTimeline& line : clip.attachments)
                for (const RigAttachmentKey& key : line.keys)
                    shown[line.slot].insert(key.attachment);
        int missing = 0;
        for (int skin = 0; skin < static_cast<int>(data->Skins().size()); ++skin) {
            for (const auto& [slot, attachments] : shown) {
                for (const std::string& attachment : attachments) {
                    if (attachment.empty()) continue;
                    const std::string& sprite = data->SpriteFor(skin, slot, attachment);
                    if (sprite.empty() || app_->GetAssets().GetSprite(sprite)) continue;
                    ++missing;
                    if (!AwaitingArt.contains(path))
                        ADD_FAILURE() << path << " skin " << data->Skins()[skin].name << " slot "
                                      << data->Slots()[slot].name << " \"" << attachment << "\": no sprite " << sprite;
                }
            }
        }
        if (AwaitingArt.contains(path)) {
            EXPECT_GT(missing, 0) << path << " is drawn now: check it like the others";
        }
    }
}

TEST_F(RigAssetsTest, LooksDifferInTheirPartsAndShareTheFaces) {
    Rig& person = MakeRig("rigs/Person");
    std::set<std::string> torsos, outfits, holidays;
    for (int n = 1; n <= 10; ++n) {
        Rig& guest = MakeRig("rigs/Guest" + std::to_string(n));
        const std::string torso = "people/Torso_" + std::to_string(n);
        EXPECT_EQ(guest.SlotSprite("torso"), torso);
        // Torso n takes arms n.
        EXPECT_EQ(guest.SlotSprite("armL"), "people/Arm_L_" + std::to_string(n));
        EXPECT_EQ(guest.SlotSprite("armR"), "people/Arm_R_" + std::to_string(n));
        // The skin shows through the sleeve's hand or forearm in the head's own tone, on both sides alike.
        const std::string head = guest.SlotSprite("head");
        const std::string tone = head.substr(head.find('_') + 1);
        for (const char* side : {"L", "R"}) {
            const std::string hand = guest.SlotSprite(std::string("hand") + side);
            const std::string forearm = guest.SlotSprite(std::string("forearm") + side);
            EXPECT_TRUE(hand.empty() || forearm.empty()) << torso;
            const std::string skinPart = hand.empty() ? forearm : hand;
            if (tone == "Light") {
                EXPECT_EQ(skinPart, "") << torso << ": the arms already carry light skin";
            } else {
                EXPECT_EQ(skinPart.substr(skinPart.find('_') + 1), tone) << torso << " " << side;
            }
        }
        EXPECT_EQ(guest.SlotSprite("face"), person.SlotSprite("face")) << "faces are shared";
        std::string outfit;
        for (const RigSlot& slot : guest.Data()->Slots())
            outfit += guest.SlotSprite(slot.name) + ";";
        outfits.insert(outfit);
        guest.SetSkin("holiday");
        EXPECT_EQ(guest.SlotSprite("torso"), torso) << "the holiday look keeps the clothes";
        std::string holiday;
        for (const RigSlot& slot : guest.Data()->Slots())
            holiday += guest.SlotSprite(slot.name) + ";";
        EXPECT_NE(holiday, outfit) << "Guest" << n << " wears nothing for the holiday";
    }
    EXPECT_EQ(outfits.size(), 10u) << "two guests look the same";
}

TEST_F(RigAssetsTest, ChefsWearWhitesAndEachTheirOwnBadge) {
    std::set<std::string> badges;
    for (int n : {100, 101, 102, 103, 104, 105, 200, 201, 202}) {
        Rig& chef = MakeRig("rigs/Chef" + std::to_string(n));
        EXPECT_EQ(chef.SlotSprite("torso"), "people/Torso_Chef") << n;
        EXPECT_EQ(chef.SlotSprite("armL"), "people/Arm_L_Chef") << n;
        EXPECT_FALSE(chef.SlotSprite("hat").empty()) << n << " has no hat";
        badges.insert(chef.SlotSprite("badge"));
    }
    EXPECT_EQ(badges.size(), 9u);
    EXPECT_FALSE(badges.contains(""));
}

TEST_F(RigAssetsTest, RoboIsTheOneRobotChefInHolidayDressToo) {
    auto robotParts = [](Rig& chef) {
        std::string parts;
        for (const RigSlot& slot : chef.Data()->Slots())
            if (chef.SlotSprite(slot.name).find("Robot") != std::string::npos) parts += slot.name + ";";
        return parts;
    };
    for (int n : {100, 101, 102, 103, 104, 105, 200, 201})
        EXPECT_EQ(robotParts(MakeRig("rigs/Chef" + std::to_string(n))), "") << n;
    Rig& robo = MakeRig("rigs/Chef202");
    for (const char* skin : {"", "holiday"}) {
        robo.SetSkin(skin);
        EXPECT_EQ(robotParts(robo), "handL;handR;head;ears;") << skin;
        EXPECT_EQ(robo.SlotSprite("hair"), "") << skin;
        EXPECT_EQ(robo.SlotSprite("moustache"), "") << skin;
        EXPECT_EQ(robo.SlotSprite("torso"), "people/Torso_Chef") << skin;
    }
}

TEST_F(RigAssetsTest, BlinkOverAMoodGivesTheMoodsFaceBack) {
    Rig& guest = MakeRig("rigs/Guest1");
    guest.SetAnimation(0, "walk", true);
    guest.SetAnimation(1, "angry", true);
    guest.SetAnimation(2, "blink", false);
    Frames(2);
    EXPECT_EQ(guest.SlotSprite("blink"), "people/Face_Blink");
    EXPECT_EQ(guest.SlotColor("face").a, 0) << "the open eyes hide under the closed ones";
    Frames(20);
    EXPECT_EQ(guest.SlotSprite("blink"), "");
    EXPECT_EQ(guest.SlotSprite("face"), "people/Face_Angry");
    EXPECT_EQ(guest.SlotColor("face").a, 1);
    // Walking bobs the body 4 px while the mood shakes the head; the shadow stays on the ground.
    float lowest = 1e9f, highest = -1e9f;
    for (int i = 0; i < 36; ++i) {
        Frames(1);
        const float y = guest.BoneTransform("body").Apply({0, 0}).y;
        lowest = std::min(lowest, y);
        highest = std::max(highest, y);
        EXPECT_EQ(guest.BoneTransform("shadow").Apply({0, 0}).y, 0);
    }
    EXPECT_NEAR(highest - lowest, 4, 0.3f);
}

TEST_F(RigAssetsTest, TheCustomersOneShotClipsEnd) {
    Rig& guest = MakeRig("rigs/Guest2");
    std::vector<std::string> completed;
    guest.Complete.Add(guest, [&](const std::string& clip) { completed.push_back(clip); });
    guest.SetAnimation(0, "shangcai", false);
    EXPECT_NEAR(guest.ClipDuration("shangcai"), 0.8f, 0.05f);
    Frames(30);
    EXPECT_TRUE(completed.empty());
    Frames(30);
    EXPECT_EQ(completed, std::vector<std::string>{"shangcai"});
    guest.SetAnimation(0, "xiaoshi", false);
    EXPECT_NEAR(guest.ClipDuration("xiaoshi"), 0.5f, 0.05f);
    Frames(40);
    EXPECT_EQ(completed.back(), "xiaoshi");
    EXPECT_EQ(guest.SlotColor("head").a, 0) << "gone at the end";
}

}  // namespace
