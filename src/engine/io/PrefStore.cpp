#include "engine/io/PrefStore.h"

#include "engine/core/Log.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include <system_error>
#include <utility>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view FileName = "prefs.db";
constexpr std::string_view GoodSuffix = ".good";
constexpr std::string_view LockName = "prefs.lock";
// SQLite keeps these beside the database; they belong to it and move with it.
constexpr std::string_view SideSuffixes[] = {"-wal", "-shm"};

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

/// A file descriptor closed with its owner.
class UniqueFd final {
public:
    UniqueFd() = default;
    explicit UniqueFd(int fd) : fd_(fd) {}
    UniqueFd(UniqueFd&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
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

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

/// Holds the folder against a second instance. The lock goes with the descriptor, also when the process dies;
/// close-on-exec keeps a launched browser from inheriting it.
UniqueFd LockFolder(const fs::path& dataDir, std::string& error) {
    const fs::path path = dataDir / LockName;
    UniqueFd fd(::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644));
    if (fd.Get() < 0) {
        error = fmt::format("Cannot open {}: {}", path.string(), std::generic_category().message(errno));
        return {};
    }
    if (::flock(fd.Get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) {
            error = fmt::format("Ladle Lane is already running with this data folder: {}", dataDir.string());
        } else {
            error = fmt::format("Cannot lock {}: {}", path.string(), std::generic_category().message(errno));
        }
        return {};
    }
    return fd;
}

enum class Verdict { Good, Damaged, Failed };

/// The outcome of opening one database file.
struct Attempt {
    Verdict verdict = Verdict::Failed;
    std::string reason;
    Connection connection;
    std::map<std::string, PrefStore::Value, std::less<>> values;
};

Attempt Refuse(Verdict verdict, std::string reason) {
    Attempt a;
    a.verdict = verdict;
    a.reason = std::move(reason);
    return a;
}

/// Damage is what the file holds; anything else (a full disk, no permission) is the machine's and the file
/// is left alone.
Verdict VerdictOf(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Verdict::Damaged : Verdict::Failed;
}

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return Statement(s);
}

/// Runs `sql` and gives the first column of its first row; nothing (with `rc` set) on failure.
std::optional<std::string> QueryText(sqlite3* db, std::string_view sql, int& rc) {
    Statement s = Prepare(db, sql);
    if (!s) {
        rc = sqlite3_errcode(db);
        return std::nullopt;
    }
    rc = sqlite3_step(s.get());
    if (rc == SQLITE_DONE) return std::string();
    if (rc != SQLITE_ROW) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
    return std::string(text ? text : "");
}

enum class TableShape { Right, Missing, Wrong };

TableShape ShapeOfTable(sqlite3* db, int& rc) {
    Statement s = Prepare(db, "PRAGMA table_info(prefs)");
    if (!s) {
        rc = sqlite3_errcode(db);
        return TableShape::Wrong;
    }
    std::vector<std::pair<std::string, int>> columns;  // name, place in the primary key
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
        columns.emplace_back(name ? name : "", sqlite3_column_int(s.get(), 5));
    }
    if (rc != SQLITE_DONE) return TableShape::Wrong;
    rc = SQLITE_OK;
    if (columns.empty()) return TableShape::Missing;
    const bool right = columns.size() == 2 && columns[0] == std::pair<std::string, int>{"key", 1} &&
                       columns[1] == std::pair<std::string, int>{"value", 0};
    return right ? TableShape::Right : TableShape::Wrong;
}

bool LoadValues(sqlite3* db, std::map<std::string, PrefStore::Value, std::less<>>& values, int& rc) {
    Statement s = Prepare(db, "SELECT key, value FROM prefs");
    if (!s) {
        rc = sqlite3_errcode(db);
        return false;
    }
    while ((rc = sqlite3_step(s.get())) == SQLITE_ROW) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 0)));
        switch (sqlite3_column_type(s.get(), 1)) {
            case SQLITE_INTEGER:
                values[key] = static_cast<int>(sqlite3_column_int64(s.get(), 1));
                break;
            case SQLITE_FLOAT:
                values[key] = static_cast<float>(sqlite3_column_double(s.get(), 1));
                break;
            case SQLITE_TEXT: {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
                values[key] = std::string(v, static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 1)));
                break;
            }
            default:
                break;  // the store writes no blobs or nulls; such a row reads as absent
        }
    }
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return true;
}

/// Opens one database file and reads it whole. `mayCreate`: a file without the table is a fresh start
/// rather than damage.
Attempt OpenFile(const fs::path& file, bool mayCreate) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return Refuse(VerdictOf(rc), raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
    // A file judged damaged is closed as it was found, its write-ahead log kept beside it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    auto fail = [&](int code) { return Refuse(VerdictOf(code), sqlite3_errmsg(raw)); };
    // The folder lock makes this connection the file's only user, so it keeps its locks and the log's index
    // in memory: half the cost of a commit.
    if (sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        return fail(sqlite3_errcode(raw));
    }

    const auto check = QueryText(raw, "PRAGMA quick_check", rc);
    if (!check) return fail(rc);
    if (*check != "ok") return Refuse(Verdict::Damaged, *check);

    const TableShape shape = ShapeOfTable(raw, rc);
    if (shape == TableShape::Wrong) {
        return rc != SQLITE_OK ? fail(rc) : Refuse(Verdict::Damaged, "the prefs table has the wrong columns");
    }
    if (shape == TableShape::Missing && !mayCreate) return Refuse(Verdict::Damaged, "the prefs table is missing");

    // Only a file found whole is changed.
    const auto mode = QueryText(raw, "PRAGMA journal_mode=WAL", rc);
    if (!mode) return fail(rc);
    if (*mode != "wal") return Refuse(Verdict::Failed, "the disk does not allow a write-ahead log");
    // The log is folded into the file at quiet moments (Checkpoint), never in the middle of play.
    if (sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_exec(raw, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr) != SQLITE_OK ||
        (shape == TableShape::Missing && sqlite3_exec(raw, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)", nullptr,
                                                      nullptr, nullptr) != SQLITE_OK)) {
        return fail(sqlite3_errcode(raw));
    }

    Attempt a;
    if (!LoadValues(raw, a.values, rc)) return fail(rc);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    a.verdict = Verdict::Good;
    a.connection = std::move(db);
    return a;
}

/// Keeps a damaged file and its side files as the first free `prefs.db.damaged-<n>`; never replaces one. The
/// file is linked there rather than moved, so that `prefs.db` exists until it is replaced: a kill in between
/// finds the damage again instead of an empty folder.
std::optional<fs::path> KeepAside(const fs::path& file, std::string& error) {
    std::error_code ec;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = WithSuffix(file, fmt::format(".damaged-{}", n));
        bool taken = fs::exists(aside, ec);
        for (std::string_view side : SideSuffixes)
            taken = taken || fs::exists(WithSuffix(aside, side), ec);
        if (!taken) break;
    }
    fs::create_hard_link(file, aside, ec);
    if (ec) {
        ec.clear();
        fs::rename(file, aside, ec);  // a disk without links
    }
    if (ec) {
        error = fmt::format("Cannot keep {} aside: {}", file.string(), ec.message());
        return std::nullopt;
    }
    // The log and its index belong to the damaged file; left here, they would be read into its replacement.
    for (std::string_view side : SideSuffixes) {
        const fs::path from = WithSuffix(file, side);
        if (!fs::exists(from, ec)) continue;
        fs::rename(from, WithSuffix(aside, side), ec);
        if (ec) {
            error = fmt::format("Cannot keep {} aside: {}", from.string(), ec.message());
            return std::nullopt;
        }
    }
    return aside;
}

/// Puts a whole copy of `source` in the place of `file` in one step; with no source, removes `file`.
bool Replace(const fs::path& file, const fs::path* source, std::string& error) {
    std::error_code ec;
    if (source) {
        const fs::path temp = WithSuffix(file, ".restoring");
        fs::copy_file(*source, temp, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(temp, file, ec);
    } else {
        fs::remove(file, ec);
    }
    if (ec) error = fmt::format("Cannot replace {}: {}", file.string(), ec.message());
    return !ec;
}

/// Replaces `prefs.db` after damage: the good copy when there is one and it opens, else an empty store.
Attempt Recover(const fs::path& file, const fs::path& good, const std::string& damage) {
    std::string error;
    const auto aside = KeepAside(file, error);
    if (!aside) return Refuse(Verdict::Failed, error);

    std::error_code ec;
    if (fs::exists(good, ec)) {
        if (!Replace(file, &good, error)) return Refuse(Verdict::Failed, error);
        Attempt restored = OpenFile(file, false);
        if (restored.verdict == Verdict::Good) {
            Log::Error(
                "The preference store {} was damaged ({}). It is kept as {}; the copy from the last good "
                "start is used.",
                file.string(), damage, aside->filename().string());
            return restored;
        }
        if (restored.verdict == Verdict::Failed) return restored;
        const auto copyAside = KeepAside(file, error);
        if (!copyAside) return Refuse(Verdict::Failed, error);
        Log::Error("The copy {} is damaged too ({}); it is kept as {}.", good.string(), restored.reason,
                   copyAside->filename().string());
    }
    if (!Replace(file, nullptr, error)) return Refuse(Verdict::Failed, error);
    Log::Error(
        "The preference store {} was damaged ({}). It is kept as {}; with no usable copy the store starts "
        "empty.",
        file.string(), damage, aside->filename().string());
    return OpenFile(file, true);
}

/// Copies the open database to `good` whole: written beside it, then renamed over it, so that a kill
/// leaves the previous copy.
bool SaveGoodCopy(sqlite3* db, const fs::path& good, std::string& error) {
    const fs::path temp = WithSuffix(good, ".tmp");
    std::error_code ec;
    for (std::string_view leftover : {"", "-journal", "-wal", "-shm"})
        fs::remove(WithSuffix(temp, leftover), ec);

    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(temp.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection target(raw);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(raw, "main", db, "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
            if (rc == SQLITE_DONE) rc = SQLITE_OK;
        } else {
            rc = sqlite3_errcode(raw);
        }
    }
    if (rc != SQLITE_OK) {
        error = raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc);
        return false;
    }
    rc = sqlite3_close(target.release());
    if (rc != SQLITE_OK) {
        error = sqlite3_errstr(rc);
        return false;
    }
    fs::rename(temp, good, ec);
    if (ec) error = ec.message();
    return !ec;
}

}  // namespace

struct PrefStore::Db {
    fs::path file;
    UniqueFd lock;  // declared before the connection, so released after the database is closed
    Connection connection;
    Statement begin, commit, rollback, upsert, erase, wipe;
};

std::unique_ptr<PrefStore> PrefStore::Open(const fs::path& dataDir, std::string& error) {
    std::error_code ec;
    fs::create_directories(dataDir, ec);
    if (ec) {
        error = fmt::format("Cannot create the data folder {}: {}", dataDir.string(), ec.message());
        return nullptr;
    }
    auto db = std::make_unique<Db>();
    db->lock = LockFolder(dataDir, error);
    if (db->lock.Get() < 0) return nullptr;

    db->file = dataDir / FileName;
    const fs::path good = WithSuffix(db->file, GoodSuffix);
    // A missing file is a fresh start (or the player's reset); a file that lost its table while a copy
    // exists was cut short.
    const bool fresh = !fs::exists(db->file, ec) || !fs::exists(good, ec);
    Attempt attempt = OpenFile(db->file, fresh);
    if (attempt.verdict == Verdict::Damaged) attempt = Recover(db->file, good, attempt.reason);
    if (attempt.verdict != Verdict::Good) {
        error = fmt::format("Cannot open the preference store {}: {}", db->file.string(), attempt.reason);
        return nullptr;
    }
    db->connection = std::move(attempt.connection);
    sqlite3* raw = db->connection.get();

    std::string copyError;
    if (!SaveGoodCopy(raw, good, copyError)) {
        Log::Error("Cannot keep a copy of the preference store in {}: {}", good.string(), copyError);
    }

    db->begin = Prepare(raw, "BEGIN IMMEDIATE");
    db->commit = Prepare(raw, "COMMIT");
    db->rollback = Prepare(raw, "ROLLBACK");
    db->upsert = Prepare(raw, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2");
    db->erase = Prepare(raw, "DELETE FROM prefs WHERE key = ?1");
    db->wipe = Prepare(raw, "DELETE FROM prefs");
    if (!db->begin || !db->commit || !db->rollback || !db->upsert || !db->erase || !db->wipe) {
        error = fmt::format("Cannot open the preference store {}: {}", db->file.string(), sqlite3_errmsg(raw));
        return nullptr;
    }
    auto store = std::make_unique<PrefStore>(Private{}, std::move(db), std::move(attempt.values));
    sqlite3_wal_hook(
        store->db_->connection.get(),
        [](void* pages, sqlite3*, const char*, int count) {
            *static_cast<int*>(pages) = count;
            return SQLITE_OK;
        },
        &store->walPages_);
    return store;
}

PrefStore::PrefStore(Private, std::unique_ptr<Db> db, std::map<std::string, Value, std::less<>> values)
    : db_(std::move(db)), values_(std::move(values)) {}

PrefStore::~PrefStore() {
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
    if (it != values_.end() && it->second == value) return;  // nothing for the disk to learn
    values_.insert_or_assign(std::string(key), value);
    pending_.insert_or_assign(std::string(key), std::move(value));
    if (watcher_) watcher_(key);
}

void PrefStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it == values_.end()) return;
    values_.erase(it);
    pending_.insert_or_assign(std::string(key), std::nullopt);
    if (watcher_) watcher_(key);
}

void PrefStore::DeleteAll() {
    values_.clear();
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
    sqlite3_wal_checkpoint_v2(db_->connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    walPages_ = 0;
}

void PrefStore::Commit() {
    if (pending_.empty() && !pendingWipe_) return;
    if (!WritePending()) return;
    // A very long stretch of play without a quiet moment still keeps the log bounded.
    constexpr int MaxLogPages = 4000;
    if (db_ && db_->connection && walPages_ > MaxLogPages) {
        sqlite3_wal_checkpoint_v2(db_->connection.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        walPages_ = 0;
    }
    pending_.clear();
    pendingWipe_ = false;
    if (failing_) Log::Info("The preference store {} is written again.", db_->file.string());
    failing_ = false;
}

namespace {
/// Binds a key (and a value) and runs the statement; the statement is reset either way.
bool Run(sqlite3_stmt* s, std::string& why, const std::string* key = nullptr, const PrefStore::Value* value = nullptr) {
    if (key) sqlite3_bind_text(s, 1, key->data(), static_cast<int>(key->size()), SQLITE_STATIC);
    if (value) {
        if (const int* i = std::get_if<int>(value)) sqlite3_bind_int(s, 2, *i);
        if (const float* f = std::get_if<float>(value)) sqlite3_bind_double(s, 2, *f);
        if (const std::string* t = std::get_if<std::string>(value)) {
            sqlite3_bind_text(s, 2, t->data(), static_cast<int>(t->size()), SQLITE_STATIC);
        }
    }
    const int rc = sqlite3_step(s);
    if (rc != SQLITE_DONE && why.empty()) why = sqlite3_errmsg(sqlite3_db_handle(s));
    sqlite3_reset(s);
    return rc == SQLITE_DONE;
}
}  // namespace

bool PrefStore::WritePending() {
    Db& db = *db_;
    std::string why;
    bool ok = Run(db.begin.get(), why);
    if (ok && pendingWipe_) ok = Run(db.wipe.get(), why);
    for (auto it = pending_.begin(); ok && it != pending_.end(); ++it) {
        const auto& [key, value] = *it;
        ok = value ? Run(db.upsert.get(), why, &key, &*value) : Run(db.erase.get(), why, &key);
    }
    if (ok) ok = Run(db.commit.get(), why);
    if (ok) return true;

    if (!sqlite3_get_autocommit(db.connection.get())) {
        std::string ignored;
        Run(db.rollback.get(), ignored);
    }
    if (!failing_) {
        Log::Error("Cannot write the preference store {}: {}. Trying again on the next frame.", db.file.string(), why);
    }
    failing_ = true;
    return false;
}

}  // namespace engine
