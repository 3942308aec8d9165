#pragma once
// Reading table rows from their JSON text. The JSON library stays in the .cpp files: a record's fields are
// listed once, in ReadRow, against the RowReader interface.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace ladle {

struct Achievement;
struct AdData;
struct AudioClipResDate;
struct BuffData;
struct Chapter;
struct Chapter_target;
struct ChefData;
struct Combo;
struct CustomerData;
struct CustomerShopData;
struct Daytask;
struct FailureProcess;
struct FoodData;
struct FundData;
struct GamblingData;
struct GlableData;
struct GuideData;
struct HolidayData;
struct Holiday_CheckpointData;
struct Holiday_ExchangeData;
struct Holiday_GlableData;
struct Holiday_SignIn;
struct InAppPurchase;
struct LanguageInfo;
struct LevelActivityData;
struct Mission;
struct ObjectPoolData;
struct OpeniconData;
struct PiggyBankData;
struct PropData;
struct ResourcesData;
struct RetentionLogin;
struct ShopActivityData;
struct ShopBgData;
struct ShopData;
struct ShopUpgradeData;
struct SkillChooseData;
struct SkillData;
struct Sprint;
struct TrophyData;
struct UIMapData;
struct VersionCodeData;

/// Fills one field of a row from the member of that name. A missing member, a member of the wrong type and a
/// member that no field reads are errors of the row.
class RowReader {
public:
    virtual void operator()(const char* name, int& field) = 0;
    virtual void operator()(const char* name, std::string& field) = 0;

protected:
    ~RowReader() = default;
};

void ReadRow(RowReader& r, Chapter& row);
void ReadRow(RowReader& r, Chapter_target& row);
void ReadRow(RowReader& r, Mission& row);
void ReadRow(RowReader& r, CustomerShopData& row);
void ReadRow(RowReader& r, CustomerData& row);
void ReadRow(RowReader& r, FoodData& row);
void ReadRow(RowReader& r, ShopUpgradeData& row);
void ReadRow(RowReader& r, Combo& row);
void ReadRow(RowReader& r, ShopBgData& row);
void ReadRow(RowReader& r, InAppPurchase& row);
void ReadRow(RowReader& r, AdData& row);
void ReadRow(RowReader& r, PiggyBankData& row);
void ReadRow(RowReader& r, FundData& row);
void ReadRow(RowReader& r, GamblingData& row);
void ReadRow(RowReader& r, Daytask& row);
void ReadRow(RowReader& r, Achievement& row);
void ReadRow(RowReader& r, Sprint& row);
void ReadRow(RowReader& r, RetentionLogin& row);
void ReadRow(RowReader& r, OpeniconData& row);
void ReadRow(RowReader& r, ShopData& row);
void ReadRow(RowReader& r, LanguageInfo& row);
void ReadRow(RowReader& r, VersionCodeData& row);
void ReadRow(RowReader& r, GlableData& row);
void ReadRow(RowReader& r, ShopActivityData& row);
void ReadRow(RowReader& r, LevelActivityData& row);
void ReadRow(RowReader& r, SkillChooseData& row);
void ReadRow(RowReader& r, HolidayData& row);
void ReadRow(RowReader& r, Holiday_CheckpointData& row);
void ReadRow(RowReader& r, Holiday_ExchangeData& row);
void ReadRow(RowReader& r, Holiday_SignIn& row);
void ReadRow(RowReader& r, TrophyData& row);
void ReadRow(RowReader& r, Holiday_GlableData& row);
void ReadRow(RowReader& r, ChefData& row);
void ReadRow(RowReader& r, SkillData& row);
void ReadRow(RowReader& r, BuffData& row);
void ReadRow(RowReader& r, PropData& row);
void ReadRow(RowReader& r, FailureProcess& row);
void ReadRow(RowReader& r, GuideData& row);
void ReadRow(RowReader& r, UIMapData& row);
void ReadRow(RowReader& r, ResourcesData& row);
void ReadRow(RowReader& r, AudioClipResDate& row);
void ReadRow(RowReader& r, ObjectPoolData& row);

/// Walks the rows of a table's text (a JSON array of objects), calling readRow for each in order. False, with
/// one message naming the file and the row (or line) in `error`, at the first problem.
bool ParseTable(std::string_view file, std::string_view text, std::string_view record,
                const std::function<void(RowReader&)>& readRow, std::string& error);

/// The rows of a table's text, or nothing with the reason in `error`.
template <class T>
std::optional<std::deque<T>> ParseTableRows(std::string_view file, std::string_view text, std::string& error) {
    std::deque<T> rows;
    if (!ParseTable(
            file, text, T::TableName, [&rows](RowReader& r) { ReadRow(r, rows.emplace_back()); }, error))
        return std::nullopt;
    return rows;
}

}  // namespace ladle
