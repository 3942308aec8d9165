// The restaurants' tables as shipped and as the build makes them from their level recipes: the level path holds
// together, every order can be played with what is open at its level, and every name the kitchen reads exists;
// then restaurant 1's own rules.
#include "foundation/services/LiveState.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/TableFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace ladle;

namespace {

// Loads the tables into the shared GameData and checks them with GoogleTest, running one set of
// parameterised checks over two restaurants and further checks on a single one. The base fixture
// clears the live state, fixes the language, loads the tables and gathers the level rows before a
// test body starts. The bodies then follow ids from row to row: level to customer to dish to group
// to upgrade row, or chef to skill to buff. Several bodies end by reading the error log, so an
// error logged during a lookup fails the test even when the expectations hold.
constexpr int Shop = 1;
constexpr int DrinkGroup = 21;
constexpr int BreadGroup = 22;

/// What the shared checks need to know of a restaurant.
struct Restaurant {
    int shop;
    std::set<int> startAtTwo;        ///< groups a new player's saved progress starts at level 2
    std::set<int> firstLevelGroups;  ///< what its first level may cook with
    std::string hintPath;            ///< where the idle hint hand points
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Restaurant; without it a failing parameter would be printed as raw bytes.
void PrintTo(const Restaurant& restaurant, std::ostream* out) {
    *out << "restaurant " << restaurant.shop;
}

// Groups 21 and 27 are left out of the first set, so StartLevel gives 1 for them and 2 for the
// groups listed.
const Restaurant Cafe{1, {22, 23, 24, 25, 26, 28, 29}, {DrinkGroup, BreadGroup}, "Content/Roaster/BigEggBread"};
// An empty first set makes StartLevel give 1 for every group here.
const Restaurant Grill{3, {}, {31, 32}, "Content/Barbecue/BarbecueObj"};

class TablesOf : public ::testing::Test {
protected:
    // The set-up uses EXPECT because ASSERT returns from its function, which a constructor does
    // not allow. A failed EXPECT does not stop the body, so a test whose tables did not load
    // reports its own failures as well.
    explicit TablesOf(const Restaurant& restaurant)
        : restaurant_(restaurant),
          app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)),
          log_(app_) {
        // The live state outlives a test, so it is cleared before the language is set and the
        // tables are loaded.
        Live() = {};
        Live().game.languageType.Set([] { return LanguageType::English; });  // every text has both, as tested apart
        EXPECT_TRUE(data_.Init()) << data_.LoadError();
        for (const Chapter* row : data_.GetChapter(restaurant_.shop))
            chapters_.push_back(row);
        EXPECT_EQ(log_.Take(), std::vector<std::string>{});  // the generated tables are there and load strictly
    }

    // Drops the language getter set above, so that the next test in the process does not inherit
    // it.
    ~TablesOf() override { Live() = {}; }

    int ShopId() const { return restaurant_.shop; }
    /// A new player's level of one of the restaurant's groups.
    int StartLevel(int group) const { return restaurant_.startAtTwo.contains(group) ? 2 : 1; }

    /// The groups a dish is made of.
    static std::vector<int> Groups(const FoodData& dish) {
        // Keeps the order first ingredients, second ingredients, container, and keeps repeats; the
        // picture check pairs patterns with groups by this order. Cells that parse to {22}, {23,
        // 25} and none give {22, 23, 25}.
        std::vector<int> groups;
        for (const std::string& cell : {dish.ingredients_group1, dish.ingredients_group2, dish.group_container}) {
            if (IsNone(cell)) continue;
            const auto list = ParseIntList(cell);
            if (!list) {
                groups.push_back(-1);  // no group: its rows are missing below
                continue;
            }
            groups.insert(groups.end(), list->begin(), list->end());
        }
        return groups;
    }

    // Compares whole names exactly, so a difference in case or a stray space counts as a missing
    // resource.
    bool IsResource(const std::string& name) const {
        for (const ResourcesData* row : data_.GetAllResourcesDatas())
            if (row->resName == name) return true;
        return false;
    }

    /// A sprite pattern at a level: "{0}" is the level.
    static std::string AtLevel(const std::string& pattern, int level) {
        const auto at = pattern.find("{0}");
        // A pattern without the marker stands for the same picture at every level.
        if (at == std::string::npos) return pattern;
        // The 3 is the length of the marker, and just the first marker is replaced: "Bread{0}_a"
        // at level 2 has at = 5 and gives "Bread2_a".
        return fmt::format("{}{}{}", pattern.substr(0, at), level, pattern.substr(at + 3));
    }

    Restaurant restaurant_;
    // Members are built in the order they are declared, and log_ is constructed from app_, so app_
    // has to stay ahead of it.
    engine::App app_;
    foundationtest::ErrorLog log_;
    // One instance serves the whole process; each fixture calls Init on it again rather than
    // owning tables of its own.
    GameData& data_ = GameData::Instance();
    // Borrowed row pointers, in the order GetChapter returns them; the level path test relies on
    // that order.
    std::vector<const Chapter*> chapters_;
};

/// Restaurant 1's own rules.
class Restaurant1Tables : public TablesOf {
protected:
    Restaurant1Tables() : TablesOf(Cafe) {}
};

/// Restaurant 3's own rules.
class Restaurant3Tables : public TablesOf {
protected:
    Restaurant3Tables() : TablesOf(Grill) {}
};

/// What every restaurant's tables hold to, restaurant by restaurant.
class RestaurantTables : public TablesOf, public ::testing::WithParamInterface<Restaurant> {
protected:
    // GoogleTest sets the parameter before it builds the fixture, so GetParam can already be read
    // here.
    RestaurantTables() : TablesOf(GetParam()) {}
};

// Walks the rows once with a running level, order and group, collecting key counts on the way, and
// then compares those counts with what the rows and the shop row state.
TEST_P(RestaurantTables, TheLevelPathHoldsTogether) {
    // The last row is read through back() further down, which needs at least one row.
    ASSERT_FALSE(chapters_.empty());
    std::map<int, int> keyOrders;        // group -> orders that earn a key
    std::map<int, int> lastLevelOf;      // group -> its last level
    std::map<int, bool> keyInLastLevel;  // group -> its last level earns a key
    // Starting from 0 makes the first row take the new-level branch, where it has to be level 1,
    // order 1.
    int level = 0, orde = 0, group = 0;
    for (std::size_t i = 0; i < chapters_.size(); ++i) {
        const Chapter& row = *chapters_[i];
        SCOPED_TRACE(fmt::format("row {}", row.ID));
        EXPECT_EQ(row.ID, static_cast<int>(i) + 1);
        if (row.Level == level) {
            // The increment inside the expectation is also the update of the running value; the
            // macro evaluates it once. Rows 1.1, 1.2, 1.3, 2.1 take orde through 1, 2, 3 and back
            // to 1.
            EXPECT_EQ(row.Orde, ++orde);
            EXPECT_EQ(row.Group, group);  // a level lies in one group
        } else {
            EXPECT_EQ(row.Level, ++level);
            EXPECT_EQ(row.Orde, orde = 1);
            // A group may change only where a level starts, and then only to the next number.
            EXPECT_TRUE(row.Group == group || row.Group == group + 1) << "groups follow on from 1";
            group = row.Group;
        }
        EXPECT_TRUE(row.CanGetkey == 1 || row.CanGetkey == -1);
        if (row.CanGetkey == 1) ++keyOrders[row.Group];
        // Clears the flag at each new level of a group, so it ends up describing the last level
        // alone. If a group has levels 4 and 5 and only 4 earns a key, the flag turns true at 4,
        // is cleared at the first row of 5 and fails the check below.
        if (lastLevelOf[row.Group] != row.Level) keyInLastLevel[row.Group] = false;
        lastLevelOf[row.Group] = row.Level;
        // Has to follow the reset above, or a key on the first order of a level would be wiped out
        // again.
        keyInLastLevel[row.Group] = keyInLastLevel[row.Group] || row.CanGetkey == 1;

        // The end test comes first so that the next row is not read past the last one.
        const bool lastOfGroup = i + 1 == chapters_.size() || chapters_[i + 1]->Group != row.Group;
        if (!lastOfGroup) {
            EXPECT_EQ(row.Award, "-1") << "only a group's last row carries its gift";
        }
        EXPECT_TRUE(ParseRewards(row.Award));
    }
    EXPECT_GE(level, 15);
    EXPECT_GE(group, 3);
    for (int lv = 1; lv <= level; ++lv)
        EXPECT_EQ(data_.GetChapterByLv(ShopId(), lv).size(), 3u) << "level " << lv;

    int keys = 0;
    // Needs a second pass, because a group's count is complete only after the walk. With 7 key
    // orders in a group, each of its rows must say 7, not just the last.
    for (const Chapter* row : chapters_)
        EXPECT_EQ(row->NeedKey, keyOrders[row->Group]) << "row " << row->ID;
    for (int g = 1; g <= group; ++g) {
        EXPECT_TRUE(keyInLastLevel[g]) << "the last level of group " << g << " earns no key";
        keys += keyOrders[g];
    }
    EXPECT_NE(chapters_.back()->Award, "-1") << "the last group opens a gift";
    const ShopData* shop = data_.GetShopData(ShopId());
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->key_max, keys);
    EXPECT_GE(keys, 20);  // about 22 a restaurant reaches the last key milestone over seven
}

// Follows each order down to the upgrade rows of its dishes' groups and compares the level that
// opens them with the order's own level. The targets are then held against what the order's
// customers can supply.
TEST_P(RestaurantTables, EveryOrderCanBePlayedWithWhatIsOpenAtItsLevel) {
    for (const Chapter* row : chapters_) {
        SCOPED_TRACE(fmt::format("level {}.{}", row->Level, row->Orde));
        const auto customers = data_.GetMissionS(ShopId(), row->Level, row->Orde);
        ASSERT_GE(customers.size(), 4u);
        int dishes = 0;
        for (const Mission* customer : customers) {
            // An unreadable interval turns into -1 and fails, while 0 is accepted.
            EXPECT_TRUE(ParseNumber(customer->interval).value_or(-1) >= 0) << customer->interval;
            EXPECT_NE(customer->food1, -1);
            for (int food : {customer->food1, customer->food2, customer->food3}) {
                if (food == -1) continue;
                // Counts servings, not different dishes: a customer who wants the same dish twice
                // adds 2.
                ++dishes;
                const FoodData* dish = data_.GetFoodDataBy(ShopId(), food);
                ASSERT_NE(dish, nullptr) << food;
                for (int g : Groups(*dish)) {
                    // Reads the row a new player starts with: in restaurant 1 that is level 2 for
                    // group 22 and level 1 for group 27.
                    const ShopUpgradeData* up = data_.GetShopUpgradeData(ShopId(), g, StartLevel(g));
                    ASSERT_NE(up, nullptr) << "dish " << food << " group " << g;
                    // Equal is enough: a group that opens at level 4 may be ordered at level 4 but
                    // not at 3.
                    EXPECT_LE(up->unlock_conditions, row->Level) << "dish " << food << " is not open yet";
                    if (row->Level == 1) {
                        EXPECT_TRUE(restaurant_.firstLevelGroups.contains(g)) << "the first level is gentle";
                    }
                }
            }
        }
        EXPECT_TRUE(row->Target_1 >= 1 && row->Target_1 <= 3);
        EXPECT_GT(row->Target_1_Num, 0);
        // Kind 2 is capped by the dishes and kind 3 by the customers, since a larger number could
        // not be reached. An order of 6 customers wanting 8 dishes allows 8 for kind 2 and 6 for
        // kind 3.
        if (row->Target_1 == 2) {
            EXPECT_LE(row->Target_1_Num, dishes);
        }
        if (row->Target_1 == 3) {
            EXPECT_LE(row->Target_1_Num, static_cast<int>(customers.size()));
        }
        EXPECT_TRUE(row->Target_2 == -1 || data_.GetChapter_TargetBy(row->Target_2));
        // -1 means no clock, and 0 is refused.
        EXPECT_TRUE(row->ColdDown == -1 || row->ColdDown > 0);
        EXPECT_GT(row->WaitTime, 0);
        // Tests that the cell parses, not its value, so 0 passes here, unlike time_energy on the
        // next line.
        EXPECT_TRUE(ParseInt(row->EnergyInitial));
        EXPECT_GT(ParseNumber(row->time_energy).value_or(0), 0);
        EXPECT_TRUE(IsNone(row->ItemRecommend) || ParseIntList(row->ItemRecommend));
        // Each piece between semicolons is a group and an upgrade level, and that pair must have
        // an upgrade row.
        if (!IsNone(row->ShopUpgrade_level))
            for (const std::string& pair : SplitCell(row->ShopUpgrade_level, ";")) {
                const auto fields = ParseIntList(pair);
                ASSERT_TRUE(fields && fields->size() == 2) << pair;
                EXPECT_NE(data_.GetShopUpgradeData(ShopId(), (*fields)[0], (*fields)[1]), nullptr) << pair;
            }
    }
    // Each kind of level is there: the three main targets, the clock and the customer count, the three specials.
    std::set<int> targets, specials, clocks;
    for (const Chapter* row : chapters_) {
        targets.insert(row->Target_1);
        specials.insert(row->Target_2);
        // Folds every clock length into 1, so the set below is {0, 1} only if there are orders
        // both with and without a clock.
        clocks.insert(row->ColdDown == -1 ? 0 : 1);
    }
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(specials, (std::set<int>{-1, 1, 2, 3}));
    EXPECT_EQ(clocks, (std::set<int>{0, 1}));
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

TEST_F(Restaurant1Tables, EveryGroupHasItsThreeLevelsAndTheKitchenItsRules) {
    for (int g = 21; g <= 29; ++g)
        for (int lv = 1; lv <= 3; ++lv) {
            const ShopUpgradeData* row = data_.GetShopUpgradeData(Shop, g, lv);
            ASSERT_NE(row, nullptr) << g << " at " << lv;
            EXPECT_EQ(row->level_max, 3);
            EXPECT_GE(row->unlock_conditions, 1);
            EXPECT_TRUE(data_.GetLanguage(row->name_id) != "") << row->name_id;
        }
    // StartLevel reads groups 22, 28 and 29 at level 2 and groups 21 and 27 at level 1; each of
    // those rows must be open from level 1.
    for (int g : {21, 22, 27, 28, 29})  // what the first level cooks with
        EXPECT_EQ(data_.GetShopUpgradeData(Shop, g, StartLevel(g))->unlock_conditions, 1) << g;
    for (int lv = 1; lv <= 3; ++lv) {
        const ShopUpgradeData* drinks = data_.GetShopUpgradeData(Shop, 27, lv);
        // produceId ties a machine's group to the group of what it makes: 27 makes 21, and 28
        // makes 22.
        EXPECT_EQ(drinks->produceId, DrinkGroup);
        EXPECT_LE(drinks->number, lv) << "the drink machine has as many drink places as its level";
        EXPECT_EQ(data_.GetShopUpgradeData(Shop, 28, lv)->produceId, BreadGroup);
        EXPECT_GT(data_.GetShopUpgradeData(Shop, 28, lv)->seconds, 0);
        EXPECT_LE(data_.GetShopUpgradeData(Shop, 28, lv)->number, 4) << "four pot places";
        EXPECT_LE(data_.GetShopUpgradeData(Shop, 29, lv)->number, 4) << "four bread-box places";
        EXPECT_EQ(data_.GetShopUpgradeData(Shop, BreadGroup, lv)->burning, 1);
        EXPECT_EQ(data_.GetShopUpgradeData(Shop, DrinkGroup, lv)->burning, 0);
    }
    // The drink is dish 21, the id of its group, and no other dish has that id; every other dish is a bread.
    std::set<int> ids;
    for (const FoodData* dish : data_.GetAllFoodData(Shop)) {
        EXPECT_TRUE(ids.insert(dish->id).second) << dish->id << " repeats";
        // Compares the whole cell as text, so a list that merely contains the bread group fails.
        EXPECT_EQ(dish->ingredients_group1, std::to_string(dish->id == DrinkGroup ? DrinkGroup : BreadGroup));
    }
    // The loop above would also pass if there were no drink at all.
    EXPECT_TRUE(ids.contains(DrinkGroup));
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

TEST_F(Restaurant1Tables, ChefsSkillsBoostersAndOffersAreComplete) {
    const std::vector<int> chefs = {100, 101, 102, 103, 104, 105, 200, 201, 202};
    std::set<std::string> effects;
    std::set<int> buffTypes;
    for (int id : chefs) {
        const ChefData* chef = data_.GetChefData(id);
        ASSERT_NE(chef, nullptr) << id;
        const SkillData* skill = data_.GetSkillData(chef->chefSkill);
        ASSERT_NE(skill, nullptr) << id;
        effects.insert(skill->skillSpine);
        const auto buffs = ParseIntList(skill->casterAddBuff);
        // Just the first buff is read below, so a second would go unchecked, and an empty list has
        // no front.
        ASSERT_TRUE(buffs && buffs->size() == 1) << skill->casterAddBuff;
        const BuffData* buff = data_.GetBuffData(buffs->front());
        ASSERT_NE(buff, nullptr);
        buffTypes.insert(buff->buffType);
        EXPECT_EQ(skill->skillSpine, fmt::format("Skill{}", buff->buffType)) << "the effect goes with the buff";
        if (buff->buffType == 3 || buff->buffType == 5 || buff->buffType == 6 || buff->buffType == 8) {
            EXPECT_GT(ParseInt(buff->buffAbility).value_or(0), 0) << "buff " << buff->id << " lasts seconds";
        }
        if (buff->buffType == 9) {
            EXPECT_EQ(buff->buffAbility, "-1") << "stay green acts only so";
        }
        EXPECT_NE(data_.GetProp(chef->chef_debris_id), nullptr) << "chef pieces are a prop";
    }
    // Nine chefs with nine different effects means no two share one; the next check likewise gives
    // each buff type from 1 to 9 to exactly one chef.
    EXPECT_EQ(effects.size(), 9u);
    EXPECT_EQ(buffTypes, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));

    for (int prop : {1, 2, 11, 12, 13, 14, 21, 22, 23})
        EXPECT_NE(data_.GetProp(prop), nullptr) << prop;
    for (int booster : {11, 12, 13, 14, 21, 22, 23})
        EXPECT_NE(data_.GetFailureProcess(booster, 1), nullptr) << "no offer to buy " << booster;
    // Maps an offer's row id to the prop it sells. The keys are not booster ids, although 11 to 14
    // occur in both lists; offers 13, 14 and 15 all sell prop 23.
    const std::map<int, int> continues = {{11, 21}, {12, 22}, {13, 23}, {14, 23}, {15, 23}};
    for (const auto& [failure, item] : continues) {
        const FailureProcess* offer = data_.GetFailureProcessById(failure);
        ASSERT_NE(offer, nullptr) << failure;
        EXPECT_EQ(offer->prop_id, item) << failure;
        EXPECT_GT(offer->price_item, 0);
        for (int text : {offer->note_Hint, offer->title_id, offer->use_id, offer->use_id2, offer->use_id3})
            EXPECT_NE(data_.GetLanguage(text), "") << text;
    }
    for (int special = 1; special <= 3; ++special) {
        const Chapter_target* target = data_.GetChapter_TargetBy(special);
        ASSERT_NE(target, nullptr);
        EXPECT_EQ(target->type, std::to_string(100 + special));
    }
    const Combo* combo = data_.GetComboBy(1);
    ASSERT_NE(combo, nullptr);
    const auto awards = ParseIntList(combo->combo_award);
    ASSERT_TRUE(awards);
    // There is one award for each combo step, so a combo_num of 5 needs five numbers in the cell.
    EXPECT_EQ(awards->size(), static_cast<std::size_t>(combo->combo_num));
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

// The kitchen finds its pictures and rigs by these names; a wrong one shows nothing and says nothing.
TEST_P(RestaurantTables, EveryPictureTheRestaurantsRowsNameExists) {
    std::vector<std::string> names;
    for (const ShopUpgradeData* row : data_.GetShopUpgradeDatas(ShopId()))
        for (const std::string& name : {row->img_idle, row->img_raw, row->img_cooked, row->img_burned,
                                        row->img_FoodProcessing_2, row->img_food, row->img_upgrade})
            if (!IsNone(name)) names.push_back(name);
    for (const FoodData* dish : data_.GetAllFoodData(ShopId())) {
        auto patterns = SplitCell(dish->img_hierarchy, ",");
        for (const std::string& pattern : SplitCell(dish->needfoodImg, ","))
            patterns.push_back(pattern);
        const auto groups = Groups(*dish);
        // Guards the pairing below. If a dish has no groups it must have no patterns either, so
        // the loop does not run and the modulo never divides by zero.
        ASSERT_EQ(patterns.size(), 2 * groups.size()) << "one picture a group, dish " << dish->id;
        EXPECT_GT(ParseNumber(dish->size).value_or(0), 0);
        for (std::size_t i = 0; i < patterns.size(); ++i) {
            // The dish's patterns come first and the order's follow, both in group order. With
            // groups {22, 25}, patterns 0 and 2 belong to 22, and 1 and 3 to 25.
            const int group = groups[i % groups.size()];
            // Starts at the level a new player has, so a group that begins at 2 needs no picture
            // for level 1.
            for (int lv = StartLevel(group); lv <= 3; ++lv)
                names.push_back(AtLevel(patterns[i], lv));
        }
    }
    const ShopBgData* art = data_.GetShopBgDataById(ShopId());
    ASSERT_NE(art, nullptr);
    // These names are added without the none test used for the upgrade rows, so an empty entry
    // here is a failure.
    names.insert(names.end(), {art->chapter_bg, art->chapter_desk, art->holiday_bg, art->holiday_desk});
    const auto looks = ParseIntList(data_.GetChapterGuests(ShopId())->random);
    ASSERT_TRUE(looks);
    EXPECT_GE(looks->size(), 10u);
    for (int id : *looks)
        names.push_back(data_.GetCustomerBy(id)->CustomerPrefab);
    const ShopData* shop = data_.GetShopData(ShopId());
    // name1_icon is only a stem: the picture must exist with both language endings.
    names.insert(names.end(), {shop->chapter_icon, shop->food_icon, shop->name1_icon + "_CN", shop->name1_icon + "_EN",
                               shop->unlockShop_icon, shop->shopNormal, shop->shopNormal_Unlock, shop->shopHoliday_1,
                               shop->shopHoliday_Unlock_1});
    for (const std::string& name : names)
        EXPECT_TRUE(IsResource(name)) << name;
    for (const std::string& name : names)
        EXPECT_TRUE(IsResource(name)) << name;
    EXPECT_EQ(data_.GetGlableDateValue(fmt::format("Shop{}", ShopId())), restaurant_.hintPath);
}

TEST_F(Restaurant1Tables, EveryPictureAndRigTheTablesNameExists) {
    std::vector<std::string> names;
    for (const ChefData* chef : data_.GetAllChefData()) {
        names.insert(names.end(), {chef->chef_UI_icon, chef->Locked_icon, chef->store_Head, chef->man_Sanxing,
                                   chef->chef_Trial, chef->img_holiday, chef->spine_Pre, chef->Physical_Head,
                                   chef->lose_HeadSpine, chef->chefchoose_spine});
        names.push_back(data_.GetSkillData(chef->chefSkill)->skillIcon);
    }
    for (int prop : {1, 2, 11, 12, 13, 14, 21, 22, 23, 31, 100, 202})
        names.push_back(data_.GetProp(prop)->icon_1);
    for (int special = 1; special <= 3; ++special)
        names.push_back(data_.GetChapter_TargetBy(special)->icon_in);
    for (const std::string& name : names)
        EXPECT_TRUE(IsResource(name)) << name;
}

// The grill's machines make what its dishes are keyed on, within the places its kitchen has, and what burns
// there is what the timers watch.
TEST_F(Restaurant3Tables, EveryGroupHasItsThreeLevelsAndTheMachinesFitTheirPlaces) {
    for (int g = 30; g <= 45; ++g)
        for (int lv = 1; lv <= 3; ++lv) {
            const ShopUpgradeData* row = data_.GetShopUpgradeData(ShopId(), g, lv);
            ASSERT_NE(row, nullptr) << g << " at " << lv;
            EXPECT_EQ(row->level_max, 3);
            EXPECT_TRUE(row->chapter_activity_id == 103 && row->chapter_holiday_id == 203) << g;
            EXPECT_TRUE(data_.GetLanguage(row->name_id) != "") << row->name_id;
        }
    // makes is the group of the product, or -1 for a station that makes nothing; places is the
    // most a row may open; burning is expected of the station and its product alike.
    struct Machine {
        int group, makes, places, burning;
    };
    const Machine machines[] = {{30, 31, 3, 0}, {33, 32, 3, 1}, {38, 37, 3, 1}, {42, 43, 3, 1},
                                {44, 45, 3, 0}, {34, -1, 3, 0}, {39, -1, 3, 0}};
    for (const Machine& m : machines)
        for (int lv = 1; lv <= 3; ++lv) {
            const ShopUpgradeData* row = data_.GetShopUpgradeData(ShopId(), m.group, lv);
            EXPECT_EQ(row->produceId, m.makes) << m.group;
            EXPECT_GE(row->number, 1) << m.group;
            // Group 30 is held to its level as well, so 1, 2 and 3 places at most; the other
            // groups may open all three from level 1.
            EXPECT_LE(row->number, m.group == 30 ? std::min(lv, m.places) : m.places) << m.group << " at " << lv;
            EXPECT_EQ(row->burning, m.burning) << m.group;
            // -1 names no group, so there is no product row to compare and no cooking time to ask
            // for.
            if (m.makes != -1) {
                EXPECT_GT(row->seconds, 0) << m.group;
                EXPECT_EQ(data_.GetShopUpgradeData(ShopId(), m.makes, lv)->burning, m.burning) << m.makes;
            }
        }
    for (const FoodData* dish : data_.GetAllFoodData(ShopId())) {
        // These are the products in the machine list above, so a dish keyed on anything else has
        // no machine that starts it.
        const std::set<std::string> keys = {"31", "32", "37", "43", "45"};
        EXPECT_TRUE(keys.contains(dish->ingredients_group1)) << "dish " << dish->id << " has no place to be made";
    }
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

// A restaurant added to these values runs through every RestaurantTables test. The suffix must be
// unique and hold only letters, digits and underscores, which is why it is built from the shop
// number.
INSTANTIATE_TEST_SUITE_P(Shipped, RestaurantTables, ::testing::Values(Cafe, Grill),
                         [](const ::testing::TestParamInfo<Restaurant>& info) {
                             return fmt::format("Restaurant{}", info.param.shop);
                         });

}  // namespace
