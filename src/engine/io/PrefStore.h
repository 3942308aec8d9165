#pragma once
// The preference store: text keys to integers, floats or texts, kept in `prefs.db` in the data folder.
//
// Everything is read into memory at open; reads never touch the disk. What a frame changed is written by
// Commit() in one transaction, so a kill at any moment leaves the state of some frame's end on disk.
//
// Beside it the store keeps copies of itself, newest first: `prefs.db.good`, `prefs.db.good-1`, `prefs.db.good-2`.
// One is made at each start and, when asked for (RequestCopy), at most once a minute; only a store that reads whole
// is copied. A damaged file is set aside and the newest copy that reads whole takes its place.

#include "engine/io/PrefCheck.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

/// What the store had to take back when it opened, for the player to be told.
struct PrefRecovery {
    using Time = std::chrono::system_clock::time_point;
    /// The file was damaged and is kept under this name; empty when it opened whole.
    std::string damagedAs;
    /// When the copy that took its place was made; none when no copy served and the store started empty.
    std::optional<Time> copyMade;
    /// Damaged values taken back from a copy, and the newest copy any of them came from.
    int valuesRestored = 0;
    std::optional<Time> valuesFrom;
    /// Damaged values that no copy held whole: they read as their defaults (a dictionary keeps its good entries).
    int valuesReset = 0;

    bool Any() const { return !damagedAs.empty() || valuesRestored > 0 || valuesReset > 0; }
};

/// A copy's time as the player's clock reads it, "yyyy-MM-dd HH:mm", whatever the locale.
std::string PrefTimeText(PrefRecovery::Time t);

/// Why writes fail, in the words the player is told.
enum class WriteTrouble { None, DiskFull, ReadOnly, Other };

class PrefStore final {
    struct Private {};

public:
    using Value = PrefValue;

    /// Opens (or creates) the store in `dataDir`, holding the folder for the store's lifetime. A damaged file
    /// (or a folder in its place) is set aside as `prefs.db.damaged-<n>` and the newest copy that reads whole is
    /// used. With a check, values it cannot read are mended from the copies and written back at once. Null, with
    /// the reason in plain words in `error`, when another instance holds the folder, the disk refuses or the
    /// check refuses the store.
    static std::unique_ptr<PrefStore> Open(const std::filesystem::path& dataDir, std::string& error,
                                           std::shared_ptr<PrefCheck> check = nullptr);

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

    /// Asks for a copy after the next commit that writes (a level settled, a purchase, a claim); at most one a
    /// minute is made, a later request waiting for the minute to pass.
    void RequestCopy() { copyWanted_ = true; }
    /// The seconds that space copies; the App gives its own clock, so that a virtual one spaces them too.
    void SetClock(std::function<double()> clock) {
        clock_ = std::move(clock);
        if (lastCopy_) lastCopy_ = clock_();  // the start's copy was made just now
    }
    /// What the opening took back; cleared by the one who tells the player.
    PrefRecovery& Recovery() { return recovery_; }
    /// Why the writes of the current streak of failures fail; None while they succeed.
    WriteTrouble Trouble() const { return failing_ ? trouble_ : WriteTrouble::None; }
    /// Counts the streaks of failed writes, so that each can be told once.
    int TroubleStreaks() const { return troubleStreaks_; }

private:
    void Set(std::string_view key, Value value);
    bool WritePending();
    /// Replaces the values the check finds damaged, from the copies where they read whole.
    void MendDamagedValues();
    bool ReadsWhole();
    void MakeCopy();
    void MakeCopyIfDue();

    std::unique_ptr<Db> db_;
    int walPages_ = 0;  // pages in the write-ahead log, as SQLite last reported
    std::map<std::string, Value, std::less<>> values_;
    // What the disk still lacks: the last value of each changed key (none: deleted), after a wipe when set.
    std::map<std::string, std::optional<Value>, std::less<>> pending_;
    bool pendingWipe_ = false;
    bool failing_ = false;
    std::function<void(std::string_view)> watcher_;
    WriteTrouble trouble_ = WriteTrouble::None;
    int troubleStreaks_ = 0;
    std::shared_ptr<PrefCheck> check_;
    PrefRecovery recovery_;
    std::function<double()> clock_;
    std::set<std::string, std::less<>> odd_;  // rows of a kind the store never writes, until they are mended
    bool copyWanted_ = false;
    std::optional<double> lastCopy_;
};

}  // namespace engine
