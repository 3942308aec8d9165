#include "foundation/progress/SavedJson.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace ladle::SavedJson {

namespace {

using Json = nlohmann::ordered_json;

std::string Dump(const Json& json) {
    // Texts from outside (gift codes, product ids) may hold bad UTF-8: replace it rather than throw.
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<Json> Parse(std::string_view text) {
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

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

template <class V, class Convert>
bool ReadDict(std::string_view text, OrderedDict<V>& out, Convert convert) {
    const auto json = Parse(text);
    if (!json || !json->is_object()) return false;
    OrderedDict<V> result;
    for (const auto& [key, value] : json->items()) {
        auto converted = convert(value);
        if (!converted) return false;
        result.Set(key, std::move(*converted));
    }
    out = std::move(result);
    return true;
}

template <class V, class Convert>
bool ReadList(std::string_view text, std::vector<V>& out, Convert convert) {
    const auto json = Parse(text);
    if (!json || !json->is_array()) return false;
    std::vector<V> result;
    result.reserve(json->size());
    for (const auto& item : *json) {
        auto converted = convert(item);
        if (!converted) return false;
        result.push_back(std::move(*converted));
    }
    out = std::move(result);
    return true;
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
        if (!value) return std::nullopt;
        *field = *value;
    }
    return data;
}

}  // namespace

std::string Write(const OrderedDict<int>& value) {
    Json json = Json::object();
    for (const auto& [key, v] : value)
        json[key] = v;
    return Dump(json);
}

std::string Write(const OrderedDict<std::string>& value) {
    Json json = Json::object();
    for (const auto& [key, v] : value)
        json[key] = v;
    return Dump(json);
}

std::string Write(const std::vector<int>& value) {
    return Dump(Json(value));
}

std::string Write(const std::vector<std::string>& value) {
    return Dump(Json(value));
}

std::string Write(const std::vector<AchievementData>& value) {
    Json json = Json::array();
    for (const AchievementData& a : value)
        json.push_back(Json{{"Id", a.Id}, {"Progress", a.Progress}, {"Status", a.Status}});
    return Dump(json);
}

bool Read(std::string_view text, OrderedDict<int>& out) {
    return ReadDict(text, out, AsInt);
}

bool Read(std::string_view text, OrderedDict<std::string>& out) {
    return ReadDict(text, out, AsText);
}

bool Read(std::string_view text, std::vector<int>& out) {
    return ReadList(text, out, AsInt);
}

bool Read(std::string_view text, std::vector<std::string>& out) {
    return ReadList(text, out, AsText);
}

bool Read(std::string_view text, std::vector<AchievementData>& out) {
    return ReadList(text, out, AsAchievement);
}

}  // namespace ladle::SavedJson
