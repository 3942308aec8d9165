// What the saved progress reads of the configuration tables, in one place. Until the table store joins the
// game these read the table assets themselves ("Table/" + record name, an array of rows); each becomes a
// one-line lookup in the table store then.
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "foundation/progress/PlayerInfo.h"

#include <nlohmann/json.hpp>

namespace ladle {

namespace {

using Json = nlohmann::json;

constexpr int StartingChef = 100;

/// The rows of a table, or an empty array when it is missing or malformed.
Json TableRows(const std::string& path) {
    const auto text = engine::app().GetAssets().ReadText(path);
    if (!text) return Json::array();
    Json rows = Json::parse(*text, nullptr, false);
    return rows.is_array() ? rows : Json::array();
}

template <class T>
std::optional<T> Field(const Json& row, const char* name) {
    if (!row.is_object()) return std::nullopt;
    const auto it = row.find(name);
    if (it == row.end()) return std::nullopt;
    if constexpr (std::is_same_v<T, int>) {
        if (!it->is_number_integer()) return std::nullopt;
    } else {
        if (!it->is_string()) return std::nullopt;
    }
    return it->get<T>();
}

}  // namespace

std::string PlayerInfo::GlobalSetting(std::string_view key) {
    for (const Json& row : TableRows("Table/GlableData"))
        if (Field<std::string>(row, "key") == key) return Field<std::string>(row, "value").value_or("");
    return {};
}

int PlayerInfo::VersionCodeId(const std::string& version) {
    for (const Json& row : TableRows("Table/VersionCodeData"))
        if (Field<std::string>(row, "Version") == version) return Field<int>(row, "ID").value_or(0);
    return 0;
}

std::optional<int> PlayerInfo::StartingChefSkill() {
    std::optional<int> skill;
    for (const Json& row : TableRows("Table/ChefData"))
        if (Field<int>(row, "id") == StartingChef) skill = Field<int>(row, "chefSkill");
    return skill;
}

int PlayerInfo::RetentionLoginCount() {
    return static_cast<int>(TableRows("Table/RetentionLogin").size());
}

int PlayerInfo::LastChapterLevel(int shopLv) {
    const Json rows = TableRows("Table/Chapter_" + std::to_string(shopLv));
    return rows.empty() ? 0 : Field<int>(rows.back(), "Level").value_or(0);
}

}  // namespace ladle
