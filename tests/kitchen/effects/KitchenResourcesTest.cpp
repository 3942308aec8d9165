// Every template, sprite and rig the kitchen asks the resource table for by name, as shipped, resolves; and the
// combo burst carries a word for each combo in each language.
#include "app/Game.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/io/Assets.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/TableFixture.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <set>

using namespace ladle;

namespace {

// Picks the ResourcesManager lookup that Resolves makes: GetObject for a template, GetSprite for a
// sprite, GetSkeletonData for a rig. One name can be asked for as more than one kind, as the skill
// figures are.
enum class Kind { Template, Sprite, Rig };

class KitchenResources : public ::testing::Test {
protected:
    // Brings up only what a name lookup needs: the component types, the shipped tables and the
    // resource table, with no level or player. A failed table load is reported with its own error
    // text but does not stop the constructor.
    KitchenResources() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {
        RegisterGameComponents(app_.Components());
        EXPECT_TRUE(GameData::Instance().Init()) << GameData::Instance().LoadError();
        ResourcesManager::Instance().Init();
        // The scene is made without nodes of its own, so what a test finds or destroys afterwards
        // comes from its own lookups.
        app_.Scenes().SetFactory([](const std::string&) { return std::vector<std::unique_ptr<engine::Node>>{}; });
        app_.Scenes().Load("Empty");
        app_.Frame(0);
        // Discards what start-up logged. Resolves fails a name on any logged error, so a leftover
        // message here would be blamed on the first name checked.
        log_.Take();
    }

    /// Whether the name resolves as that kind, with no error logged.
    ::testing::AssertionResult Resolves(const std::string& name, Kind kind) {
        ResourcesManager& res = ResourcesManager::Instance();
        bool found = false;
        switch (kind) {
            case Kind::Template:
                // A template lookup hands back a live node, so it is destroyed straight after the
                // check; otherwise the long name lists would pile up instances in the scene.
                if (engine::Node* node = res.GetObject(name)) {
                    found = true;
                    node->Destroy();
                }
                break;
            case Kind::Sprite:
                found = static_cast<bool>(res.GetSprite(name));
                break;
            case Kind::Rig:
                found = static_cast<bool>(res.GetSkeletonData(name));
                break;
        }
        // The log is taken whether or not the name was found, so an error raised by this name
        // cannot fail the next one.
        const std::vector<std::string> errors = log_.Take();
        // Both halves count: a template may come back as a node and still log an error while it is
        // built, and that is a failure too.
        if (found && errors.empty()) return ::testing::AssertionSuccess();
        // A name that was found gets here only because it logged something, and the message quotes
        // the first error. A name that was not found is just reported as not resolving.
        return ::testing::AssertionFailure()
               << name << (found ? " logs " + (errors.empty() ? "" : errors[0]) : std::string(" does not resolve"));
    }

    // Must stay declared before log_, which is constructed from it; members are built in
    // declaration order and destroyed in reverse.
    engine::App app_;
    foundationtest::ErrorLog log_;
};

// Checks use EXPECT so that one run lists each name that fails, while a table that did not load is
// an ASSERT, since the loop after it dereferences the table.
TEST_F(KitchenResources, EveryNameTheKitchenAsksForResolves) {
    // Names written in the kitchen's code: the level driver, the HUD, customers, machines and plates.
    const std::pair<const char*, Kind> named[] = {
        {"Combo", Kind::Template},
        {"Automatic", Kind::Template},
        {"PropPrefab", Kind::Template},
        {"TrashText", Kind::Template},
        {"RefreshEnergy1", Kind::Template},
        {"RefreshEnergy2", Kind::Template},
        {"DrinkDone1", Kind::Template},
        {"BreadObj", Kind::Template},
        {"FoodPlateMake1", Kind::Template},
        {"effect_xinwupin", Kind::Template},
        {"GusetNeed", Kind::Template},
        {"GuestFoodItem", Kind::Template},
        {"GuestSatisfaction", Kind::Template},
        {"Guest", Kind::Template},
        {"patient_1", Kind::Sprite},
        {"patient_2", Kind::Sprite},
        {"patient_3", Kind::Sprite},
        {"daytask_icon2", Kind::Sprite},
        {"Reward1", Kind::Sprite},
        {"lajitonggaikai1", Kind::Sprite},
        {"lajitonggaiguan1", Kind::Sprite},
        {"GameGold", Kind::Sprite},
        {"food", Kind::Sprite},
        {"zan", Kind::Sprite},
        {"GameTimer", Kind::Sprite},
        {"CustomersNumber", Kind::Sprite},
        {"BubbleMachine1", Kind::Rig},
        {"BubbleMachine2", Kind::Rig},
        {"BubbleMachine3", Kind::Rig},
        {"RoasterAnim1", Kind::Rig},
        {"RoasterAnim2", Kind::Rig},
        {"RoasterAnim3", Kind::Rig},
    };
    for (const auto& [name, kind] : named)
        EXPECT_TRUE(Resolves(name, kind));

    // Names the tables give: skill figures (a template and its rig), chefs, customers, special targets, the
    // cooking sprint's icons and effects, and restaurant 1's dish and machine pictures.
    GameData& data = GameData::Instance();
    const auto skills = data.GetJsonTable<SkillData>();
    ASSERT_TRUE(skills);
    for (const SkillData& skill : *skills) {
        if (skill.skillSpine.empty()) {
            // An event run skill has no figure, only its icon on the sheet.
            EXPECT_TRUE(app_.GetAssets().GetSprite(skill.skillIcon)) << "run skill " << skill.id;
            continue;
        }
        // The same name is looked up twice, because a figure needs both its template and the rig
        // data of that name.
        EXPECT_TRUE(Resolves(skill.skillSpine, Kind::Template)) << "skill " << skill.id;
        EXPECT_TRUE(Resolves(skill.skillSpine, Kind::Rig)) << "skill " << skill.id;
    }
    for (const ChefData* chef : data.GetAllChefData())
        EXPECT_TRUE(Resolves(chef->spine_Pre, Kind::Rig)) << "chef " << chef->id;
    const auto looks = data.GetJsonTable<CustomerData>();
    ASSERT_TRUE(looks);
    for (const CustomerData& look : *looks)
        EXPECT_TRUE(Resolves(look.CustomerPrefab, Kind::Rig));
    const auto targets = data.GetJsonTable<Chapter_target>();
    ASSERT_TRUE(targets);
    for (const Chapter_target& target : *targets)
        EXPECT_TRUE(Resolves(target.icon_in, Kind::Sprite)) << "special target " << target.id;
    const auto sprints = data.GetJsonTable<Sprint>();
    ASSERT_TRUE(sprints);
    for (const Sprint& sprint : *sprints) {
        // "-1": the sprint's dish shows instead.
        if (sprint.icon != "-1") {
            EXPECT_TRUE(Resolves(sprint.icon, Kind::Sprite)) << "sprint " << sprint.num;
        }
        // Checked outside the icon condition: a sprint whose icon is "-1" still needs its effect.
        EXPECT_TRUE(Resolves(sprint.effectName, Kind::Template)) << "sprint " << sprint.num;
    }
    // Levels and dishes can share pictures, so the names are gathered in a set first and each is
    // looked up once.
    std::set<std::string> pictures;
    // Walks the six picture columns through pointers to the row's own strings; "-1" marks a column
    // with no picture and is left out.
    for (const ShopUpgradeData* row : data.GetShopUpgradeDatas(1))
        for (const std::string* name :
             {&row->img_idle, &row->img_raw, &row->img_cooked, &row->img_burned, &row->img_food, &row->img_upgrade})
            if (*name != "-1") pictures.insert(*name);
    // A dish's img_hierarchy is a comma-separated list of format patterns, one for each layer,
    // filled with the level. Two layers with a placeholder give 2 x 3 = 6 names; a layer without
    // one gives the same name three times, which the set keeps once. The pattern comes from a
    // table, so it needs fmt::runtime.
    for (const FoodData* food : data.GetAllFoodData(1))
        for (int level = 1; level <= 3; ++level)
            for (const std::string& layer : Tools::StringSplit(food->img_hierarchy, ","))
                pictures.insert(fmt::format(fmt::runtime(layer), level));
    for (const std::string& name : pictures)
        EXPECT_TRUE(Resolves(name, Kind::Sprite));
}

// Plays the one burst under six skins, "3en" and "3cn" up to "5en" and "5cn", and reads the
// picture in its "word" slot each time. The pointers are asserted first because the loop uses them
// unchecked.
TEST_F(KitchenResources, TheComboBurstSaysItsComboInBothLanguages) {
    engine::Node* effect = ResourcesManager::Instance().GetObject("Combo");
    ASSERT_NE(effect, nullptr);
    engine::Rig* rig = effect->GetInChildren<engine::Rig>(true);
    ASSERT_NE(rig, nullptr);
    ASSERT_TRUE(rig->Data());
    const engine::RigClip* clip = rig->Data()->FindClip("animation");
    ASSERT_NE(clip, nullptr);
    // A clip that is present but nearly empty would otherwise pass, and the loop below takes its
    // length from this duration.
    EXPECT_GT(clip->duration, 0.5f);

    std::set<std::string> words;
    for (int combo = 3; combo <= 5; ++combo)
        for (const char* language : {"en", "cn"}) {
            const std::string skin = std::to_string(combo) + language;
            // The index must be above 0, so a match on the rig's first skin is refused as well.
            ASSERT_GT(rig->Data()->FindSkin(skin), 0) << skin;
            // The same rig serves all six passes, so each one initialises it again before choosing
            // the skin and starting the clip.
            rig->Initialize(true);
            rig->SetSkin(skin);
            rig->SetAnimation(0, "animation", false);
            const std::string word = rig->SlotSprite("word");
            EXPECT_TRUE(app_.GetAssets().GetSprite(word)) << skin << " shows " << word;
            // insert reports false for a name already in the set, so two skins that show the same
            // word picture fail here.
            EXPECT_TRUE(words.insert(word).second) << skin << " repeats " << word;

            // The burst plays once and says so, which is when the customer removes it.
            std::vector<std::string> ended;
            rig->Complete.Add(*rig, [&ended](const std::string& name) { ended.push_back(name); });
            // Runs 0.1 s past the clip's length, so rounding in the 1/30 s steps cannot stop the
            // loop just before the end is reported.
            for (float t = 0; t < clip->duration + 0.1f; t += 1.0f / 30)
                app_.Frame(1.0f / 30);
            EXPECT_EQ(ended, std::vector<std::string>{"animation"}) << skin;
        }
    // Covers the whole test, from fetching the template to the last frame, since the constructor
    // emptied the log.
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

}  // namespace
