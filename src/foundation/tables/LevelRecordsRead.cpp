// The members of each row, in table order.
#include "foundation/tables/LevelRecords.h"
#include "foundation/tables/TableReader.h"

namespace ladle {

// Each name must match the table's JSON member to the letter. The reader refuses a row that lacks
// one of these members or holds one not asked for here, so a new column needs both a field and a
// line. The order of the calls decides only which problem is reported first.
void ReadRow(RowReader& r, Chapter& row) {
    r("ID", row.ID);
    r("Level", row.Level);
    r("Orde", row.Orde);
    r("CanGetkey", row.CanGetkey);
    r("Group", row.Group);
    r("NeedKey", row.NeedKey);
    r("Award", row.Award);
    r("Tip", row.Tip);
    r("Gems", row.Gems);
    r("PiggyBank_gems", row.PiggyBank_gems);
    r("Target_1", row.Target_1);
    r("Target_1_Num", row.Target_1_Num);
    r("Target_2", row.Target_2);
    // "None" has to be written out as -1: leaving the member out fails the row instead of giving
    // the field's default.
    r("ColdDown", row.ColdDown);
    r("WaitTime", row.WaitTime);
    r("ItemRecommend", row.ItemRecommend);
    r("ShopUpgrade_level", row.ShopUpgrade_level);
    r("ChefRecommend", row.ChefRecommend);
    // The overload follows the field's type, so this integer must be quoted in the table: "5" is
    // read, a bare 5 is refused as not a text.
    r("EnergyInitial", row.EnergyInitial);
    r("time_energy", row.time_energy);
    r("random_reward1", row.random_reward1);
    r("random_reward2", row.random_reward2);
    r("Golds", row.Golds);
    r("reward_item", row.reward_item);
}

// Even the note has to be read, because an unread member is an error of the row.
void ReadRow(RowReader& r, Chapter_target& row) {
    r("id", row.id);
    r("note", row.note);
    r("type", row.type);
    r("FailureProcess_id", row.FailureProcess_id);
    r("icon_in", row.icon_in);
    r("iconlist", row.iconlist);
    r("type_info", row.type_info);
}

void ReadRow(RowReader& r, Mission& row) {
    r("id", row.id);
    r("orde", row.orde);
    // Kept as text since the integer overload refuses a decimal: "2.5" arrives unchanged and is
    // parsed by its user.
    r("interval", row.interval);
    r("food1", row.food1);
    r("food2", row.food2);
    r("food3", row.food3);
    r("WaitTime_initial", row.WaitTime_initial);
}

void ReadRow(RowReader& r, CustomerShopData& row) {
    r("id", row.id);
    // The whole list is one text cell; a JSON array here would be refused.
    r("random", row.random);
}

// The scale and height are text cells too, so a bare number in either fails the row.
void ReadRow(RowReader& r, CustomerData& row) {
    r("id", row.id);
    r("CustomerPrefab", row.CustomerPrefab);
    r("gender", row.gender);
    r("scale", row.scale);
    r("postY", row.postY);
    r("note", row.note);
}

void ReadRow(RowReader& r, FoodData& row) {
    r("id", row.id);
    r("chapter", row.chapter);
    r("chapter_activity", row.chapter_activity);
    r("chapter_holiday", row.chapter_holiday);
    r("foodname", row.foodname);
    r("ingredients_group1", row.ingredients_group1);
    r("ingredients_group2", row.ingredients_group2);
    r("group_container", row.group_container);
    // The "{0}" patterns pass through unfilled.
    r("img_container", row.img_container);
    r("img_hierarchy", row.img_hierarchy);
    r("needfoodImg", row.needfoodImg);
    r("size", row.size);
}

// Costs, counts and times are integers here, so a value such as 1.5 in one of them stops the table
// from loading.
void ReadRow(RowReader& r, ShopUpgradeData& row) {
    r("id", row.id);
    r("chapter_id", row.chapter_id);
    r("chapter_activity_id", row.chapter_activity_id);
    r("chapter_holiday_id", row.chapter_holiday_id);
    r("group_id", row.group_id);
    r("name_id", row.name_id);
    r("name_note", row.name_note);
    r("type", row.type);
    r("produceId", row.produceId);
    r("level_max", row.level_max);
    r("level", row.level);
    r("price", row.price);
    r("upgrade_gold", row.upgrade_gold);
    r("number", row.number);
    r("seconds", row.seconds);
    r("seconds_activity", row.seconds_activity);
    r("number1", row.number1);
    r("seconds1", row.seconds1);
    r("clicks", row.clicks);
    r("burning", row.burning);
    r("img_idle", row.img_idle);
    r("img_raw", row.img_raw);
    r("img_cooked", row.img_cooked);
    r("img_burned", row.img_burned);
    r("img_FoodProcessing_1", row.img_FoodProcessing_1);
    r("img_FoodProcessing_2", row.img_FoodProcessing_2);
    r("img_food", row.img_food);
    r("img_upgrade", row.img_upgrade);
    r("unlock_conditions", row.unlock_conditions);
    r("unlock_activity_conditions", row.unlock_activity_conditions);
    r("unlock_holiday_conditions", row.unlock_holiday_conditions);
    r("effect_id", row.effect_id);
    r("Audio_id", row.Audio_id);
}

// Only the award list is text; its entries are not checked at this point.
void ReadRow(RowReader& r, Combo& row) {
    r("id", row.id);
    r("time", row.time);
    r("combo_num", row.combo_num);
    r("combo_award", row.combo_award);
}

// Apart from the id, an empty text is accepted for any of these, while a null or a missing member
// is not.
void ReadRow(RowReader& r, ShopBgData& row) {
    r("id", row.id);
    r("note", row.note);
    r("chapter_bg", row.chapter_bg);
    r("chapter_desk", row.chapter_desk);
    r("holiday_bg", row.holiday_bg);
    r("holiday_desk", row.holiday_desk);
    r("skin", row.skin);
    r("holiday_skin", row.holiday_skin);
}

}  // namespace ladle
