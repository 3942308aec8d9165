#pragma once
// Rows of the tables that make a restaurant level and its kitchen. Plain records, one struct a table, fields
// named and ordered as the table's members; "-1" (or -1) in a cell means none. Text cells that hold lists or
// numbers are read where they are used (see CellFormat.h).

#include <string>

namespace ladle {

/// One order of one level of a restaurant ("Table/Chapter_<restaurant>").
struct Chapter {
    static constexpr const char* TableName = "Chapter";

    int ID = 0;         ///< row id within the restaurant: the order's index on the level select
    int Level = 0;      ///< level the order belongs to
    int Orde = 0;       ///< order within its level, from 1
    int CanGetkey = 0;  ///< keys a win adds to the group; -1 no key
    int Group = 0;      ///< unlock group
    int NeedKey = 0;    ///< keys that open the group (read from its first row)
    std::string Award;  ///< reward string of the group's gift box (read from its last row)
    int Tip = 0;        ///< coins a customer tips at half patience or more
    int Gems = 0;
    int PiggyBank_gems = 0;
    int Target_1 = 0;  ///< 1 coins, 2 dishes, 3 thumbs-up
    int Target_1_Num = 0;
    int Target_2 = 0;  ///< Chapter_target id; -1 none
    int ColdDown = 0;  ///< clock in seconds; -1 until the last customer leaves
    int WaitTime = 0;  ///< a customer's full patience in seconds
    std::string ItemRecommend;
    std::string ShopUpgrade_level;  ///< machine levels: group,level pairs joined by ";"
    int ChefRecommend = 0;
    std::string EnergyInitial;  ///< an integer
    std::string time_energy;    ///< seconds per automatic energy point, a decimal
    std::string random_reward1;
    std::string random_reward2;
    int Golds = 0;
    std::string reward_item;  ///< extra reward string of the win
};

/// Extra constraints of a level, by `Chapter::Target_2`.
struct Chapter_target {
    static constexpr const char* TableName = "Chapter_target";

    int id = 0;
    std::string note;
    std::string type;  ///< list of constraint ids
    std::string FailureProcess_id;
    std::string icon_in;
    std::string iconlist;
    std::string type_info;  ///< list of text ids, one per `iconlist` entry
};

/// One customer of a level's order, in arrival order ("Table/Mission_<restaurant>").
struct Mission {
    static constexpr const char* TableName = "Mission";

    int id = 0;            ///< level
    int orde = 0;          ///< order within the level
    std::string interval;  ///< seconds after the previous arrival, a decimal
    int food1 = 0;
    int food2 = 0;
    int food3 = 0;
    int WaitTime_initial = 0;  ///< starting patience; -1 the full patience
};

/// The customer pool of a restaurant.
struct CustomerShopData {
    static constexpr const char* TableName = "CustomerShopData";

    int id = 0;
    std::string random;  ///< list of CustomerData ids
};

/// One customer look.
struct CustomerData {
    static constexpr const char* TableName = "CustomerData";

    int id = 0;
    std::string CustomerPrefab;
    int gender = 0;  ///< 2 female
    std::string scale;
    std::string postY;
    std::string note;
};

/// One dish.
struct FoodData {
    static constexpr const char* TableName = "FoodData";

    int id = 0;
    int chapter = 0;
    int chapter_activity = 0;
    int chapter_holiday = 0;
    std::string foodname;
    std::string ingredients_group1;
    std::string ingredients_group2;
    std::string group_container;
    std::string img_container;  ///< sprite patterns, "{0}" the group's level
    std::string img_hierarchy;
    std::string needfoodImg;
    std::string size;
};

/// One level of one machine or ingredient group.
struct ShopUpgradeData {
    static constexpr const char* TableName = "ShopUpgradeData";

    int id = 0;
    int chapter_id = 0;
    int chapter_activity_id = 0;
    int chapter_holiday_id = 0;
    int group_id = 0;
    int name_id = 0;
    std::string name_note;
    int type = 0;  ///< 4 and 5 are machines
    int produceId = 0;
    int level_max = 0;
    int level = 0;
    int price = 0;
    int upgrade_gold = 0;
    int number = 0;
    int seconds = 0;  ///< -1 ready at once
    int seconds_activity = 0;
    int number1 = 0;
    int seconds1 = 0;
    int clicks = 0;
    int burning = 0;  ///< 0 never spoils, 1 burns, 2 freezes
    std::string img_idle;
    std::string img_raw;
    std::string img_cooked;
    std::string img_burned;
    std::string img_FoodProcessing_1;
    std::string img_FoodProcessing_2;
    std::string img_food;
    std::string img_upgrade;
    int unlock_conditions = 0;
    int unlock_activity_conditions = 0;
    int unlock_holiday_conditions = 0;
    std::string effect_id;
    std::string Audio_id;
};

/// The combo rule (the row with id 1).
struct Combo {
    static constexpr const char* TableName = "Combo";

    int id = 0;
    int time = 0;
    int combo_num = 0;
    std::string combo_award;  ///< coins for combo 1, 2, ...
};

/// The background pictures of a restaurant.
struct ShopBgData {
    static constexpr const char* TableName = "ShopBgData";

    int id = 0;
    std::string note;
    std::string chapter_bg;
    std::string chapter_desk;
    std::string holiday_bg;
    std::string holiday_desk;
    std::string skin;
    std::string holiday_skin;
};

}  // namespace ladle
