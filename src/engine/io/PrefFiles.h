#pragma once
// The files under the preference store: opening and reading one, setting a damaged one aside, putting a copy in
// its place, and the copies kept beside it. Used by PrefStore only.

#include "engine/io/PrefCheck.h"

#include <sqlite3.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace engine::prefs {

namespace fs = std::filesystem;

struct ConnectionCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using Connection = std::unique_ptr<sqlite3, ConnectionCloser>;
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

inline constexpr std::string_view FileName = "prefs.db";

fs::path WithSuffix(const fs::path& file, std::string_view suffix);
Statement Prepare(sqlite3* db, std::string_view sql);

enum class Verdict { Good, Damaged, Failed };

/// The outcome of opening one database file.
struct Attempt {
    Verdict verdict = Verdict::Failed;
    std::string reason;
    Connection connection;
    PrefValues values;
    /// Rows of a kind the store never writes (blobs, nulls), which read as absent.
    std::set<std::string, std::less<>> odd;
};

Attempt Refuse(Verdict verdict, std::string reason);
/// Opens one database file for use and reads it whole. `mayCreate`: a file without the table is a fresh start
/// rather than damage.
Attempt OpenFile(const fs::path& file, bool mayCreate);
/// Reads a copy whole without changing it or anything beside it.
Attempt ReadCopy(const fs::path& file);
/// "" when SQLite finds the whole database sound, else what it found.
std::string IntegrityProblem(sqlite3* db);

/// Keeps a damaged file (or folder) and its side files as the first free `prefs.db.damaged-<n>`.
std::optional<fs::path> KeepAside(const fs::path& file, std::string& error);
/// Puts a whole copy of `source` in the place of `file` in one step; with no source, removes `file`.
bool Replace(const fs::path& file, const fs::path* source, std::string& error);

/// The copies of `file` that exist, newest first.
std::vector<fs::path> CopiesOf(const fs::path& file);
/// Copies the open database as the newest copy; the others move one place older and the oldest drops out.
bool SaveCopy(sqlite3* db, const fs::path& file, std::string& error);

}  // namespace engine::prefs
