#pragma once
// Table texts for tests: a row of a record with every member at a blank value (0 or "") except those given,
// so that a test writes only the cells it is about.

#include "foundation/tables/TableReader.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace foundationtest {

using Json = nlohmann::ordered_json;

/// Every member of T, blank, then the given ones.
template <class T>
Json Row(const Json& cells = Json::object()) {
    struct Blank final : ladle::RowReader {
        Json row = Json::object();
        void operator()(const char* name, int&) override { row[name] = 0; }
        void operator()(const char* name, std::string&) override { row[name] = ""; }
    } blank;
    T record;
    ladle::ReadRow(blank, record);
    for (const auto& [name, value] : cells.items()) {
        EXPECT_TRUE(blank.row.contains(name)) << name << " is not a member of " << T::TableName;
        blank.row[name] = value;
    }
    return blank.row;
}

/// A table text, one row a line.
inline std::string Rows(const std::vector<Json>& rows) {
    std::string text = "[\n";
    for (std::size_t i = 0; i < rows.size(); ++i)
        text += rows[i].dump() + (i + 1 < rows.size() ? ",\n" : "\n");
    return text + "]\n";
}

}  // namespace foundationtest
