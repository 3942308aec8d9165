#pragma once
// Rows of the tables of chefs and skills, props and their offers, tutorial steps and their targets, and the
// name-to-path tables of resources, sounds and pools. Plain records, one struct a table, fields named and
// ordered as the table's members.

#include <string>

namespace ladle {

/// One chef; chef ids are also prop ids (fragments of that chef).
struct ChefData {
    static constexpr const char* TableName = "ChefData";

    int id = 0;
    int chef_name_id = 0;
    std::string chef_name_note;
    int chef_star = 0;
    int chefSkill = 0;
    int chefSkill_holiday = 0;
    std::string img_holiday;
    std::string price_holiday;  ///< "-1" free; else the second field is the price
    std::string cheficonsize_holiday;
    int chef_debris_id = 0;
    int chef_debris_number = 0;
    std::string chef_debris_access;
    int chef_debris_access_info = 0;
    std::string note;
    int unlock_type = 0;
    std::string Locked_icon;
    std::string Locked_bg;
    std::string Locked_spine;
    std::string target_Arg;  ///< condition string of unlock_type 1
    int unlock_id = 0;
    std::string note1;
    std::string chef_UI_icon;
    std::string chef_bg;
    std::string chefchoose_spine;
    std::string store_Head;
    std::string beginner_Package;
    std::string man_Sanxing;
    std::string vip_Head;
    std::string dailyTask_Head;
    std::string chef_Trial;
    std::string RefreshDaily_Head;
    std::string Physical_Head;
    std::string lose_HeadSpine;
    std::string spine_Pre;
};

/// One level of a chef skill, or one event-run skill.
struct SkillData {
    static constexpr const char* TableName = "SkillData";

    int id = 0;
    int skillname_id = 0;
    std::string skillname_note;
    int skill_level = 0;
    int skill_maxlevel = 0;
    int triggerSkillEnergy = 0;
    std::string skill_upgrade;  ///< the second field is the fragments to advance; "-1" top level
    int nextskill = 0;
    int is_show = 0;
    int SkillCD = 0;
    int skillInfo_id = 0;
    std::string skillInfo;
    std::string note;
    std::string skillSpine;
    std::string skillIcon;
    int maxTargetCount = 0;
    std::string casterAddBuff;  ///< list of BuffData ids
    std::string action;
    std::string startSpine;
    std::string flySpine;
    std::string hitSpine;
    std::string startSound;
    std::string hitSound;
};

/// One buff effect.
struct BuffData {
    static constexpr const char* TableName = "BuffData";

    int id = 0;
    int buffType = 0;
    std::string buffInfo;
    std::string buffAbility;
    std::string buffSpine;
};

/// One prop or reward type.
struct PropData {
    static constexpr const char* TableName = "PropData";
    /// What flies to the counter for a prop whose `ResUrl` is empty: a chef's fragment.
    static constexpr const char* FragmentFlyEffect = "Effect/effect_suipian_fei";

    int id = 0;
    int name_id = 0;
    std::string note;
    int info_id = 0;
    std::string note2;
    int is_combine = 0;
    std::string icon_1;
    std::string unlock_item;  ///< restaurant,level; "-1" always
    std::string unlock_item_holiday;
    std::string ResUrl;  ///< empty: FragmentFlyEffect
};

/// One offer to buy a prop in a pop-up.
struct FailureProcess {
    static constexpr const char* TableName = "FailureProcess";

    int id = 0;
    std::string note;
    int type = 0;
    int prop_id = 0;
    int note_Hint = 0;
    std::string note1;
    int title_id = 0;
    std::string note2;
    int use_id = 0;
    std::string note3;
    int price_item = 0;
    int number = 0;
    std::string spineAnimName;
    std::string spineAnimName_ad;
    int use_id2 = 0;
    std::string note4;
    int use_id3 = 0;
    std::string note5;
};

/// One tutorial step.
struct GuideData {
    static constexpr const char* TableName = "GuideData";

    int id = 0;
    std::string note1;
    std::string note2;
    int group = 0;
    int step = 0;
    std::string Firebase;
    int conditionEvent = 0;
    std::string event_arg1;
    int return_UI = 0;
    int is_finger = 0;
    int finger_Type = 0;
    int NextProductionTime = 0;
    int is_NextStep = 0;
    std::string WaitTime;
    int guide1 = 0;
    std::string coordinates1;
    int guide2 = 0;
    std::string coordinates2;
    std::string coordinates3;
    int spritetype = 0;
    int text = 0;  ///< text id of the dialogue; -1 none
    std::string note3;
    std::string initDishes;
    std::string customer;
};

/// One element of a level that a tutorial step can point at.
struct UIMapData {
    static constexpr const char* TableName = "UIMapData";

    int id = 0;
    std::string control;  ///< path below the level driver's object
    int downSoundID = 0;
    std::string note;
};

/// A resource name and the path it is loaded from (made from the asset tree at build time).
struct ResourcesData {
    static constexpr const char* TableName = "ResourcesData";

    std::string resName;
    std::string resPath;
};

/// A sound name and the clip's resource path.
struct AudioClipResDate {
    static constexpr const char* TableName = "AudioClipResDate";

    int ClipId = 0;
    std::string ClipName;
    std::string ClipPath;
    std::string Remarks;
};

/// One pool of reusable objects.
struct ObjectPoolData {
    static constexpr const char* TableName = "ObjectPoolData";

    std::string keyName;  ///< template name, pool key and the pooled objects' name
    int defaultCount = 0;
    std::string Des;
};

}  // namespace ladle
