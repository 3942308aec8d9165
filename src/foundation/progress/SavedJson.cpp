/*
 * Writes the saved collections as JSON and reads them back item by item, so that one bad entry
 * costs that entry and not the whole collection. Each Read overload joins a walker for its
 * container with a converter that gives none for an item of the wrong type. What is skipped is
 * noted in Dropped, by key or by place, and the catalogue uses those notes to judge and mend a
 * save. The walkers replace the output only on success, so a caller's earlier value survives a
 * failed Read.
 */
#include "foundation/progress/SavedJson.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <unordered_set>

namespace ladle::SavedJson {

namespace {

// Read into plain objects, whose members are found in logarithmic time; the order of a dictionary's entries is
// taken from the parse itself.
using Json = nlohmann::json;

std::string Dump(const Json& json) {
    // Texts from outside (gift codes, product ids) may hold bad UTF-8: replace it rather than throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> Parse(std::string_view text, std::vector<std::string>* keys = nullptr) {
    Json::parser_callback_t noteKeys = [keys](int depth, Json::parse_event_t event, Json& parsed) {
        // Depth 1 is the outermost object, so names inside nested values stay out. A repeated
        // member is listed each time it occurs.
        if (keys && depth == 1 && event == Json::parse_event_t::key) keys->push_back(parsed.get<std::string>());
        // Returning false would make the parser discard the element.
        return true;
    };
    // The last argument turns exceptions off: a broken text comes back as a discarded value,
    // tested next.
    Json json = Json::parse(text.begin(), text.end(), noteKeys, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// Refuses instead of converting: 3000000000 gives none, as do 5.0, which parses as floating point,
// and the text "5".
std::optional<int> AsInt(const Json& json) {
    if (json.is_number_integer()) {
        const auto v = json.get<long long>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return std::nullopt;
        return static_cast<int>(v);
    }
    if (json.is_number_unsigned()) {
        const auto v = json.get<unsigned long long>();
        if (v > static_cast<unsigned long long>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    return std::nullopt;
}

std::optional<std::string> AsText(const Json& json) {
    if (!json.is_string()) return std::nullopt;
    return json.get<std::string>();
}

std::optional<AchievementData> AsAchievement(const Json& json) {
    if (!json.is_object()) return std::nullopt;
    AchievementData data;
    for (auto [name, field] : {std::pair{"Id", &data.Id}, {"Progress", &data.Progress}, {"Status", &data.Status}}) {
        const auto it = json.find(name);
        if (it == json.end()) continue;  // a missing member keeps the record's start value
        const auto value = AsInt(*it);
        // One member of the wrong type refuses the whole record, so no half-read achievement gets
        // through. Members with other names are ignored.
        if (!value) return std::nullopt;
        *field = *value;
    }
    return data;
}

template <class V, class Convert>
bool ReadDict(std::string_view text, OrderedDict<V>& out, Convert convert, Dropped* dropped) {
    std::vector<std::string> order;
    const auto json = Parse(text, &order);
    if (!json || !json->is_object()) return false;
    OrderedDict<V> result;
    result.Reserve(order.size());
    // The views point into the strings of order, which must not change while this set is in use.
    std::unordered_set<std::string_view> seen;
    // Walks the names as the text had them, because json holds its members sorted. Read as ints,
    // {"b":1,"a":"x","b":2} gives b = 2 alone, in its first place, with "a" noted as dropped.
    for (const std::string& key : order) {
        if (!seen.insert(key).second) continue;  // a repeated member is read once, as its last value
        auto converted = convert(json->at(key));
        if (!converted) {
            if (dropped) dropped->keys.push_back(key);
            continue;
        }
        result.Append(key, std::move(*converted));
    }
    // {"a":"x"} read as ints fails here, while "{}" is a good empty dictionary. Dropped may
    // already hold keys when this returns false.
    if (result.Empty() && !order.empty()) return false;  // nothing of it reads
    out = std::move(result);
    return true;
}

template <class V, class Convert>
bool ReadList(std::string_view text, std::vector<V>& out, Convert convert, Dropped* dropped) {
    const auto json = Parse(text);
    if (!json || !json->is_array()) return false;
    std::vector<V> result;
    result.reserve(json->size());
    for (std::size_t i = 0; i < json->size(); ++i) {
        auto converted = convert((*json)[i]);
        if (!converted) {
            // The place counts in the array of the text, not in the result: [1,"x",3] read as ints
            // gives 1 and 3 and notes place 1.
            if (dropped) dropped->places.push_back(i);
            continue;
        }
        result.push_back(std::move(*converted));
    }
    if (result.empty() && !json->empty()) return false;  // nothing of it reads
    out = std::move(result);
    return true;
}

template <class V>
std::string WriteDict(const OrderedDict<V>& value) {
    // Put together by hand because a Json object would sort the keys, and the order of the entries
    // would be lost on every save.
    std::string out = "{";
    for (const auto& [key, v] : value) {
        // Only the opening brace is there before the first entry, so a length above 1 means a
        // comma is due.
        if (out.size() > 1) out += ',';
        out += Dump(Json(key));
        out += ':';
        out += Dump(Json(v));
    }
    out += '}';
    return out;
}

}  // namespace

std::string Write(const OrderedDict<int>& value) {
    return WriteDict(value);
}

std::string Write(const OrderedDict<std::string>& value) {
    return WriteDict(value);
}

std::string Write(const std::vector<int>& value) {
    return Dump(Json(value));
}

std::string Write(const std::vector<std::string>& value) {
    return Dump(Json(value));
}

std::string Write(const std::vector<AchievementData>& value) {
    // Members in the order a save has always had them.
    std::string out = "[";
    for (const AchievementData& a : value) {
        if (out.size() > 1) out += ',';
        // Fixed names and ints hold no bad UTF-8, so the plain dump serves here without the
        // replacing handler.
        out += nlohmann::ordered_json{{"Id", a.Id}, {"Progress", a.Progress}, {"Status", a.Status}}.dump();
    }
    out += ']';
    return out;
}

bool Read(std::string_view text, OrderedDict<int>& out, Dropped* dropped) {
    return ReadDict(text, out, AsInt, dropped);
}

bool Read(std::string_view text, OrderedDict<std::string>& out, Dropped* dropped) {
    return ReadDict(text, out, AsText, dropped);
}

bool Read(std::string_view text, std::vector<int>& out, Dropped* dropped) {
    return ReadList(text, out, AsInt, dropped);
}

bool Read(std::string_view text, std::vector<std::string>& out, Dropped* dropped) {
    return ReadList(text, out, AsText, dropped);
}

bool Read(std::string_view text, std::vector<AchievementData>& out, Dropped* dropped) {
    return ReadList(text, out, AsAchievement, dropped);
}

// Unlike the Read overloads, it keeps a none for each bad item, so positions match the text:
// [4,"x",6] gives 4, none, 6. A text that is not an array leaves out untouched, but an array in
// which nothing reads has already refilled it when false is returned.
bool ReadItems(std::string_view text, std::vector<std::optional<int>>& out) {
    const auto json = Parse(text);
    if (!json || !json->is_array()) return false;
    out.clear();
    // An empty array counts as read, though no item will set the flag.
    bool any = json->empty();
    for (const Json& item : *json) {
        out.push_back(AsInt(item));
        // Tests whether the item holds a value, not the value itself, so a 0 counts as read.
        any = any || out.back();
    }
    return any;  // false when nothing of it reads
}

}  // namespace ladle::SavedJson
