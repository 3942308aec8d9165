/*
 * Keeps keys and values in a map in memory and carries changes to a SQLite file through a queue.
 * Opening locks the folder first, then reads the file or recovers it from a copy, mends single bad
 * values, commits the mends and makes a fresh copy, each step relying on the one before. Setters
 * and deletes change the map and the queue together; a commit replays the queue in one transaction
 * and empties it only on success, so a failed write loses nothing while the process lives. Copies
 * are made only when the queue is empty and no write is failing, because they are taken from the
 * database and not from the map.
 */
#include "engine/io/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/io/PrefFiles.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <ctime>
#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;
using namespace prefs;

namespace {

// The lock sits on a file of its own because recovery can put another file in the place of
// `prefs.db` while the lock must hold.
constexpr std::string_view LockName = "prefs.lock";
// Copies asked for during play are spaced by at least this much.
constexpr double CopyInterval = 60;

/// A file descriptor closed with its owner.
class UniqueFd final {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    // Leaves -1 behind, so the descriptor has one owner and is closed once.
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    // Swapping hands this object's old descriptor to `other`, whose destructor closes it. With a
    // temporary on the right, that happens at the end of the statement.
    UniqueFd& operator=(UniqueFd&& other) noexcept {
        std::swap(fd_, other.fd_);
        return *this;
    }
    ~UniqueFd() {
        if (fd_ >= 0) ::close(fd_);
    }
    int Get() const { return fd_; }

private:
    int fd_ = -1;
};

/// Holds the folder against a second instance. The lock goes with the descriptor, also when the process dies;
/// close-on-exec keeps a launched browser from inheriting it.
UniqueFd LockFolder(const fs::path& dataDir, std::string& error) {
    const fs::path path = dataDir / LockName;
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        // Kept at once, since the calls that build the message may change errno.
        const int why = errno;
        error = why == EACCES || why == EROFS || why == EPERM
                    ? fmt::format("The data folder {} is read-only, so the game cannot save there.", dataDir.string())
                    : fmt::format("The data folder {} cannot be used: its lock file {} cannot be opened ({}).",
                                  dataDir.string(), path.filename().string(), std::generic_category().message(why));
        return {};
    }
    // LOCK_NB makes a held lock fail at once with EWOULDBLOCK; without it a second start would
    // hang until the first instance ends.
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            error = fmt::format("Ladle Lane is already running with this data folder: {}", dataDir.string());
        } else {
            error = fmt::format("The data folder {} cannot be used: its lock file cannot be locked ({}).",
                                dataDir.string(), std::generic_category().message(errno));
        }
        return {};
    }
    return fd;
}

// The file clock may count from another epoch than the system clock, so the time is carried over
// as an age: a file written 90 seconds ago gives the system's now minus 90 seconds. The two clocks
// are read one after the other, so the result can be off by a tiny amount. A file whose time
// cannot be read counts as made now.
PrefRecovery::Time ModifiedAt(const fs::path& file) {
    std::error_code ec;
    const auto written = fs::last_write_time(file, ec);
    if (ec) return std::chrono::system_clock::now();
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::system_clock::now() + (written - fs::file_time_type::clock::now()));
}

}  // namespace

std::string PrefTimeText(PrefRecovery::Time t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    localtime_r(&seconds, &local);
    // With a four-digit year the text takes 16 characters and the terminator. The formats used are
    // all numeric, which keeps the locale out of it.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}

namespace {

/// Every known value reads as its type.
bool ValuesReadWhole(PrefCheck& check, const Attempt& a) {
    for (const auto& [key, value] : a.values)
        if (!check.IsGood(key, &value)) return false;
    // A row of an odd kind has no usable value, so the check gets null and judges by the key
    // alone.
    for (const std::string& key : a.odd)
        if (!check.IsGood(key, nullptr)) return false;
    return true;
}

/// Replaces `prefs.db` after damage with the newest copy whose values all read (the newest sound one when none
/// does), else an empty store.
Attempt Recover(const fs::path& file, PrefCheck* check, const std::string& damage, PrefRecovery& report) {
    std::string error;
    // Comes before anything is replaced: if the damaged file cannot be kept, recovery stops here
    // rather than overwrite it.
    const auto aside = KeepAside(file, error);
    if (!aside) return Refuse(Verdict::Failed, error);
    report.damagedAs = aside->filename().string();

    // Both pointers lead into `copies`, which must stay unchanged as long as they are used.
    const fs::path* chosen = nullptr;
    const fs::path* sound = nullptr;
    const std::vector<fs::path> copies = CopiesOf(file);
    for (const fs::path& copy : copies) {
        const Attempt probe = ReadCopy(copy);
        if (probe.verdict == Verdict::Damaged) {
            const auto copyAside = KeepAside(copy, error);
            if (!copyAside) return Refuse(Verdict::Failed, error);
            std::error_code ec;
            // Takes the damaged copy out of the row of copies once it is kept under its other
            // name, so it is not probed again at a later start. An error here is ignored.
            fs::remove(copy, ec);
            Log::Error("The copy {} is damaged too ({}); it is kept as {}.", copy.string(), probe.reason,
                       copyAside->filename().string());
            continue;
        }
        // A copy that could not be read for another reason than damage is passed over and left
        // where it is.
        if (probe.verdict != Verdict::Good) continue;
        // Copies come newest first, so the first sound one is the newest. Example: if the newest
        // is sound but holds a bad value and the second reads whole, `sound` is the newest and
        // `chosen` the second. If the second had a bad value too, the newest would be used and its
        // bad values left to MendDamagedValues.
        if (!sound) sound = &copy;
        if (!check || ValuesReadWhole(*check, probe)) {
            chosen = &copy;
            break;
        }
    }
    if (!chosen) chosen = sound;
    if (chosen) {
        if (!Replace(file, chosen, error)) return Refuse(Verdict::Failed, error);
        // Passing false makes a restored file without its table count as damage instead of a fresh
        // start.
        Attempt restored = OpenFile(file, false);
        if (restored.verdict == Verdict::Good) {
            report.copyMade = ModifiedAt(*chosen);
            Log::Error("The preference store {} was damaged ({}). It is kept as {}; the copy {} of {} is used.",
                       file.string(), damage, aside->filename().string(), chosen->filename().string(),
                       PrefTimeText(*report.copyMade));
            return restored;
        }
        // A failure that is not damage ends the opening and keeps the restored file. Only a
        // restored file that proves damaged falls through to the empty store, with `copyMade`
        // still unset to tell the two outcomes apart.
        if (restored.verdict == Verdict::Failed) return restored;
    }
    if (!Replace(file, nullptr, error)) return Refuse(Verdict::Failed, error);
    Log::Error(
        "The preference store {} was damaged ({}). It is kept as {}; with no usable copy the store starts "
        "empty.",
        file.string(), damage, aside->filename().string());
    return OpenFile(file, true);
}

}  // namespace

// Members are destroyed in reverse order: statements are finalized first, then the connection
// closes, then the lock goes. A statement left alive would put off the real close, because
// sqlite3_close_v2 waits for it.
struct PrefStore::Db {
    fs::path file;
    UniqueFd lock;  // declared before the connection, so released after the database is closed
    Connection connection;
    Statement begin, commit, rollback, upsert, erase, wipe;
};

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& dataDir, std::string& error,
                                           std::shared_ptr<PrefCheck> check) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        error = fmt::format("Cannot create the data folder {}: {}", dataDir.string(), ec.message());
        return nullptr;
    }
    auto db = std::make_unique<Db>();
    // Taken before the database is looked at, so two instances cannot both recover or write it.
    db->lock = LockFolder(dataDir, error);
    if (db->lock.Get() < 0) return nullptr;

    db->file = dataDir / FileName;
    // A missing file is a fresh start (or the player's reset). A file without its table was cut short: damage
    // where a copy can bring it back, and otherwise the first start's own file, killed before it made its table.
    const bool exists = fs::exists(db->file, ec);
    // Fresh when the file is missing, or when it is there without any copy. With a copy beside it,
    // or with a folder in its place, it is not fresh, and OpenFile then treats a missing table as
    // damage.
    const bool fresh = !exists || (!fs::is_directory(db->file, ec) && CopiesOf(db->file).empty());
    if (exists && fresh && fs::file_size(db->file, ec) == 0 && !ec)
        Log::Warning("The preference store {} is empty and has no copy; the game starts as a new player.",
                     db->file.string());
    PrefRecovery report;
    Attempt attempt = fs::is_directory(db->file, ec) ? Refuse(Verdict::Damaged, "a folder is in its place")
                                                     : OpenFile(db->file, fresh);
    // Recover can itself come back with Failed, which the next test catches together with a
    // failure of the first opening.
    if (attempt.verdict == Verdict::Damaged) attempt = Recover(db->file, check.get(), attempt.reason, report);
    if (attempt.verdict != Verdict::Good) {
        error = fmt::format("Cannot open the saved game {}: {}.", db->file.string(), attempt.reason);
        return nullptr;
    }
    // Asked before values are mended, stamped or copied, so a refused store gets none of these
    // writes.
    if (check) {
        const std::string refusal = check->Refusal(attempt.values);
        if (!refusal.empty()) {
            error = refusal;
            return nullptr;
        }
    }
    db->connection = std::move(attempt.connection);
    sqlite3* raw = db->connection.get();

    // IMMEDIATE takes the write lock at the start, so a busy database refuses the transaction here
    // and not halfway through the rows.
    db->begin = Prepare(raw, "BEGIN IMMEDIATE");
    db->commit = Prepare(raw, "COMMIT");
    db->rollback = Prepare(raw, "ROLLBACK");
    db->upsert = Prepare(raw, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    db->erase = Prepare(raw, "DELETE FROM prefs WHERE key = ?1");
    db->wipe = Prepare(raw, "DELETE FROM prefs");
    if (!db->begin || !db->commit || !db->rollback || !db->upsert || !db->erase || !db->wipe) {
        error = fmt::format("Cannot open the saved game {}: {}.", db->file.string(), sqlite3_errmsg(raw));
        return nullptr;
    }
    auto store = std::make_unique<PrefStore>(Private{}, std::move(db), std::move(attempt.values));
    store->check_ = std::move(check);
    store->recovery_ = std::move(report);
    // SQLite calls the hook after each commit to the log with the log's size in pages. Setting it
    // replaces SQLite's automatic checkpoint, so from here on the log is folded by the explicit
    // calls in Commit and Checkpoint. The hook keeps the address of `walPages_`, which stays valid
    // because the store is on the heap and cannot be copied or moved.
    sqlite3_wal_hook(
        store->db_->connection.get(),
        [](void* pages, sqlite3*, const char*, int count) {
            *static_cast<int*>(pages) = count;
            return SQLITE_OK;
        },
        &store->walPages_);
    if (store->check_) {
        for (const std::string& key : attempt.odd)
            store->odd_.insert(key);
        // Mending comes before the stamps, so these are worked out from mended values. Both only
        // queue their changes; the Commit below writes them together.
        store->MendDamagedValues();
        for (auto& [key, value] : store->check_->Stamps(store->values_))
            store->Set(key, std::move(value));
        store->Commit();
    }
    // Needs the Commit above to have succeeded, and gives up if changes are still queued. It goes
    // past the one-minute spacing and starts its count.
    store->MakeCopy();
    return store;
}

// Gathers the damaged keys first, because the mending loop changes `values_`. Copies are read only
// when something is damaged, so an ordinary start does not pay for it here.
void PrefStore::MendDamagedValues() {
    std::vector<std::string> damaged;
    for (const auto& [key, value] : values_)
        if (!check_->IsGood(key, &value)) damaged.push_back(key);
    for (const std::string& key : odd_)
        if (!check_->IsGood(key, nullptr)) damaged.push_back(key);
    odd_.clear();
    if (damaged.empty()) return;

    // `copies` and `made` run in step and leave out copies that do not read. If the second of
    // three is unreadable, index 1 in both means the third, and `fromCopy` is an index in this
    // numbering.
    std::vector<PrefValues> copies;
    std::vector<PrefRecovery::Time> made;
    for (const fs::path& copy : CopiesOf(db_->file)) {
        Attempt read = ReadCopy(copy);
        if (read.verdict != Verdict::Good) continue;
        copies.push_back(std::move(read.values));
        made.push_back(ModifiedAt(copy));
    }
    for (const std::string& key : damaged) {
        // Has one entry per readable copy, null where the copy lacks the key, so positions still
        // match `made`.
        std::vector<const Value*> held;
        for (const PrefValues& copy : copies) {
            const auto it = copy.find(key);
            held.push_back(it == copy.end() ? nullptr : &it->second);
        }
        const auto it = values_.find(key);
        PrefMend mend = check_->Mend(key, it == values_.end() ? nullptr : &it->second, held);
        if (mend.value) {
            values_.insert_or_assign(key, *mend.value);
            // Queued directly rather than through Set, which would also call the watcher.
            pending_.insert_or_assign(key, std::move(*mend.value));
        } else {
            values_.erase(key);
            // DeleteKey would not do here: an odd row is absent from `values_`, so it would return
            // early and leave the row on disk.
            pending_.insert_or_assign(key, std::nullopt);
        }
        if (mend.fromCopy >= 0 && static_cast<std::size_t>(mend.fromCopy) < made.size()) {
            ++recovery_.valuesRestored;
            const PrefRecovery::Time from = made[static_cast<std::size_t>(mend.fromCopy)];
            if (!recovery_.valuesFrom || from > *recovery_.valuesFrom) recovery_.valuesFrom = from;
            Log::Error("The saved value {} was damaged; it is taken back from the copy of {}.", key,
                       PrefTimeText(from));
        } else {
            ++recovery_.valuesReset;
            // Moving the text out above leaves the optional engaged, so this still tells a kept
            // value from a dropped one.
            Log::Error("The saved value {} was damaged and no copy holds it whole; {}.", key,
                       mend.value ? "what still reads of it is kept" : "it starts again from its default");
        }
    }
}

// Tests the file's structure, then the values in memory. These stand for the file's contents only
// because MakeCopy has already made sure nothing is queued.
bool PrefStore::ReadsWhole() {
    if (!IntegrityProblem(db_->connection.get()).empty()) return false;
    if (!check_) return true;
    for (const auto& [key, value] : values_)
        if (!check_->IsGood(key, &value)) return false;
    return true;
}

void PrefStore::MakeCopy() {
    if (failing_ || !pending_.empty()) return;  // the file lacks what memory holds: a copy of it would too
    // Request and time are settled before the outcome is known, so a copy that fails is not tried
    // again on every frame but waits for a new request and the interval.
    copyWanted_ = false;
    lastCopy_ = clock_();
    if (!ReadsWhole()) {
        Log::Error("The preference store {} does not read whole; no copy of it is made.", db_->file.string());
        return;
    }
    std::string error;
    if (!SaveCopy(db_->connection.get(), db_->file, error))
        Log::Error("Cannot keep a copy of the preference store {}: {}", db_->file.string(), error);
}

// The `Private` tag lets make_unique call a public constructor that outside code cannot name the
// argument for. The default clock is steady, so changing the system time does not disturb the
// spacing of copies.
PrefStore::PrefStore(Private, std::unique_ptr<Db> db, std::map<std::string, Value, std::less<>> values)
    : db_(std::move(db)), values_(std::move(values)), clock_([] {
          return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
      }) {}

PrefStore::~PrefStore() {
    // Runs while the connection is still open, as members are destroyed after this body. If
    // `failing_` is set afterwards, this last attempt failed too.
    Commit();
    if (failing_) Log::Error("The last changes to the preference store {} are lost.", db_->file.string());
}

bool PrefStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

namespace {
template <class T, class M, class D>
T Read(const M& values, std::string_view key, D&& def) {
    const auto it = values.find(key);
    if (it == values.end()) return T(def);
    // No conversion between types: an integer 3 read as a float gives the default, not 3.0.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : T(def);
}
}  // namespace

int PrefStore::GetInt(std::string_view key, int def) const {
    return Read<int>(values_, key, def);
}
float PrefStore::GetFloat(std::string_view key, float def) const {
    return Read<float>(values_, key, def);
}
std::string PrefStore::GetString(std::string_view key, std::string_view def) const {
    return Read<std::string>(values_, key, def);
}

void PrefStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}
void PrefStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}
void PrefStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void PrefStore::Set(std::string_view key, Value value) {
    const auto it = values_.find(key);
    // Values of different types compare unequal, so going from integer 1 to float 1.0 is still
    // written.
    if (it != values_.end() && it->second == value) return;  // nothing for the disk to learn
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
    // Called last, so a watcher that reads the store sees the new value.
    if (watcher_) watcher_(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    // Queued even if the key never reached the disk, where deleting a missing row does nothing.
    // Setting a key and deleting it before a commit leaves just this one entry.
    pending_.insert_or_assign(std::string(key), std::nullopt);
    if (watcher_) watcher_(key);
}

void PrefStore::DeleteAll() {
    values_.clear();
    // Changes queued earlier are dropped because the wipe would undo them. Later ones are written
    // after it: set a, DeleteAll, set b gives a wipe and then one insert of b.
    pending_.clear();
    pendingWipe_ = true;
    if (watcher_) watcher_({});
}

std::vector<std::string> PrefStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& entry : values_)
        keys.push_back(entry.first);
    return keys;
}

void PrefStore::Checkpoint() {
    if (!db_ || !db_->connection) return;
    Commit();
    // PASSIVE folds what it can without waiting for other users of the database. It comes after
    // Commit so that the newest changes are in the log to be folded.
    sqlite3_wal_checkpoint_v2(db_->connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    walPages_ = 0;
}

void PrefStore::Commit() {
    // A quiet frame still looks for a due copy; otherwise a request held back by the interval
    // would wait for the next change.
    if (pending_.empty() && !pendingWipe_) return MakeCopyIfDue();
    if (!WritePending()) return;
    // A very long stretch of play without a quiet moment still keeps the log bounded.
    constexpr int MaxLogPages = 4000;
    // The hook has just updated the count during the write. 4000 pages still pass and 4001 trigger
    // the fold; with pages of 4096 bytes that is about 16 MB.
    if (db_ && db_->connection && walPages_ > MaxLogPages) {
        sqlite3_wal_checkpoint_v2(db_->connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        walPages_ = 0;
    }
    pending_.clear();
    pendingWipe_ = false;
    if (failing_) Log::Info("The preference store {} is written again.", db_->file.string());
    failing_ = false;
    // Must follow the clearing of the queue and of `failing_`, since either would make MakeCopy
    // refuse.
    MakeCopyIfDue();
}

void PrefStore::MakeCopyIfDue() {
    if (!copyWanted_ || failing_) return;
    const double now = clock_();
    // With the last copy at second 100 and a request at 130, commits up to 159 make none and the
    // first from 160 on does. Without an earlier copy it is due at once.
    if (!lastCopy_ || now - *lastCopy_ >= CopyInterval) MakeCopy();
}

namespace {
/// A write refused for room: no space left on the disk, or a file-size limit of the system (SQLite then reports
/// a plain write error).
bool OutOfRoom(const fs::path& folder) {
    struct statvfs disk {};
    if (::statvfs(folder.c_str(), &disk) == 0 && disk.f_bavail == 0) return true;
    rlimit limit{};
    // Any finite limit counts, without comparing it to the file's size; the caller asks only after
    // a plain write error.
    return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY;
}

WriteTrouble TroubleOf(sqlite3* db) {
    const int rc = sqlite3_extended_errcode(db);
    const int system = sqlite3_system_errno(db);
    const char* name = sqlite3_db_filename(db, "main");
    const fs::path folder = name ? fs::path(name).parent_path() : fs::path(".");
    // The low byte of an extended code is its primary code: 1032, a read-only variant, gives 8,
    // SQLITE_READONLY. The system's errno is looked at as well, for causes SQLite reports only as
    // a general I/O error.
    if ((rc & 0xff) == SQLITE_FULL || system == ENOSPC || system == EFBIG || system == EDQUOT ||
        (rc == SQLITE_IOERR_WRITE && OutOfRoom(folder)))
        return WriteTrouble::DiskFull;
    if ((rc & 0xff) == SQLITE_READONLY || (rc & 0xff) == SQLITE_PERM || system == EROFS || system == EACCES)
        return WriteTrouble::ReadOnly;
    return WriteTrouble::Other;
}

/// What went wrong first in a write, read before a rollback can change it.
struct WriteFailure {
    std::string why;
    WriteTrouble trouble = WriteTrouble::None;
};

/// Binds a key (and a value) and runs the statement; the statement is reset either way.
bool Run(sqlite3_stmt* s, WriteFailure& failure, const std::string* key = nullptr,
         const PrefStore::Value* value = nullptr) {
    // SQLITE_STATIC means SQLite does not copy the bytes, so key and value must outlive the step.
    // Here they sit in `pending_`, which does not change during the write.
    if (key) sqlite3_bind_text(s, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    if (value) {
        if (const int* i = std::get_if<int>(value)) sqlite3_bind_int(s, 2, *i);
        if (const float* f = std::get_if<float>(value)) sqlite3_bind_double(s, 2, *f);
        if (const std::string* t = std::get_if<std::string>(value)) {
            sqlite3_bind_text(s, 2, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
        }
    }
    const int rc = sqlite3_step(s);
    // Only the first failure is recorded, and before the reset below, while the connection still
    // reports this step's error.
    if (rc != SQLITE_DONE && failure.why.empty()) {
        failure.trouble = TroubleOf(sqlite3_db_handle(s));
        failure.why = failure.trouble == WriteTrouble::DiskFull ? std::string("the disk is full or the file too large")
                                                                : sqlite3_errmsg(sqlite3_db_handle(s));
    }
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
}
}  // namespace

bool PrefStore::WritePending() {
    Db& db = *db_;
    WriteFailure why;
    bool ok = Run(db.begin.get(), why);
    if (ok && pendingWipe_) ok = Run(db.wipe.get(), why);
    // Each step runs only while `ok` holds, so the first failure skips the remaining rows and the
    // commit.
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        ok = value ? Run(db.upsert.get(), why, &key, &*value) : Run(db.erase.get(), why, &key);
    }
    if (ok) ok = Run(db.commit.get(), why);
    if (ok) return true;

    // Autocommit is off only inside a transaction. It is on again if BEGIN failed or SQLite rolled
    // back by itself, as it can on a full disk, and a ROLLBACK would then be an error.
    if (!sqlite3_get_autocommit(db.connection.get())) {
        WriteFailure ignored;
        Run(db.rollback.get(), ignored);
    }
    // Only the first failure of a streak is logged and counted, and `trouble_` keeps its cause
    // until a new streak begins.
    if (!failing_) {
        Log::Error("Cannot write the preference store {}: {}. Trying again on the next frame.", db.file.string(),
                   why.why);
        ++troubleStreaks_;
        trouble_ = why.trouble;
    }
    failing_ = true;
    return false;
}

}  // namespace engine
