// The members of each row, in table order.
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/tables/TableReader.h"

namespace ladle {

// GameData::SetRemoteConfigDefValue turns these rows into the remote defaults. It uses
// `percentage_ordinary`, `num_max`, `condition`, both switch keys and `DefValue`, so a change to
// one of those members reaches that method too.
void ReadRow(RowReader& r, AdData& row) {
    r("type", row.type);
    r("note", row.note);
    r("condition", row.condition);
    r("percentage_first", row.percentage_first);
    // Still text here. It is parsed when the defaults are built, and only for a row with a rate
    // key; there, text that isn't a number fails the whole load.
    r("percentage_ordinary", row.percentage_ordinary);
    r("num_max", row.num_max);
    r("rewardrandom_gold", row.rewardrandom_gold);
    r("rewardrandom_gem", row.rewardrandom_gem);
    r("PointSwitch", row.PointSwitch);
    r("ParameterSwitch", row.ParameterSwitch);
    r("DefValue", row.DefValue);
}

void ReadRow(RowReader& r, PiggyBankData& row) {
    r("id", row.id);
    r("ceiling1", row.ceiling1);
    r("ceiling_max", row.ceiling_max);
    r("ispay", row.ispay);
    // Both costs are text, so an amount such as "0.99" arrives exactly as written, with no
    // rounding through a floating-point number.
    r("dollar_Cost", row.dollar_Cost);
    r("rmb_Cost", row.rmb_Cost);
    r("is_cycle", row.is_cycle);
    r("countdown", row.countdown);
    r("product_Id", row.product_Id);
    r("product_Description", row.product_Description);
}

void ReadRow(RowReader& r, FundData& row) {
    r("id", row.id);
    // Like `fund_reward` below, passed on as raw text; a malformed value is not detected by this
    // function.
    r("condition", row.condition);
    r("condition_info_id", row.condition_info_id);
    r("note", row.note);
    r("fund_reward", row.fund_reward);
    r("fundreward_icon", row.fundreward_icon);
}

void ReadRow(RowReader& r, GamblingData& row) {
    r("id", row.id);
    r("type", row.type);
    r("item_id", row.item_id);
    r("item_number", row.item_number);
    // A number in this table, whereas `note` is free text in AdData or Daytask. It affects the
    // draw, so it can't be dropped or edited like a remark.
    r("note", row.note);
}

void ReadRow(RowReader& r, Daytask& row) {
    r("num", row.num);
    r("group", row.group);
    r("star", row.star);
    r("itemName_Id", row.itemName_Id);
    r("note", row.note);
    r("refresh_conditions1", row.refresh_conditions1);
    r("refresh_conditions2", row.refresh_conditions2);
    r("type", row.type);
    // -1 here means any target, which is a different thing from the text "-1" in `icon`: that one
    // makes the icon depend on this very member, so a row using it needs a real dish here.
    r("target_Arg1", row.target_Arg1);
    r("target_Arg2", row.target_Arg2);
    r("reward", row.reward);
    r("icon", row.icon);
    r("shop", row.shop);
}

void ReadRow(RowReader& r, Achievement& row) {
    r("num", row.num);
    r("group", row.group);
    // Spelled as the table's member is; the literal has to follow the data, not the dictionary.
    r("orde", row.orde);
    r("groupName_Id", row.groupName_Id);
    r("note1", row.note1);
    r("itemName_Id", row.itemName_Id);
    r("note2", row.note2);
    r("type", row.type);
    r("target_Arg1", row.target_Arg1);
    r("target_Arg2", row.target_Arg2);
    r("reward", row.reward);
}

void ReadRow(RowReader& r, Sprint& row) {
    r("num", row.num);
    r("group", row.group);
    r("star", row.star);
    // Separate from `type` further down: this one tells a holiday sprint from the others, and
    // swapping the two would still compile, both being int.
    r("tasktype", row.tasktype);
    r("startDataTime", row.startDataTime);
    // A list kept as text, counting Monday as 1 and Sunday as 7. The C library's tm_wday has
    // Sunday as 0, so a comparison with it needs a conversion.
    r("weeks", row.weeks);
    r("itemName_Id", row.itemName_Id);
    r("note", row.note);
    r("helpDes", row.helpDes);
    r("type", row.type);
    r("target_Arg1", row.target_Arg1);
    r("target_Arg2", row.target_Arg2);
    r("reward", row.reward);
    r("icon", row.icon);
    r("effectName", row.effectName);
}

// As just the row count matters, adding or removing a row has an effect even where its members
// look unimportant.
void ReadRow(RowReader& r, RetentionLogin& row) {
    r("num", row.num);
    r("login_days", row.login_days);
    r("reward", row.reward);
    r("dailyBg", row.dailyBg);
    r("des", row.des);
}

void ReadRow(RowReader& r, OpeniconData& row) {
    r("id", row.id);
    r("note", row.note);
    r("condition", row.condition);
    // Resolved from the menu's root, not from the level driver's object as the member of the same
    // name in UIMapData is.
    r("control", row.control);
    r("downSoundID", row.downSoundID);
}

void ReadRow(RowReader& r, ShopData& row) {
    r("id", row.id);
    r("name_id", row.name_id);
    r("note", row.note);
    r("chapter_icon", row.chapter_icon);
    r("food_icon", row.food_icon);
    r("name1_icon", row.name1_icon);
    r("unlockShop_icon", row.unlockShop_icon);
    // Both coordinates share one string, "x,y", and are split by the user of the row.
    r("shopIcon_coordinates", row.shopIcon_coordinates);
    r("key_max", row.key_max);
    r("shopNormal", row.shopNormal);
    r("shopNormal_Unlock", row.shopNormal_Unlock);
    r("shopHoliday_1", row.shopHoliday_1);
    r("shopHoliday_Unlock_1", row.shopHoliday_Unlock_1);
}

void ReadRow(RowReader& r, LanguageInfo& row) {
    // The id is what GameData::LoadGuidesAndMenu indexes the texts by. Placeholders such as "{0}"
    // come through unfilled in both languages.
    r("id", row.id);
    r("chinese", row.chinese);
    r("english", row.english);
}

void ReadRow(RowReader& r, VersionCodeData& row) {
    // Must be unique over the table: GameData::LoadSettings maps it to `ID` and stops the load on
    // a repeat.
    r("Version", row.Version);
    r("ID", row.ID);
}

void ReadRow(RowReader& r, GlableData& row) {
    r("key", row.key);
    // Text for whatever the key stands for, so converting it is up to the code that asks for that
    // key.
    r("value", row.value);
    r("note", row.note);
}

// The one record in this group whose struct lives in InAppPurchase.h, so a new member has to be
// added there and here.
void ReadRow(RowReader& r, InAppPurchase& row) {
    r("voucher", row.voucher);
    r("UiType", row.UiType);
    r("type", row.type);
    r("name_Note", row.name_Note);
    r("info_id", row.info_id);
    r("info_note", row.info_note);
    r("gem_Base", row.gem_Base);
    r("purchaseType", row.purchaseType);
    r("rmb_Cost", row.rmb_Cost);
    r("dollar_Cost", row.dollar_Cost);
    // The order flips within the costs: `rmb_Cost` comes before `dollar_Cost`, but `dollar_Cost1`
    // before `rmb_Cost1`. Take care when copying lines.
    r("dollar_Cost1", row.dollar_Cost1);
    r("rmb_Cost1", row.rmb_Cost1);
    r("diamonds_Cost", row.diamonds_Cost);
    // The literal keeps the table's own spelling of this member, as does the field.
    r("Anroid_Product_Id", row.Anroid_Product_Id);
    r("IOS_Product_Id", row.IOS_Product_Id);
    r("product_Description", row.product_Description);
    r("ribbon_pic", row.ribbon_pic);
    r("name_pic", row.name_pic);
    r("Decorative_pic1", row.Decorative_pic1);
    r("Decorative_pic2", row.Decorative_pic2);
    r("logo_pic", row.logo_pic);
    r("facebookToken_Android", row.facebookToken_Android);
    r("facebookToken_Ios", row.facebookToken_Ios);
}

}  // namespace ladle
