#pragma once
// Saved texts that hold ids joined by ",": items are compared whole, so "2" is not an item of "12,23".

#include <string>
#include <string_view>

namespace ladle {

/// One of the comma-separated items of `list` equals `item`.
bool HasCommaItem(std::string_view list, std::string_view item);
/// `list` with every item equal to `item` replaced by `with`; the other items and the commas stay as they are.
std::string ReplaceCommaItem(std::string_view list, std::string_view item, std::string_view with);
/// `item` appended after a "," (or alone when `list` is empty) unless it is an item already.
std::string AddCommaItem(std::string_view list, std::string_view item);

}  // namespace ladle
