#pragma once
// A saved list or dictionary: loaded once at start into memory, and written back whole after every change.

#include "foundation/progress/SavedJson.h"
#include "foundation/progress/SavedStore.h"

#include <utility>

namespace ladle {

/// Whether a collection absent at start stores its fresh value there and then, or stays in memory until changed.
enum class FreshStore { Stored, MemoryOnly };

template <class C>
class SavedCollection final {
public:
    SavedCollection(const char* key, FreshStore fresh, C freshValue = {})
        : key_(key), freshStore_(fresh), fresh_(freshValue), value_(std::move(freshValue)) {}
    SavedCollection(const SavedCollection&) = delete;
    SavedCollection& operator=(const SavedCollection&) = delete;

    /// Reads the store; an absent or damaged text gives the fresh value.
    void Load() {
        value_ = fresh_;
        if (freshStore_ == FreshStore::MemoryOnly && !HasSavedKey(key_)) return;
        const std::string defaultText = freshStore_ == FreshStore::Stored ? SavedJson::Write(fresh_) : std::string();
        if (!SavedJson::Read(LoadSavedText(key_, defaultText), value_)) value_ = fresh_;
    }
    void Save() const { StoreSavedText(key_, SavedJson::Write(value_)); }
    /// Back to the fresh value, stored.
    void ResetAndSave() {
        value_ = fresh_;
        Save();
    }

    /// Holds what a fresh save holds.
    bool IsFresh() const { return value_ == fresh_; }

    C& Value() { return value_; }
    const C& Value() const { return value_; }
    C* operator->() { return &value_; }
    const C* operator->() const { return &value_; }
    const char* Key() const { return key_; }

private:
    const char* key_;
    FreshStore freshStore_;
    C fresh_;
    C value_;
};

}  // namespace ladle
