#pragma once
// The preference store: text keys to integers, floats or texts, kept in `prefs.db` in the data folder.
//
// Everything is read into memory at open; reads never touch the disk. What a frame changed is written by
// Commit() in one transaction, so a kill at any moment leaves the state of some frame's end on disk.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class PrefStore final {
    struct Private {};

public:
    using Value = std::variant<int, float, std::string>;

    /// Opens (or creates) the store in `dataDir`, holding the folder for the store's lifetime. A damaged file
    /// is set aside as `prefs.db.damaged-<n>` and the copy from the last good start is used. Null, with the
    /// reason in `error`, when another instance holds the folder or the disk refuses.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dataDir, std::string& error);

    struct Db;
    PrefStore(Private, std::unique_ptr<Db> db, std::map<std::string, Value, std::less<>> values);
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    bool HasKey(std::string_view key) const;
    /// A key that is absent or holds another type reads as `def`.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();
    /// Every key, sorted.
    std::vector<std::string> Keys() const;
    /// Tells `watcher` of each key whose value changes or goes, and of a wipe (an empty key): a checker's hook.
    void SetWatcher(std::function<void(std::string_view key)> watcher) { watcher_ = std::move(watcher); }

    /// Writes what changed since the last Commit in one transaction; does nothing when nothing changed.
    /// A failed write is logged once per streak of failures and tried again, whole, by the next Commit.
    void Commit();
    /// Commits, then folds the write-ahead log into the file. The App calls it at scene changes, pauses and
    /// the quit, where a few milliseconds go unnoticed.
    void Checkpoint();
    /// Forgets what has not been committed, as a killed process would.
    void Abandon() {
        pending_.clear();
        pendingWipe_ = false;
    }

private:
    void Set(std::string_view key, Value value);
    bool WritePending();

    std::unique_ptr<Db> db_;
    int walPages_ = 0;  // pages in the write-ahead log, as SQLite last reported
    std::map<std::string, Value, std::less<>> values_;
    // What the disk still lacks: the last value of each changed key (none: deleted), after a wipe when set.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool pendingWipe_ = false;
    bool failing_ = false;
    std::function<void(std::string_view)> watcher_;
};

}  // namespace engine
