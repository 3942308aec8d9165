#include "engine/io/PrefStore.h"

#include "tests/engine/io/LogCapture.h"
#include "tests/engine/io/TempDir.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <numeric>
#include <random>
#include <sstream>

namespace engine {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempDir;

std::unique_ptr<PrefStore> OpenOrFail(const fs::path& dir) {
    std::string error;
    auto store = PrefStore::Open(dir, error);
    EXPECT_TRUE(store) << error;
    return store;
}

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteFile(const fs::path& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << bytes;
}

/// A connection to a closed store's file, as another program would see it.
class Peek final {
public:
    explicit Peek(const fs::path& file) { sqlite3_open_v2(file.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); }
    ~Peek() { sqlite3_close(db_); }
    Peek(const Peek&) = delete;
    Peek& operator=(const Peek&) = delete;

    /// The first column of the first row as text; "" when there is none.
    std::string Query(const std::string& sql) {
        sqlite3_stmt* s = nullptr;
        sqlite3_prepare_v2(db_, sql.c_str(), -1, &s, nullptr);
        std::string out;
        if (s && sqlite3_step(s) == SQLITE_ROW && sqlite3_column_text(s, 0)) {
            out = reinterpret_cast<const char*>(sqlite3_column_text(s, 0));
        }
        sqlite3_finalize(s);
        return out;
    }

private:
    sqlite3* db_ = nullptr;
};

struct Written {
    const char* name;
    PrefStore::Value value;
    const char* sqliteType;
};

TEST(PrefStore, EachTypeRoundTripsAndOtherTypesReadAsTheDefault) {
    const Written cases[] = {
        {"int", 42, "integer"},
        {"negative int", -2147483647 - 1, "integer"},
        {"float", 0.1f, "real"},
        {"text", std::string("汤勺小巷"), "text"},
        {"empty text", std::string(), "text"},
        {"text with a zero byte", std::string("a\0b", 3), "text"},
        {"text that looks like a number", std::string("12"), "text"},
    };
    TempDir dir;
    {
        auto store = OpenOrFail(dir.Path());
        for (const Written& c : cases) {
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, int>) store->SetInt(c.name, v);
                    if constexpr (std::is_same_v<T, float>) store->SetFloat(c.name, v);
                    if constexpr (std::is_same_v<T, std::string>) store->SetString(c.name, v);
                },
                c.value);
        }
        store->Commit();
    }
    {
        Peek peek(dir / "prefs.db");
        for (const Written& c : cases) {
            EXPECT_EQ(peek.Query(std::string("SELECT typeof(value) FROM prefs WHERE key = '") + c.name + "'"),
                      c.sqliteType)
                << c.name;
        }
    }
    auto store = OpenOrFail(dir.Path());
    for (const Written& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(store->HasKey(c.name));
        const int* i = std::get_if<int>(&c.value);
        const float* f = std::get_if<float>(&c.value);
        const std::string* t = std::get_if<std::string>(&c.value);
        EXPECT_EQ(store->GetInt(c.name, 7), i ? *i : 7);
        EXPECT_EQ(store->GetFloat(c.name, 7.5f), f ? *f : 7.5f);
        EXPECT_EQ(store->GetString(c.name, "def"), t ? *t : "def");
    }
    EXPECT_FALSE(store->HasKey("absent"));
    EXPECT_EQ(store->GetString("absent", "def"), "def");
    EXPECT_EQ(store->GetInt("absent"), 0);
}

TEST(PrefStore, AKeyTakesTheTypeOfItsLastWriteAndDeletesLast) {
    TempDir dir;
    {
        auto store = OpenOrFail(dir.Path());
        store->SetInt("life", 5);
        store->SetString("life", "five");
        store->SetInt("gone", 1);
        store->Commit();
        store->DeleteKey("gone");
        store->SetFloat("back", 1);
        store->DeleteKey("back");
        store->SetFloat("back", 2);
        store->Commit();
    }
    auto store = OpenOrFail(dir.Path());
    EXPECT_EQ(store->GetString("life"), "five");
    EXPECT_EQ(store->GetInt("life", -1), -1);
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_EQ(store->GetFloat("back"), 2);
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"back", "life"}));
}

TEST(PrefStore, AFramesChangesReachTheFileAtItsCommitAndNotBefore) {
    TempDir dir;
    const pid_t child = fork();
    if (child == 0) {
        std::string error;
        auto store = PrefStore::Open(dir.Path(), error);
        if (!store) _exit(1);
        store->SetInt("gem", 1);
        store->SetInt("coin", 1);
        store->Commit();
        store->SetInt("gem", 2);
        store->DeleteKey("coin");
        store->SetString("name", "chef");
        _exit(0);  // ends before this frame's commit
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    auto store = OpenOrFail(dir.Path());
    EXPECT_EQ(store->Keys(), (std::vector<std::string>{"coin", "gem"}));
    EXPECT_EQ(store->GetInt("gem"), 1);
}

TEST(PrefStore, ACommitWithNothingNewWritesNothing) {
    TempDir dir;
    auto store = OpenOrFail(dir.Path());
    store->SetInt("gem", 1);
    store->Commit();
    const fs::path log = dir / "prefs.db-wal";
    const auto written = fs::file_size(log);

    store->Commit();
    store->SetInt("gem", 1);  // the value it holds
    store->DeleteKey("never there");
    store->Commit();
    EXPECT_EQ(fs::file_size(log), written);

    store->SetInt("gem", 2);
    store->Commit();
    EXPECT_GT(fs::file_size(log), written);
}

TEST(PrefStore, AWipeAndTheWritesAfterItInOneFrame) {
    TempDir dir;
    {
        auto store = OpenOrFail(dir.Path());
        store->SetInt("old", 1);
        store->Commit();
        store->SetInt("early", 1);
        store->DeleteAll();
        store->SetInt("fresh", 1);
        EXPECT_EQ(store->Keys(), std::vector<std::string>{"fresh"});
        store->Commit();
    }
    EXPECT_EQ(OpenOrFail(dir.Path())->Keys(), std::vector<std::string>{"fresh"});
}

TEST(PrefStore, ASecondInstanceOnTheFolderIsRefused) {
    TempDir dir;
    auto first = OpenOrFail(dir.Path());

    std::string error;
    EXPECT_FALSE(PrefStore::Open(dir.Path(), error));
    EXPECT_EQ(error, "Ladle Lane is already running with this data folder: " + dir.Path().string());

    // Another process is refused as well.
    const pid_t child = fork();
    if (child == 0) {
        std::string childError;
        const bool refused =
            !PrefStore::Open(dir.Path(), childError) && childError.find("already running") != std::string::npos;
        _exit(refused ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);

    first.reset();
    EXPECT_TRUE(PrefStore::Open(dir.Path(), error)) << "the folder is free once the first store is closed";
}

enum class Damage { Truncated, Emptied, Garbage, GarbageWithLog, WrongTable };

enum class Copy { Good, Missing, Damaged };

struct DamageCase {
    const char* name;
    Damage damage;
    Copy copy;
};

/// Leaves a store whose last good start held coins = 100, then gives it more values and damages the file.
void PrepareDamagedStore(const TempDir& dir, Damage damage) {
    {
        auto store = OpenOrFail(dir.Path());
        store->SetInt("coins", 100);
    }
    {
        auto store = OpenOrFail(dir.Path());  // this start's copy holds coins = 100
        store->SetInt("coins", 5);
        for (int i = 0; i < 300; ++i)
            store->SetString(fmt::format("filler{}", i), std::string(200, 'x'));
    }
    const fs::path file = dir / "prefs.db";
    std::mt19937 rng(7);
    std::string garbage(8192, '\0');
    for (char& c : garbage)
        c = static_cast<char>(rng());
    switch (damage) {
        case Damage::Truncated:
            fs::resize_file(file, fs::file_size(file) / 2);
            break;
        case Damage::Emptied:
            fs::resize_file(file, 0);
            break;
        case Damage::Garbage:
            WriteFile(file, garbage);
            break;
        case Damage::GarbageWithLog:
            WriteFile(file, garbage);
            WriteFile(dir / "prefs.db-wal", "log of the damaged file");
            break;
        case Damage::WrongTable: {
            fs::remove(file);
            sqlite3* raw = nullptr;
            sqlite3_open(file.c_str(), &raw);
            sqlite3_exec(raw, "CREATE TABLE prefs(a, b, c)", nullptr, nullptr, nullptr);
            sqlite3_close(raw);
            break;
        }
    }
}

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

class PrefStoreDamage : public ::testing::TestWithParam<DamageCase> {};

TEST_P(PrefStoreDamage, IsSetAsideAndTheLastGoodCopyIsUsed) {
    const DamageCase& c = GetParam();
    TempDir dir;
    PrepareDamagedStore(dir, c.damage);
    // The older copies (from the first start) are left out: these cases are about the newest.
    fs::remove(dir / "prefs.db.good-1");
    if (c.copy == Copy::Missing) fs::remove(dir / "prefs.db.good");
    if (c.copy == Copy::Damaged) WriteFile(dir / "prefs.db.good", "a copy cut short");
    const std::string damagedBytes = ReadFile(dir / "prefs.db");
    const bool restored = c.copy == Copy::Good;

    LogCapture log;
    {
        auto store = OpenOrFail(dir.Path());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetInt("coins", -1), restored ? 100 : -1);
        EXPECT_EQ(store->Keys().size(), restored ? 1u : 0u);
        store->SetInt("after", 1);
        store->Commit();
    }
    const int errors = c.copy == Copy::Damaged ? 2 : 1;
    EXPECT_EQ(log.Count(LogLevel::Error), errors) << log.Text();
    EXPECT_NE(log.Text().find("prefs.db.damaged-1"), std::string::npos) << log.Text();
    ASSERT_TRUE(fs::exists(dir / "prefs.db.damaged-1"));
    EXPECT_TRUE(ReadFile(dir / "prefs.db.damaged-1") == damagedBytes) << "the damaged file is kept as it was";
    if (c.damage == Damage::GarbageWithLog) {
        EXPECT_EQ(ReadFile(dir / "prefs.db.damaged-1-wal"), "log of the damaged file");
    }
    if (c.copy == Copy::Damaged) {
        EXPECT_EQ(ReadFile(dir / "prefs.db.good.damaged-1"), "a copy cut short");
    }

    // The store goes on from there, and the next start finds nothing wrong.
    auto store = OpenOrFail(dir.Path());
    EXPECT_EQ(store->GetInt("after"), 1);
    EXPECT_EQ(log.Count(LogLevel::Error), errors);
}

INSTANTIATE_TEST_SUITE_P(Cases, PrefStoreDamage,
                         ::testing::Values(DamageCase{"Truncated", Damage::Truncated, Copy::Good},
                                           DamageCase{"Emptied", Damage::Emptied, Copy::Good},
                                           DamageCase{"Garbage", Damage::Garbage, Copy::Good},
                                           DamageCase{"GarbageWithLog", Damage::GarbageWithLog, Copy::Good},
                                           DamageCase{"WrongTable", Damage::WrongTable, Copy::Good},
                                           DamageCase{"GarbageWithoutCopy", Damage::Garbage, Copy::Missing},
                                           DamageCase{"GarbageWithADamagedCopy", Damage::Garbage, Copy::Damaged}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PrefStore, ASecondDamageIsKeptBesideTheFirst) {
    TempDir dir;
    PrepareDamagedStore(dir, Damage::Garbage);
    LogCapture log;
    OpenOrFail(dir.Path()).reset();
    WriteFile(dir / "prefs.db", "second damage");
    auto store = OpenOrFail(dir.Path());
    EXPECT_EQ(store->GetInt("coins"), 100);
    EXPECT_EQ(ReadFile(dir / "prefs.db.damaged-2"), "second damage");
    EXPECT_TRUE(fs::exists(dir / "prefs.db.damaged-1"));
    EXPECT_EQ(log.Count(LogLevel::Error), 2);
}

/// While it lives, no file of this process may grow: every write to the disk fails, as on a full one.
class FullDisk final {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        signal(SIGXFSZ, previousHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit saved_{};
    sighandler_t previousHandler_ = SIG_DFL;
};

TEST(PrefStore, AFailedWriteIsLoggedOnceAndRetriedWhole) {
    TempDir dir;
    auto store = OpenOrFail(dir.Path());
    LogCapture log;
    {
        FullDisk full;
        store->SetInt("coins", 10);
        store->Commit();
        store->SetInt("gems", 3);
        store->DeleteKey("coins");
        store->SetInt("coins", 11);
        store->Commit();
        store->Commit();
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Text();
        EXPECT_EQ(store->GetInt("coins"), 11) << "memory keeps the changes meanwhile";
        EXPECT_EQ(store->Trouble(), WriteTrouble::DiskFull) << "a file-size limit reads as a full disk";
        EXPECT_EQ(store->TroubleStreaks(), 1);
    }
    store->Commit();
    EXPECT_EQ(store->Trouble(), WriteTrouble::None);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_EQ(log.Count(LogLevel::Info), 1) << "the recovery is logged";
    store.reset();

    store = OpenOrFail(dir.Path());
    EXPECT_EQ(store->GetInt("coins"), 11);
    EXPECT_EQ(store->GetInt("gems"), 3);
}

TEST(PrefStore, ACopyAskedForInPlayIsWhatADamagedFileComesBackTo) {
    TempDir dir;
    double now = 0;
    {
        auto store = OpenOrFail(dir.Path());  // the start's copy: empty
        store->SetClock([&now] { return now; });
        store->SetInt("coins", 100);
        store->RequestCopy();
        now = 10;
        store->Commit();
        EXPECT_FALSE(fs::exists(dir / "prefs.db.good-1")) << "one copy a minute at most";
        now = 61;
        store->Commit();  // nothing new to write, but the copy asked for is due
        EXPECT_TRUE(fs::exists(dir / "prefs.db.good-1"));
        store->SetInt("coins", 200);
        store->RequestCopy();
        now = 70;
        store->Commit();
        store->SetInt("coins", 300);
        store->Commit();
    }
    WriteFile(dir / "prefs.db", "damaged after the copy");
    LogCapture log;
    {
        auto store = OpenOrFail(dir.Path());
        EXPECT_EQ(store->GetInt("coins"), 100) << "the copy of the last settled moment, not the start's";
        ASSERT_FALSE(store->Recovery().damagedAs.empty());
        EXPECT_TRUE(store->Recovery().copyMade);
    }
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Text();
    OpenOrFail(dir.Path()).reset();
    OpenOrFail(dir.Path()).reset();
    EXPECT_TRUE(fs::exists(dir / "prefs.db.good-2"));
    EXPECT_FALSE(fs::exists(dir / "prefs.db.good-3")) << "three copies are kept";
}

TEST(PrefStore, AFolderInItsPlaceIsDamageThatIsSaidAndAnEmptyFileWithNoCopyIsSaid) {
    for (const bool folder : {false, true}) {
        SCOPED_TRACE(folder ? "a folder" : "an empty file");
        TempDir dir;
        {
            auto store = OpenOrFail(dir.Path());
            store->SetInt("coins", 7);
        }
        OpenOrFail(dir.Path()).reset();  // its start copy holds the coins
        fs::remove(dir / "prefs.db");
        if (folder) {
            fs::create_directory(dir / "prefs.db");
        } else {
            WriteFile(dir / "prefs.db", "");
            fs::remove(dir / "prefs.db.good");
            fs::remove(dir / "prefs.db.good-1");
        }
        LogCapture log;
        auto store = OpenOrFail(dir.Path());
        ASSERT_TRUE(store);
        EXPECT_EQ(store->GetInt("coins", -1), folder ? 7 : -1);
        // An empty file with no copy beside it is what a kill leaves at the very first start: it is said, but it is
        // no damage to set aside.
        EXPECT_EQ(log.Count(LogLevel::Error), folder ? 1 : 0) << log.Text();
        EXPECT_EQ(log.Count(LogLevel::Warning), folder ? 0 : 1) << log.Text();
        EXPECT_EQ(fs::exists(dir / "prefs.db.damaged-1"), folder);
        EXPECT_EQ(store->Recovery().copyMade.has_value(), folder);
    }
}

TEST(PrefStore, ACommitOfASmallChangeIsCheap) {
    TempDir dir;
    auto store = OpenOrFail(dir.Path());
    for (int i = 0; i < 200; ++i)
        store->SetString(fmt::format("key{}", i), "some saved value");
    store->Commit();

    constexpr int Frames = 2000;
    std::vector<double> ms;
    ms.reserve(Frames);
    for (int frame = 0; frame < Frames; ++frame) {
        store->SetInt("frame", frame);
        store->SetFloat("timer", static_cast<float>(frame) * 0.02f);
        const auto start = std::chrono::steady_clock::now();
        store->Commit();
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / Frames;
    std::sort(ms.begin(), ms.end());
    const double median = ms[Frames / 2];

    const auto idleStart = std::chrono::steady_clock::now();
    for (int frame = 0; frame < Frames; ++frame)
        store->Commit();
    const double idle =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - idleStart).count() / Frames;

    // The slowest ones are the log's checkpoints, which wait for the disk once every thousand pages.
    std::printf("commit of two changed keys: median %.4f ms, mean %.4f ms, slowest %.2f ms; unchanged: %.6f ms\n",
                median, mean, ms.back(), idle);
    RecordProperty("commit_median_ms", std::to_string(median));
    // Far above what is measured, yet well below a commit that waits for the disk each time.
    EXPECT_LT(mean, 1.0);
    EXPECT_LT(idle, 0.01);
}

}  // namespace
}  // namespace engine
