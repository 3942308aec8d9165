#pragma once
// A small dictionary with text keys that keeps its entries in the order they were added, as saved dictionaries
// must. Saved dictionaries hold tens of entries, so a flat list is the fastest form; a load of one that has grown
// large appends what it read, rather than setting entry after entry.

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ladle {

template <class V>
class OrderedDict final {
public:
    using Entry = std::pair<std::string, V>;

    /// The value under `key`, or null. Never adds an entry.
    const V* Find(std::string_view key) const {
        auto it = std::find_if(entries_.begin(), entries_.end(), [key](const Entry& e) { return e.first == key; });
        return it == entries_.end() ? nullptr : &it->second;
    }
    V* Find(std::string_view key) { return const_cast<V*>(static_cast<const OrderedDict&>(*this).Find(key)); }
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    /// The value under `key`, or `def` when there is none.
    V GetOr(std::string_view key, V def) const {
        const V* v = Find(key);
        return v ? *v : std::move(def);
    }
    /// Sets the entry, adding it at the end when absent.
    void Set(std::string_view key, V value) {
        if (V* v = Find(key)) {
            *v = std::move(value);
            return;
        }
        entries_.emplace_back(std::string(key), std::move(value));
    }
    /// Adds an entry at the end without looking for one under `key`: for a caller that knows there is none.
    void Append(std::string key, V value) { entries_.emplace_back(std::move(key), std::move(value)); }
    void Reserve(std::size_t count) { entries_.reserve(count); }
    void Clear() { entries_.clear(); }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

    friend bool operator==(const OrderedDict&, const OrderedDict&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace ladle
