#pragma once
// The encrypted key-value layer under the saved progress, on the running App's preference store.
//
// A read with a non-empty default first stores that default when the key is absent, so a default taken from the
// clock is frozen at the first read. Nothing here commits: the store commits each frame's changes itself.

#include <string>
#include <string_view>

namespace ladle {

/// The decrypted text of `key`; the empty text when it is absent or cannot be decrypted.
std::string LoadSavedText(std::string_view key, std::string_view defaultValue);
/// Stores `value` encrypted under `key`. Nothing is stored without a usable key or store.
void StoreSavedText(std::string_view key, std::string_view value);
bool HasSavedKey(std::string_view key);
void DeleteSavedKey(std::string_view key);
/// A level settled, a purchase or a claim: the store keeps a copy of this state (at most one a minute).
void RequestSaveCopy();

}  // namespace ladle
