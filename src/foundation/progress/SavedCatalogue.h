#pragma once
// What each saved key holds, for the check of a save at start: every Saved and SavedCollection notes the kind of
// its key as it is made, so that the check knows every key the progress reads and how to read it.

#include "foundation/progress/SavedCodec.h"
#include "foundation/progress/SavedJson.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ladle {

struct SavedKind {
    /// The clear text reads whole as its key's type.
    bool (*readsWhole)(std::string_view clear);
    /// What to keep for a damaged clear text (none: it did not decrypt), from what of it still reads and from
    /// `older`, the clear texts of the copies, newest first (none where a copy lacks it or it does not decrypt).
    /// `fromCopy` is set to the newest copy used; none kept: the key's default is read.
    std::optional<std::string> (*mend)(const std::optional<std::string>& clear,
                                       std::span<const std::optional<std::string>> older, int& fromCopy);
};

void NoteSavedKind(std::string_view key, const SavedKind* kind);
/// The kind of a saved key, null for a key no saved value reads.
const SavedKind* SavedKindOf(std::string_view key);

namespace catalogue {

/// The newest copy whose text reads whole.
template <bool (*ReadsWhole)(std::string_view)>
std::optional<std::string> NewestWhole(std::span<const std::optional<std::string>> older, int& fromCopy) {
    for (std::size_t i = 0; i < older.size(); ++i) {
        if (!older[i] || !ReadsWhole(*older[i])) continue;
        fromCopy = static_cast<int>(i);
        return older[i];
    }
    return std::nullopt;
}

template <class T>
bool ScalarReads(std::string_view clear) {
    return SavedCodec<T>::Parse(clear).has_value();
}

template <class T>
std::optional<std::string> MendScalar(const std::optional<std::string>&,
                                      std::span<const std::optional<std::string>> older, int& fromCopy) {
    return NewestWhole<&ScalarReads<T>>(older, fromCopy);
}

template <class C>
bool CollectionReads(std::string_view clear) {
    C value;
    SavedJson::Dropped dropped;
    return SavedJson::Read(clear, value, &dropped) && dropped.Empty();
}

template <class C>
inline constexpr bool IsDictionary = std::is_same_v<C, OrderedDict<int>> || std::is_same_v<C, OrderedDict<std::string>>;

/// A dictionary keeps its good entries and takes each bad one from the newest copy holding it whole; a list or
/// array keeps its good items only, since an older list may name what was spent since (a delivered order).
template <class C>
std::optional<std::string> MendCollection(const std::optional<std::string>& clear,
                                          std::span<const std::optional<std::string>> older, int& fromCopy) {
    C value;
    SavedJson::Dropped dropped;
    if (!clear || !SavedJson::Read(*clear, value, &dropped)) return NewestWhole<&CollectionReads<C>>(older, fromCopy);
    if constexpr (IsDictionary<C>) {
        for (const std::string& key : dropped.keys) {
            for (std::size_t i = 0; i < older.size(); ++i) {
                C copy;
                if (!older[i] || !SavedJson::Read(*older[i], copy)) continue;
                const auto* entry = copy.Find(key);
                if (!entry) continue;
                if (!value.Contains(key)) value.Set(key, *entry);
                if (fromCopy < 0 || static_cast<int>(i) < fromCopy) fromCopy = static_cast<int>(i);
                break;
            }
        }
    }
    return SavedJson::Write(value);
}

}  // namespace catalogue

template <class T>
const SavedKind* ScalarKind() {
    static constexpr SavedKind kind{&catalogue::ScalarReads<T>, &catalogue::MendScalar<T>};
    return &kind;
}

template <class C>
const SavedKind* CollectionKind() {
    static constexpr SavedKind kind{&catalogue::CollectionReads<C>, &catalogue::MendCollection<C>};
    return &kind;
}

}  // namespace ladle
