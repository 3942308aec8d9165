#include "engine/io/PrefFiles.h"

#include "engine/core/Log.h"

#include <sys/statvfs.h>
#include <unistd.h>

#include <array>
#include <system_error>

namespace engine::prefs {

namespace {

// SQLite keeps these beside the database; they belong to it and move with it.
constexpr std::string_view SideSuffixes[] = {"-wal", "-shm"};
// The copies, newest first. The first keeps the name that older builds gave their one copy.
constexpr std::array<std::string_view, 3> CopySuffixes = {".good", ".good-1", ".good-2"};

/// Damage is what the file holds; anything else (a full disk, no permission) is the machine's and the file
/// is left alone.
Verdict VerdictOf(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Verdict::Damaged : Verdict::Failed;
}

bool ReadOnlyDisk(const fs::path& folder) {
    struct statvfs disk {};
    return ::statvfs(folder.c_str(), &disk) == 0 && (disk.f_flag & ST_RDONLY) != 0;
}

/// What keeps the file from being used, in the words a player can act on.
std::string PlainWords(int rc, const fs::path& file, const char* sqliteMessage) {
    const fs::path folder = file.parent_path().empty() ? fs::path(".") : file.parent_path();
    std::error_code ec;
    if (ReadOnlyDisk(folder)) return "the disk that holds it is read-only";
    if (fs::exists(file, ec) && ::access(file.c_str(), W_OK) != 0) return "the file is read-only";
    if (::access(folder.c_str(), W_OK) != 0) return "its folder is read-only";
    switch (rc & 0xff) {
        case SQLITE_FULL:
            return "the disk is full";
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_AUTH:
            return "the file may not be written";
        case SQLITE_CANTOPEN:
            return "the file cannot be opened";
        case SQLITE_IOERR:
            return fmt::format("the disk failed to read or write it ({})", sqliteMessage);
        default:
            return sqliteMessage;
    }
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

bool LoadValues(sqlite3* db, Attempt& into, int& rc) {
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
                into.values[key] = static_cast<int>(sqlite3_column_int64(s.get(), 1));
                break;
            case SQLITE_FLOAT:
                into.values[key] = static_cast<float>(sqlite3_column_double(s.get(), 1));
                break;
            case SQLITE_TEXT: {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(s.get(), 1));
                into.values[key] = std::string(v, static_cast<std::size_t>(sqlite3_column_bytes(s.get(), 1)));
                break;
            }
            default:
                into.odd.insert(std::move(key));  // the store writes no blobs or nulls; such a row reads as absent
                break;
        }
    }
    if (rc != SQLITE_DONE) return false;
    rc = SQLITE_OK;
    return true;
}

/// The table's shape and rows, once the connection is open.
Attempt ReadOpened(Connection db, const fs::path& file, bool mayCreate, bool forUse) {
    sqlite3* raw = db.get();
    int rc = SQLITE_OK;
    auto fail = [&](int code) { return Refuse(VerdictOf(code), PlainWords(code, file, sqlite3_errmsg(raw))); };
    const std::string problem = IntegrityProblem(raw);
    if (problem == "?") return fail(sqlite3_errcode(raw));
    if (!problem.empty()) return Refuse(Verdict::Damaged, problem);

    const TableShape shape = ShapeOfTable(raw, rc);
    if (shape == TableShape::Wrong) {
        return rc != SQLITE_OK ? fail(rc) : Refuse(Verdict::Damaged, "the prefs table has the wrong columns");
    }
    if (shape == TableShape::Missing && !mayCreate) return Refuse(Verdict::Damaged, "the prefs table is missing");

    if (forUse) {
        // Only a file found whole is changed.
        const auto mode = QueryText(raw, "PRAGMA journal_mode=WAL", rc);
        if (!mode) return fail(rc);
        if (*mode != "wal") return Refuse(Verdict::Failed, "the disk does not allow a write-ahead log");
        // The log is folded into the file at quiet moments (Checkpoint), never in the middle of play.
        if (sqlite3_exec(raw, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr) != SQLITE_OK ||
            sqlite3_exec(raw, "PRAGMA wal_autocheckpoint=0", nullptr, nullptr, nullptr) != SQLITE_OK ||
            (shape == TableShape::Missing && sqlite3_exec(raw, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value)",
                                                          nullptr, nullptr, nullptr) != SQLITE_OK)) {
            return fail(sqlite3_errcode(raw));
        }
    }

    Attempt a;
    if (shape != TableShape::Missing && !LoadValues(raw, a, rc)) return fail(rc);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    a.verdict = Verdict::Good;
    a.connection = std::move(db);
    return a;
}

/// A file name as an SQLite URI path: what is not plainly safe is escaped.
std::string UriPath(const fs::path& file) {
    std::string out;
    for (const unsigned char c : file.string()) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
                           c == '.' || c == '-' || c == '_';
        out += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace

fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path out = file;
    out += suffix;
    return out;
}

Statement Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* s = nullptr;
    sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &s, nullptr);
    return Statement(s);
}

Attempt Refuse(Verdict verdict, std::string reason) {
    Attempt a;
    a.verdict = verdict;
    a.reason = std::move(reason);
    return a;
}

std::string IntegrityProblem(sqlite3* db) {
    int rc = SQLITE_OK;
    const auto check = QueryText(db, "PRAGMA integrity_check", rc);
    if (!check) return VerdictOf(rc) == Verdict::Damaged ? sqlite3_errmsg(db) : "?";
    return *check == "ok" ? std::string() : *check;
}

Attempt OpenFile(const fs::path& file, bool mayCreate) {
    sqlite3* raw = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return Refuse(VerdictOf(rc), PlainWords(rc, file, raw ? sqlite3_errmsg(raw) : ""));
    // A file judged damaged is closed as it was found, its write-ahead log kept beside it.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // The folder lock makes this connection the file's only user, so it keeps its locks and the log's index
    // in memory: half the cost of a commit.
    if (sqlite3_exec(raw, "PRAGMA locking_mode=EXCLUSIVE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        rc = sqlite3_errcode(raw);
        return Refuse(VerdictOf(rc), PlainWords(rc, file, sqlite3_errmsg(raw)));
    }
    return ReadOpened(std::move(db), file, mayCreate, true);
}

Attempt ReadCopy(const fs::path& file) {
    // A copy is read as a file that nothing else changes: no lock, no log, no index beside it.
    const std::string uri = "file:" + UriPath(file) + "?immutable=1";
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(uri.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Connection db(raw);
    if (rc != SQLITE_OK) return Refuse(VerdictOf(rc), PlainWords(rc, file, raw ? sqlite3_errmsg(raw) : ""));
    return ReadOpened(std::move(db), file, false, false);
}

/// The file is linked there rather than moved, so that `prefs.db` exists until it is replaced: a kill in between
/// finds the damage again instead of an empty folder. A folder has no links and is moved.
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
    if (!fs::is_directory(file, ec)) fs::create_hard_link(file, aside, ec);
    if (ec || !fs::exists(aside)) {
        ec.clear();
        fs::rename(file, aside, ec);  // a folder, or a disk without links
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

bool Replace(const fs::path& file, const fs::path* source, std::string& error) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) fs::remove_all(file, ec);  // a folder in its place was kept aside already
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

std::vector<fs::path> CopiesOf(const fs::path& file) {
    std::vector<fs::path> out;
    std::error_code ec;
    for (std::string_view suffix : CopySuffixes) {
        fs::path copy = WithSuffix(file, suffix);
        if (fs::is_regular_file(copy, ec)) out.push_back(std::move(copy));
    }
    return out;
}

/// Written beside the copies, then renamed into the newest place, so that a kill leaves the copies there were.
bool SaveCopy(sqlite3* db, const fs::path& file, std::string& error) {
    const fs::path temp = WithSuffix(file, ".copying");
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
        error = PlainWords(rc, temp, raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
        fs::remove(temp, ec);
        return false;
    }
    rc = sqlite3_close(target.release());
    if (rc != SQLITE_OK) {
        error = sqlite3_errstr(rc);
        fs::remove(temp, ec);
        return false;
    }
    for (std::size_t place = CopySuffixes.size() - 1; place > 0; --place) {
        const fs::path older = WithSuffix(file, CopySuffixes[place - 1]);
        if (fs::exists(older, ec)) fs::rename(older, WithSuffix(file, CopySuffixes[place]), ec);
        if (ec) break;
    }
    if (!ec) fs::rename(temp, WithSuffix(file, CopySuffixes[0]), ec);
    if (ec) {
        error = ec.message();
        fs::remove(temp, ec);
        return false;
    }
    return true;
}

}  // namespace engine::prefs
