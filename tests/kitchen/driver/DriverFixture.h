/*
 * Runs a level from table rows built as text, so a test knows each number the level works with.
 * The constructor writes the rows, loads them and then starts the services; StartLevel builds a
 * scene, puts a TestShop on its root and runs one frame of no length. After that a test moves time
 * by frames, reads the HUD and adds customers directly to the customer manager's list. Root, Hud
 * and AddCustomer work on the current scene, so StartLevel or another scene entry has to come
 * first.
 */
#pragma once
// A restaurant level on a headless App: small tables of its own (three levels of restaurant 1, a combo row,
// one skill per buff), the real HUD template, and a driver whose restaurant queries a test answers.

#include "app/Game.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/GameUIManager.h"
#include "kitchen/GuestCtrl.h"
#include "kitchen/GuestManager.h"
#include "kitchen/ShopManager.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <functional>
#include <string>

namespace drivertest {

/// A restaurant whose answers the test sets.
class TestShop final : public ladle::ShopManager {
public:
    // Called with the dish asked about, which may be null. It answers by setting
    // foodBuffContainer, since the query itself returns nothing.
    std::function<void(const ladle::FoodData*)> onContainer;
    // Empty unless a test fills it, and then the level has no automatic service points.
    std::vector<engine::Ref<engine::Node>> waiterPoints;

    void GetFoodContainer(const ladle::FoodData* food) override {
        // Calling an empty std::function throws, so a test that sets no answer leaves the
        // container as it was.
        if (onContainer) onContainer(food);
    }
    // The whole list is replaced, so asking twice does not double the points.
    void GetAutomaticPoints() override { automaticPoints = waiterPoints; }
};

/// Level ids of the fixture's restaurant 1.
enum Level {
    // Each value serves as ID and Orde of its Chapter_1 row and as the Checkpoint in StartLevel,
    // so the three have to stay in step.
    CoinsInThreeSeconds = 1,   ///< coins target 100, a 3 s clock, an energy point a second
    TwoDishesByCount = 2,      ///< dishes target 2, a customer-count level
    ThumbsNoBurnNoWalkOut = 3  ///< thumbs target 5, a 60 s clock, special targets 101 and 103
};

// The doubled braces are fmt's way to print a single one. ChapterRow(2, 2, 2, -1, -1, "0") gives
// ID and Orde 2, Target_1 2, Target_1_Num 2, and -1 for both Target_2 and ColdDown. The fixed
// PiggyBank_gems of 3 is the amount a won level adds to the piggy bank.
inline std::string ChapterRow(int id, int target, int targetNum, int target2, int coldDown, const char* energyEvery) {
    return fmt::format(
        R"({{"ID": {}, "Level": 1, "Orde": {}, "CanGetkey": -1, "Group": 1, "NeedKey": 0, "Award": "-1", "Tip": 0,)"
        R"( "Gems": 0, "PiggyBank_gems": 3, "Target_1": {}, "Target_1_Num": {}, "Target_2": {}, "ColdDown": {},)"
        R"( "WaitTime": 30, "ItemRecommend": "-1", "ShopUpgrade_level": "-1", "ChefRecommend": 0,)"
        R"( "EnergyInitial": "0", "time_energy": "{}", "random_reward1": "-1", "random_reward2": "-1", "Golds": 0,)"
        R"( "reward_item": "-1"}})",
        id, id, target, targetNum, target2, coldDown, energyEvery);
}

// The buffs text goes into casterAddBuff as it stands and names ids of BuffData, so "6" needs a
// row 6 there.
inline std::string SkillRow(int id, int trigger, const char* spine, int targets, const char* buffs) {
    return fmt::format(
        R"({{"id": {}, "skillname_id": 2200, "skillname_note": "", "skill_level": 1, "skill_maxlevel": 1,)"
        R"( "triggerSkillEnergy": {}, "skill_upgrade": "-1", "nextskill": -1, "is_show": 1, "SkillCD": 0,)"
        R"( "skillInfo_id": 2300, "skillInfo": "", "note": "", "skillSpine": "{}", "skillIcon": "Heart",)"
        R"( "maxTargetCount": {}, "casterAddBuff": "{}", "action": "", "startSpine": "", "flySpine": "",)"
        R"( "hitSpine": "", "startSound": "", "hitSound": ""}})",
        id, trigger, spine, targets, buffs);
}

// level_max is fixed at 3, so a group needs its rows for levels 1, 2 and 3.
inline std::string UpgradeRow(int id, int group, int level) {
    return fmt::format(
        R"({{"id": {}, "chapter_id": 1, "chapter_activity_id": 0, "chapter_holiday_id": 0, "group_id": {},)"
        R"( "name_id": 0, "name_note": "", "type": 1, "produceId": -1, "level_max": 3, "level": {}, "price": 10,)"
        R"( "upgrade_gold": 0, "number": 1, "seconds": 3, "seconds_activity": 3, "number1": 0, "seconds1": 0,)"
        R"( "clicks": 0, "burning": 0, "img_idle": "-1", "img_raw": "-1", "img_cooked": "-1", "img_burned": "-1",)"
        R"( "img_FoodProcessing_1": "-1", "img_FoodProcessing_2": "-1", "img_food": "-1", "img_upgrade": "-1",)"
        R"( "unlock_conditions": 0, "unlock_activity_conditions": 0, "unlock_holiday_conditions": 0,)"
        R"( "effect_id": "-1", "Audio_id": "-1"}})",
        id, group, level);
}

// ingredients_group1 is fixed at 22, the group the constructor gives its upgrade rows; a change to
// one needs the other.
inline std::string FoodRow(int id) {
    return fmt::format(
        R"({{"id": {}, "chapter": 1, "chapter_activity": 0, "chapter_holiday": 0, "foodname": "dish {}",)"
        R"( "ingredients_group1": "22", "ingredients_group2": "-1", "group_container": "-1", "img_container": "-1",)"
        R"( "img_hierarchy": "-1", "needfoodImg": "-1", "size": "1"}})",
        id, id);
}

// GoogleTest makes a new fixture object for each test, while the services are singletons that
// outlive it. The constructor therefore writes the tables and initialises the services anew every
// time.
class DriverTest : public servicetest::ServiceTest {
protected:
    DriverTest() {
        Write("Chapter_1", fmt::format("[{},\n{},\n{}]", ChapterRow(CoinsInThreeSeconds, 1, 100, -1, 3, "1"),
                                       ChapterRow(TwoDishesByCount, 2, 2, -1, -1, "0"),
                                       ChapterRow(ThumbsNoBurnNoWalkOut, 3, 5, 5, 60, "0")));
        // Id 5 is what ThumbsNoBurnNoWalkOut has as Target_2. Type 102 is left out so that a test
        // can check a special target the level does not have.
        Write("Chapter_target",
              R"([{"id": 5, "note": "", "type": "101,103", "FailureProcess_id": "13,15", "icon_in": "Target_NoBurn",)"
              R"( "iconlist": "-1", "type_info": "-1"}])");
        // The hold time is 2 s, and the award list has one entry for each combo from 1 to 5.
        Write("Combo", R"([{"id": 1, "time": 2, "combo_num": 5, "combo_award": "0,4,10,20,30"}])");
        // Skill 1001, the first chef's, fills at 20 and is the automatic-service buff alone.
        Write("SkillData", fmt::format("[{}]", SkillRow(1001, 20, "Skill6", 1, "6")));
        Write("BuffData", R"([{"id": 6, "buffType": 6, "buffInfo": "", "buffAbility": "2", "buffSpine": ""},)"
                          R"( {"id": 7, "buffType": 7, "buffInfo": "", "buffAbility": "-1", "buffSpine": ""}])");
        Write("ShopUpgradeData",
              fmt::format("[{},\n{},\n{}]", UpgradeRow(1, 22, 1), UpgradeRow(2, 22, 2), UpgradeRow(3, 22, 3)));
        Write("FoodData", fmt::format("[{},\n{}]", FoodRow(5), FoodRow(6)));
        // Comes after the last Write and before the first Init, so that the services start on the
        // fixture's rows.
        Tables();
        ladle::PlayerInfo::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        ladle::SetUpGame(app_, {});
        ladle::ChefManager::Instance().Init();
        // Without this agreement a level starts paused and leaves the chosen boosters unused.
        ladle::PlayerInfo::Instance().IsAgreenPrivacyPolicy = true;
    }

    /// Loads a level scene (the HUD, the level root with its trash lid, a customer manager) and starts `level`.
    TestShop& StartLevel(int level) {
        // The level's choice is stored before the scene is entered, because the set-up reads it. A
        // test may start several levels in turn and should then use only the shop returned last.
        ladle::GameManager& game = ladle::GameManager::Instance();
        game.GameType = ladle::GameType::NormalGame;
        game.SetDevelopedShops(7);
        game.SetShopLevel(1);
        game.Checkpoint = level;
        // The factory ignores the scene's name and builds these two roots for any.
        app_.Scenes().SetFactory([this](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            roots.push_back(app_.Builder().Instantiate("GameUI"));
            roots.back()->SetName("GameUI");
            auto shop = std::make_unique<engine::Node>("Shop1");
            engine::Node& lid = shop->AddChild("Content").AddChild("Trash").AddChild("Cover");
            lid.Add<engine::Image>();
            shop->AddChild("Guests").Add<ladle::GuestManager>();
            roots.push_back(std::move(shop));
            return roots;
        });
        EnterScene("004-GameShop1");
        engine::Node* root = Root("Shop1");
        // The driver is added once the scene is entered, so the HUD is already there for its
        // set-up.
        TestShop& shop = root->Add<TestShop>();
        // Reads pressed_ at each call, so a test taps by changing the flag between frames.
        shop.pointerPressed = [this] { return pressed_; };
        // A length of 0 leaves the clock untouched: a 3 s level still shows 3 afterwards.
        app_.Frame(0);  // the set-up runs before the first frame
        return shop;
    }

    // Searches the top level only and gives null when no root has the name.
    engine::Node* Root(const std::string& name) {
        for (const auto& root : app_.Scenes().Current().Roots())
            if (root->Name() == name) return root.get();
        return nullptr;
    }
    // Asks for the instance each time, so it follows the newest level's HUD.
    ladle::GameUIManager& Hud() { return *ladle::GameUIManager::Instance(); }
    std::string HudText(const std::string& path) {
        engine::Text* text = Hud().Find<engine::Text>(path);
        // A missing text gives a value that fails a comparison legibly and differs from an empty
        // label.
        return text ? text->GetText() : "<none>";
    }
    /// A waiting customer under the customer manager, with the order shown.
    ladle::GuestCtrl& AddCustomer(std::array<int, 3> order, float patience = 10, float maxPatience = 20) {
        ladle::GuestManager* guests = app_.Scenes().Current().FindOfType<ladle::GuestManager>(true);
        engine::Node& node = guests->GetNode().AddChild("Guest");
        ladle::GuestCtrl& guest = node.Add<ladle::GuestCtrl>();
        guest.mState = 2;
        guest.mFoodList = order;
        guest.mWaitTime = patience;
        guest.mWaitMaxTime = maxPatience;
        guest.isFoodTweenPlay = true;
        guest.IsShowNeed = true;
        // Customers stand in the list in the order of the calls, which tests rely on when they
        // swap entries.
        guests->mOnlineGuest.emplace_back(guest);
        return guest;
    }
    /// Fixed steps are run by the frames; a frame of 1/50 s is one step.
    void Steps(float seconds) {
        // The margin absorbs rounding in the sum: Steps(1) stops after 50 frames even if t is then
        // a hair under 1.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }

    // Stays down until a test clears it, so a tap is set, run for a frame or more, and cleared.
    bool pressed_ = false;
};

}  // namespace drivertest
