#pragma once
// Rows of the tables of the economy and the progression outside a level. Plain records, one struct a table,
// fields named and ordered as the table's members. The store item (InAppPurchase) has its own header.

#include <string>

namespace ladle {

/// One ad placement: a rewarded video or an interstitial point.
struct AdData {
    static constexpr const char* TableName = "AdData";

    int type = 0;  ///< placement id
    std::string note;
    std::string condition;  ///< condition string; "-1" always
    std::string percentage_first;
    std::string percentage_ordinary;
    int num_max = 0;
    std::string rewardrandom_gold;  ///< range string
    std::string rewardrandom_gem;   ///< range string
    std::string PointSwitch;        ///< remote switch key; "-1" none
    std::string ParameterSwitch;    ///< remote ad-rate key; "-1" none
    std::string DefValue;           ///< the switch's default
};

/// The rewarded extras of the level-won panel.
struct AdType {
    static constexpr const char* DoubleCoin = "DoubleCoin";
    static constexpr const char* Screct = "Screct";
};

/// One stage of the piggy bank.
struct PiggyBankData {
    static constexpr const char* TableName = "PiggyBankData";

    int id = 0;
    int ceiling1 = 0;
    int ceiling_max = 0;
    int ispay = 0;
    std::string dollar_Cost;  ///< "0": opens for free
    std::string rmb_Cost;
    int is_cycle = 0;
    int countdown = 0;  ///< hours of the offer window
    std::string product_Id;
    std::string product_Description;
};

/// One step of the growth fund.
struct FundData {
    static constexpr const char* TableName = "FundData";

    int id = 0;
    std::string condition;
    int condition_info_id = 0;
    std::string note;
    std::string fund_reward;
    std::string fundreward_icon;
};

/// One possible content of a store lucky box.
struct GamblingData {
    static constexpr const char* TableName = "GamblingData";

    int id = 0;
    int type = 0;  ///< the kind of box
    int item_id = 0;
    int item_number = 0;
    int note = 0;  ///< weight in the draw
};

/// One daily task.
struct Daytask {
    static constexpr const char* TableName = "Daytask";

    int num = 0;
    int group = 0;
    int star = 0;
    int itemName_Id = 0;
    std::string note;
    int refresh_conditions1 = 0;  ///< restaurant; 0 always offered
    int refresh_conditions2 = 0;
    int type = 0;
    int target_Arg1 = 0;  ///< -1 any
    int target_Arg2 = 0;
    std::string reward;
    std::string icon;  ///< "-1": the dish of target_Arg1
    int shop = 0;
};

/// One tier of an achievement.
struct Achievement {
    static constexpr const char* TableName = "Achievement";

    int num = 0;
    int group = 0;
    int orde = 0;
    int groupName_Id = 0;
    std::string note1;
    int itemName_Id = 0;
    std::string note2;
    int type = 0;
    int target_Arg1 = 0;
    int target_Arg2 = 0;
    std::string reward;
};

/// One tier of a cooking-sprint contest.
struct Sprint {
    static constexpr const char* TableName = "Sprint";

    int num = 0;
    int group = 0;
    int star = 0;
    int tasktype = 0;  ///< 2 a holiday sprint
    std::string startDataTime;
    std::string weeks;  ///< list of weekdays, 1 Monday to 7 Sunday
    int itemName_Id = 0;
    std::string note;
    int helpDes = 0;
    int type = 0;
    int target_Arg1 = 0;
    int target_Arg2 = 0;
    std::string reward;
    std::string icon;
    std::string effectName;
};

/// One login day (only the number of rows is read).
struct RetentionLogin {
    static constexpr const char* TableName = "RetentionLogin";

    int num = 0;
    int login_days = 0;
    std::string reward;
    std::string dailyBg;
    int des = 0;
};

/// One menu feature and its unlock condition.
struct OpeniconData {
    static constexpr const char* TableName = "OpeniconData";

    int id = 0;
    std::string note;
    std::string condition;
    std::string control;  ///< path of the feature's button below the menu's root
    int downSoundID = 0;
};

/// One restaurant on the map.
struct ShopData {
    static constexpr const char* TableName = "ShopData";

    int id = 0;
    int name_id = 0;
    std::string note;
    std::string chapter_icon;
    std::string food_icon;
    std::string name1_icon;
    std::string unlockShop_icon;
    std::string shopIcon_coordinates;  ///< x,y
    int key_max = 0;
    std::string shopNormal;
    std::string shopNormal_Unlock;
    std::string shopHoliday_1;
    std::string shopHoliday_Unlock_1;
};

/// One text in both languages; texts may hold "{0}" placeholders.
struct LanguageInfo {
    static constexpr const char* TableName = "LanguageInfo";

    int id = 0;
    std::string chinese;
    std::string english;
};

/// A version text and its number.
struct VersionCodeData {
    static constexpr const char* TableName = "VersionCodeData";

    std::string Version;
    int ID = 0;
};

/// One global setting; the value's form depends on the key (see GlableKeys.h).
struct GlableData {
    static constexpr const char* TableName = "GlableData";

    std::string key;
    std::string value;
    std::string note;
};

}  // namespace ladle
