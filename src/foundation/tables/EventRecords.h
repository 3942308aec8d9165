#pragma once
// Rows of the tables of the event restaurants and the holiday event. Plain records, one struct a table,
// fields named and ordered as the table's members.

#include <string>

namespace ladle {

/// One event restaurant (table order is the order of the event selection).
struct ShopActivityData {
    static constexpr const char* TableName = "ShopActivityData";

    int id = 0;  ///< 101 to 105
    std::string condition;
    int name_id = 0;
    std::string note;
    std::string Chapterimg;
    std::string shop_img1;
    std::string shop_img2;
    int maxLevel = 0;
    std::string reward_img;
    std::string shop_img3;
};

/// One player level of an event run.
struct LevelActivityData {
    static constexpr const char* TableName = "LevelActivityData";
    /// The `note` of the highest run level, past which no experience is gained.
    static constexpr const char* MaxLevelNote = "Lv.MAX";

    int id = 0;
    int level = 0;
    int activityShopId = 0;
    int condition = 0;  ///< experience to the next level
    int levelname_id = 0;
    std::string note;  ///< "Lv.MAX" marks the highest level
};

/// One milestone of an event restaurant.
struct SkillChooseData {
    static constexpr const char* TableName = "SkillChooseData";

    int id = 0;
    int activityShopId = 0;
    int Level = 0;
    int is_resurrection = 0;  ///< 1 a checkpoint where a failed run restarts
    int is_reward = 0;        ///< 1 grants the level's progress reward; -1 none
    std::string mission_1;
    std::string mission_2;
    std::string mission_3;
    std::string skillchoose_list;  ///< list of SkillData ids
};

/// One holiday event.
struct HolidayData {
    static constexpr const char* TableName = "HolidayData";

    int id = 0;
    std::string note;
    std::string Holiday_starttime;  ///< a date and time
    int days = 0;
    std::string condition;
    std::string shop_list;
    std::string mapBg;
    std::string mapBgm;  ///< empty: the normal menu music
};

/// One checkpoint of a holiday map.
struct Holiday_CheckpointData {
    static constexpr const char* TableName = "Holiday_CheckpointData";

    int id = 0;
    std::string note;
    int groupid = 0;  ///< holiday id
    int Chapter = 0;  ///< holiday restaurant 202 to 206
    int Level = 0;    ///< the Chapter::ID played
    std::string Leveldesktop;
    std::string LevelBG;
};

/// One exchange offer of the holiday.
struct Holiday_ExchangeData {
    static constexpr const char* TableName = "Holiday_ExchangeData";

    int id = 0;
    int exchange_id = 0;
    int exchange_number = 0;
    int currency_id = 0;
    int currency_number = 0;
};

/// One day of the holiday sign-in.
struct Holiday_SignIn {
    static constexpr const char* TableName = "Holiday_SignIn";

    int id = 0;
    std::string reward;
};

/// One trophy of a holiday; the rows of one holiday are consecutive.
struct TrophyData {
    static constexpr const char* TableName = "TrophyData";

    int id = 0;
    int trophyname = 0;
    std::string note;
    int holiday_id = 0;
    int trophyname_id = 0;
    std::string note1;
    int currency_id = 0;
    int currency_number = 0;
    std::string img_1;
    std::string img_2;
};

/// One holiday setting.
struct Holiday_GlableData {
    static constexpr const char* TableName = "Holiday_GlableData";

    std::string key;
    std::string value;
    std::string note;
};

}  // namespace ladle
