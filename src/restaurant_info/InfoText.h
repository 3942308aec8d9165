#pragma once
// Small text helpers of the restaurant info panel's pieces.

#include <string>
#include <string_view>

namespace ladle::info_text {

/// `text` with every `mark` replaced by `value`.
inline std::string Fill(std::string text, std::string_view mark, std::string_view value) {
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size()))
        text.replace(at, mark.size(), value);
    return text;
}

}  // namespace ladle::info_text
