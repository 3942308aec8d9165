// The members of each row, in table order.
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/TableReader.h"

namespace ladle {

// The row's type alone picks this overload, so each record struct read as a table needs its own
// ReadRow. Each line pairs the table's member name with the field that takes it; a field added to
// the struct isn't filled here until it gets a line too.
void ReadRow(RowReader& r, ChefData& row) {
    r("id", row.id);
    r("chef_name_id", row.chef_name_id);
    r("chef_name_note", row.chef_name_note);
    r("chef_star", row.chef_star);
    r("chefSkill", row.chefSkill);
    r("chefSkill_holiday", row.chefSkill_holiday);
    r("img_holiday", row.img_holiday);
    // Stays text because it is either "-1" or a list of fields; splitting it is left to the code
    // that uses the row.
    r("price_holiday", row.price_holiday);
    r("cheficonsize_holiday", row.cheficonsize_holiday);
    r("chef_debris_id", row.chef_debris_id);
    r("chef_debris_number", row.chef_debris_number);
    r("chef_debris_access", row.chef_debris_access);
    r("chef_debris_access_info", row.chef_debris_access_info);
    r("note", row.note);
    r("unlock_type", row.unlock_type);
    r("Locked_icon", row.Locked_icon);
    r("Locked_bg", row.Locked_bg);
    r("Locked_spine", row.Locked_spine);
    // Only meaningful together with `unlock_type` above, so a change to one of the two members
    // usually concerns the other.
    r("target_Arg", row.target_Arg);
    r("unlock_id", row.unlock_id);
    r("note1", row.note1);
    r("chef_UI_icon", row.chef_UI_icon);
    r("chef_bg", row.chef_bg);
    r("chefchoose_spine", row.chefchoose_spine);
    r("store_Head", row.store_Head);
    r("beginner_Package", row.beginner_Package);
    r("man_Sanxing", row.man_Sanxing);
    r("vip_Head", row.vip_Head);
    r("dailyTask_Head", row.dailyTask_Head);
    r("chef_Trial", row.chef_Trial);
    r("RefreshDaily_Head", row.RefreshDaily_Head);
    r("Physical_Head", row.Physical_Head);
    r("lose_HeadSpine", row.lose_HeadSpine);
    r("spine_Pre", row.spine_Pre);
}

void ReadRow(RowReader& r, SkillData& row) {
    r("id", row.id);
    r("skillname_id", row.skillname_id);
    r("skillname_note", row.skillname_note);
    r("skill_level", row.skill_level);
    r("skill_maxlevel", row.skill_maxlevel);
    r("triggerSkillEnergy", row.triggerSkillEnergy);
    // Taken whole, like the chef's price: a top level's "-1" and a list both arrive as plain text.
    r("skill_upgrade", row.skill_upgrade);
    r("nextskill", row.nextskill);
    r("is_show", row.is_show);
    r("SkillCD", row.SkillCD);
    r("skillInfo_id", row.skillInfo_id);
    r("skillInfo", row.skillInfo);
    r("note", row.note);
    r("skillSpine", row.skillSpine);
    r("skillIcon", row.skillIcon);
    r("maxTargetCount", row.maxTargetCount);
    // The ids in this list are not looked up here, so one that matches no BuffData row goes
    // unnoticed while the row is read.
    r("casterAddBuff", row.casterAddBuff);
    r("action", row.action);
    r("startSpine", row.startSpine);
    r("flySpine", row.flySpine);
    r("hitSpine", row.hitSpine);
    r("startSound", row.startSound);
    r("hitSound", row.hitSound);
}

void ReadRow(RowReader& r, BuffData& row) {
    r("id", row.id);
    r("buffType", row.buffType);
    r("buffInfo", row.buffInfo);
    r("buffAbility", row.buffAbility);
    r("buffSpine", row.buffSpine);
}

// A chef's fragments are props under the chef's own id, so ids here must agree with those of
// ChefData.
void ReadRow(RowReader& r, PropData& row) {
    r("id", row.id);
    r("name_id", row.name_id);
    r("note", row.note);
    r("info_id", row.info_id);
    r("note2", row.note2);
    r("is_combine", row.is_combine);
    r("icon_1", row.icon_1);
    r("unlock_item", row.unlock_item);
    r("unlock_item_holiday", row.unlock_item_holiday);
    // Empty is a valid value, and FragmentFlyEffect is not filled in at this point: whoever uses
    // the row has to test for empty.
    r("ResUrl", row.ResUrl);
}

// The numbers in the names don't run in step: `use_id` is followed by `note3`, `use_id2` by
// `note4` and `use_id3` by `note5`. Match lines by the full name, not by the digit.
void ReadRow(RowReader& r, FailureProcess& row) {
    r("id", row.id);
    r("note", row.note);
    r("type", row.type);
    r("prop_id", row.prop_id);
    r("note_Hint", row.note_Hint);
    r("note1", row.note1);
    r("title_id", row.title_id);
    r("note2", row.note2);
    r("use_id", row.use_id);
    r("note3", row.note3);
    r("price_item", row.price_item);
    r("number", row.number);
    r("spineAnimName", row.spineAnimName);
    r("spineAnimName_ad", row.spineAnimName_ad);
    r("use_id2", row.use_id2);
    r("note4", row.note4);
    r("use_id3", row.use_id3);
    r("note5", row.note5);
}

void ReadRow(RowReader& r, GuideData& row) {
    r("id", row.id);
    r("note1", row.note1);
    r("note2", row.note2);
    // The key under which GameData::LoadGuidesAndMenu collects the steps into `guideDic`. Rows of
    // one group keep their table order there; nothing in that grouping sorts them by `step`.
    r("group", row.group);
    r("step", row.step);
    r("Firebase", row.Firebase);
    r("conditionEvent", row.conditionEvent);
    r("event_arg1", row.event_arg1);
    r("return_UI", row.return_UI);
    r("is_finger", row.is_finger);
    r("finger_Type", row.finger_Type);
    r("NextProductionTime", row.NextProductionTime);
    r("is_NextStep", row.is_NextStep);
    r("WaitTime", row.WaitTime);
    r("guide1", row.guide1);
    r("coordinates1", row.coordinates1);
    r("guide2", row.guide2);
    r("coordinates2", row.coordinates2);
    r("coordinates3", row.coordinates3);
    r("spritetype", row.spritetype);
    // A step without dialogue has to carry -1 in the table, since the field's default of 0 is not
    // the "none" value.
    r("text", row.text);
    r("note3", row.note3);
    r("initDishes", row.initDishes);
    r("customer", row.customer);
}

void ReadRow(RowReader& r, UIMapData& row) {
    r("id", row.id);
    // Relative to the level driver's object, so moving or renaming an element below that object
    // means changing the table as well.
    r("control", row.control);
    r("downSoundID", row.downSoundID);
    r("note", row.note);
}

// There is no numeric id in this table; the name is what identifies a row.
void ReadRow(RowReader& r, ResourcesData& row) {
    r("resName", row.resName);
    r("resPath", row.resPath);
}

// The struct's TableName has the same spelling as the type, so renaming the type must not carry
// over to that string unless the table is renamed with it.
void ReadRow(RowReader& r, AudioClipResDate& row) {
    r("ClipId", row.ClipId);
    r("ClipName", row.ClipName);
    r("ClipPath", row.ClipPath);
    r("Remarks", row.Remarks);
}

void ReadRow(RowReader& r, ObjectPoolData& row) {
    // One name serves as template, pool key and object name, so changing it in the table changes
    // all three together.
    r("keyName", row.keyName);
    r("defaultCount", row.defaultCount);
    r("Des", row.Des);
}

}  // namespace ladle
