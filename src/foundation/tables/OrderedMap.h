#pragma once
// A map that keeps its keys in the order they were first added, as the tables' groupings and the remote
// defaults must be walked.

#include <unordered_map>
#include <utility>
#include <vector>

namespace ladle {

template <class K, class V>
class OrderedMap final {
public:
    using Entry = std::pair<K, V>;

    /// The value under key, or null.
    const V* Find(const K& key) const {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    V* Find(const K& key) {
        auto it = index_.find(key);
        return it == index_.end() ? nullptr : &entries_[it->second].second;
    }
    bool Contains(const K& key) const { return index_.contains(key); }
    /// The value under key, added at the end (default made) when the key is new.
    V& GetOrAdd(const K& key) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, V{});
        return entries_[it->second].second;
    }
    /// Adds key at the end; false (and nothing changes) when the key is there already.
    bool Add(const K& key, V value) {
        auto [it, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, std::move(value));
        return added;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    std::size_t Size() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, std::size_t> index_;
};

}  // namespace ladle
