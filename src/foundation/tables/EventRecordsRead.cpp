// The members of each row, in table order.
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/TableReader.h"

namespace ladle {

// Row order matters beyond this function, because the event selection shows the restaurants in
// table order; sorting the table by another member would reorder it.
void ReadRow(RowReader& r, ShopActivityData& row) {
    r("id", row.id);
    r("condition", row.condition);
    r("name_id", row.name_id);
    r("note", row.note);
    r("Chapterimg", row.Chapterimg);
    r("shop_img1", row.shop_img1);
    r("shop_img2", row.shop_img2);
    r("maxLevel", row.maxLevel);
    r("reward_img", row.reward_img);
    r("shop_img3", row.shop_img3);
}

void ReadRow(RowReader& r, LevelActivityData& row) {
    r("id", row.id);
    r("level", row.level);
    r("activityShopId", row.activityShopId);
    // An experience amount as a number, while `condition` in ShopActivityData and HolidayData is
    // text.
    r("condition", row.condition);
    r("levelname_id", row.levelname_id);
    r("note", row.note);
}

void ReadRow(RowReader& r, SkillChooseData& row) {
    r("id", row.id);
    r("activityShopId", row.activityShopId);
    r("Level", row.Level);
    r("is_resurrection", row.is_resurrection);
    // Not a plain flag: "none" is -1, which counts as true in a bare C++ condition, so compare
    // with 1.
    r("is_reward", row.is_reward);
    r("mission_1", row.mission_1);
    r("mission_2", row.mission_2);
    r("mission_3", row.mission_3);
    r("skillchoose_list", row.skillchoose_list);
}

void ReadRow(RowReader& r, HolidayData& row) {
    r("id", row.id);
    r("note", row.note);
    // Stays text; together with `days` it describes the event's period, and no date is parsed or
    // checked here.
    r("Holiday_starttime", row.Holiday_starttime);
    r("days", row.days);
    r("condition", row.condition);
    r("shop_list", row.shop_list);
    r("mapBg", row.mapBg);
    r("mapBgm", row.mapBgm);
}

void ReadRow(RowReader& r, Holiday_CheckpointData& row) {
    r("id", row.id);
    r("note", row.note);
    r("groupid", row.groupid);
    r("Chapter", row.Chapter);
    // Refers to the ID of a Chapter row, not to a position in this table.
    r("Level", row.Level);
    r("Leveldesktop", row.Leveldesktop);
    r("LevelBG", row.LevelBG);
}

void ReadRow(RowReader& r, Holiday_ExchangeData& row) {
    r("id", row.id);
    r("exchange_id", row.exchange_id);
    r("exchange_number", row.exchange_number);
    r("currency_id", row.currency_id);
    r("currency_number", row.currency_number);
}

void ReadRow(RowReader& r, Holiday_SignIn& row) {
    r("id", row.id);
    r("reward", row.reward);
}

void ReadRow(RowReader& r, TrophyData& row) {
    r("id", row.id);
    r("trophyname", row.trophyname);
    r("note", row.note);
    // GameData::BuildTrophyGroups relies on equal values being adjacent. A trophy placed away from
    // the others of its holiday would start a second group for the same id.
    r("holiday_id", row.holiday_id);
    r("trophyname_id", row.trophyname_id);
    r("note1", row.note1);
    r("currency_id", row.currency_id);
    r("currency_number", row.currency_number);
    r("img_1", row.img_1);
    r("img_2", row.img_2);
}

void ReadRow(RowReader& r, Holiday_GlableData& row) {
    // Goes into a map of its own, so a key may also occur in GlableData, but not twice in this
    // table.
    r("key", row.key);
    r("value", row.value);
    r("note", row.note);
}

}  // namespace ladle
