// Texts that come from the platform: remote ad rates, missing orders and gift-code replies.
#include "engine/core/Log.h"
#include "foundation/services/LiveState.h"
#include "foundation/services/Tools.h"
#include "foundation/tables/CellFormat.h"

#include <algorithm>

namespace ladle {

void Tools::GetDefConfigAdValue(const std::string& key, int& percentage_ordinary, int& maxCount,
                                std::string& targetChapter) {
    // The outputs are reset first, so an early return leaves 0, 0 and an empty text instead of
    // what the caller's variables held before. An empty value ends silently; one that cannot be
    // parsed is logged as well.
    percentage_ordinary = 0;
    maxCount = 0;
    targetChapter.clear();
    if (key.empty()) return;
    const std::string value = Live().bridge.TrygetConfigValue(key);
    if (value.empty()) return;
    std::optional<AdRate> rate = ParseAdRate(value);
    if (!rate) {
        engine::Log::Error("The ad rate {} = \"{}\" is not percent_count_condition", key, value);
        return;
    }
    percentage_ordinary = rate->percent;
    maxCount = rate->maxCount;
    targetChapter = rate->condition;
}

// Returns the orders found in both lists, in the order of history: A, B, C against C, A gives A,
// C.
std::vector<std::string> Tools::HasMissingOrder(const std::vector<std::string>& history,
                                                const std::vector<std::string>& cached) {
    std::vector<std::string> missing;
    for (const std::string& order : history)
        if (std::find(cached.begin(), cached.end(), order) != cached.end()) missing.push_back(order);
    return missing;
}

// Decrypts, whatever the name says. A failed decryption comes back as an empty text, so the caller
// gets no separate error.
std::string Tools::GetSkuByAesEncrypt(const std::string& text) {
    return Live().crypto.AesDecrypt(text).value_or(std::string());
}

}  // namespace ladle
