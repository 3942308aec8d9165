#pragma once
// A saved list or dictionary: loaded once into memory, and written back whole after every change. It loads itself
// on first use, so that a manager that uses it before the start-up load (managers start one another) reads the
// save rather than overwriting it with an empty collection.

#include "foundation/progress/SavedCatalogue.h"
#include "foundation/progress/SavedJson.h"
#include "foundation/progress/SavedStore.h"

#include <string>
#include <utility>

namespace ladle {

/// Whether a collection absent at start stores its fresh value there and then, or stays in memory until changed.
enum class FreshStore { Stored, MemoryOnly };

template <class C>
class SavedCollection final {
public:
    /// What a fresh save holds, when it is not simply empty (it may come from the tables).
    using FreshFn = C (*)();

    SavedCollection(const char* key, FreshStore store, FreshFn fresh = nullptr)
        : key_(key), freshStore_(store), freshFn_(fresh) {
        NoteSavedKind(key, CollectionKind<C>());
    }
    SavedCollection(const SavedCollection&) = delete;
    SavedCollection& operator=(const SavedCollection&) = delete;

    /// Reads the store again; an absent or unreadable text gives the fresh value, an entry that does not read is
    /// left out.
    void Load() {
        loaded_ = true;
        value_ = Fresh();
        if (freshStore_ == FreshStore::MemoryOnly && !HasSavedKey(key_)) return;
        const std::string defaultText = freshStore_ == FreshStore::Stored ? SavedJson::Write(value_) : std::string();
        if (!SavedJson::Read(LoadSavedText(key_, defaultText), value_)) value_ = Fresh();
    }
    void Save() const { StoreSavedText(key_, SavedJson::Write(Value())); }
    /// Back to the fresh value, stored.
    void ResetAndSave() {
        loaded_ = true;
        value_ = Fresh();
        Save();
    }
    /// Holds what a fresh save holds.
    bool IsFresh() const { return Value() == Fresh(); }
    C Fresh() const { return freshFn_ ? freshFn_() : C{}; }

    C& Value() {
        if (!loaded_) Load();
        return value_;
    }
    const C& Value() const { return const_cast<SavedCollection&>(*this).Value(); }
    C* operator->() { return &Value(); }
    const C* operator->() const { return &Value(); }
    const char* Key() const { return key_; }

private:
    const char* key_;
    FreshStore freshStore_;
    FreshFn freshFn_;
    bool loaded_ = false;
    C value_{};
};

/// The key of a saved dictionary's entry for a restaurant, group, chef or holiday id.
inline std::string EntryKey(int id) {
    return std::to_string(id);
}

/// Sets the entry of `id` in a saved dictionary and stores the dictionary.
template <class C, class V>
void SetEntry(SavedCollection<C>& dict, int id, const V& value) {
    dict->Set(EntryKey(id), value);
    dict.Save();
}

}  // namespace ladle
