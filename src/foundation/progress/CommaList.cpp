/*
 * Splits comma-joined text in one shared walker, ForEachItem, on which the search and the
 * replacement are built, so both agree on what an item is.
 */
#include "foundation/progress/CommaList.h"

namespace ladle {

namespace {

template <class Visit>
void ForEachItem(std::string_view list, Visit&& visit) {
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        // Empty items are visited too: "1,,2" gives "1", "" and "2", and an empty list gives one
        // empty item.
        visit(list.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
        if (comma == std::string_view::npos) return;
        start = comma + 1;
    }
}

}  // namespace

bool HasCommaItem(std::string_view list, std::string_view item) {
    bool found = false;
    ForEachItem(list, [&](std::string_view each) { found = found || each == item; });
    return found;
}

std::string ReplaceCommaItem(std::string_view list, std::string_view item, std::string_view with) {
    std::string out;
    bool first = true;
    ForEachItem(list, [&](std::string_view each) {
        if (!first) out += ',';
        first = false;
        out += each == item ? with : each;
    });
    return out;
}

std::string AddCommaItem(std::string_view list, std::string_view item) {
    // Handled first, because appending to an empty list would give ",5" for the item "5".
    if (list.empty()) return std::string(item);
    if (HasCommaItem(list, item)) return std::string(list);
    std::string out(list);
    out += ',';
    out += item;
    return out;
}

}  // namespace ladle
