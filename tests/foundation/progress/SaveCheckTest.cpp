// The check of the saved progress at start: a store written with another key is refused untouched, a value that
// does not read (or cannot be) comes back from the newest copy holding it whole, a dictionary keeps its good
// entries, and nothing damaged is ever copied over a good copy.
#include "engine/core/App.h"
#include "engine/io/PrefStore.h"
#include "foundation/progress/PlayerData.h"
#include "foundation/progress/SaveCheck.h"
#include "foundation/services/EncryptHelper.h"
#include "tests/engine/io/TempDir.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace {

namespace fs = std::filesystem;
using ladle::EncryptHelper;

// Sixteen characters, so this key passes the length rule and the start gets as far as comparing it
// with the store.
constexpr const char* OtherKeySettings = R"({"aesKey": "SomeOtherKey0123"})";
constexpr const char* ShortKeySettings = R"({"aesKey": "short"})";

/// A game's start on a data folder: its store opened with the save's check, and the errors it logged.
class Start final {
public:
    // Config fills settingsFile_ while app_ is being built, so that the destructor knows which
    // file to remove.
    explicit Start(const fs::path& dir, const std::string& settings = "") : app_(Config(dir, settings, settingsFile_)) {
        app_.Log().SetEcho(false);
        app_.Log().AddListener([this](engine::LogLevel level, const std::string& line) {
            if (level == engine::LogLevel::Error) errors.push_back(line);
        });
        // The listener and the check both have to be in place before OpenStore, because damage is
        // found and logged while the store opens.
        app_.SetStoreCheck(std::make_shared<ladle::SaveCheck>());
        // A failure is kept, not thrown, since several tests expect a refused store and then read
        // Error().
        opened = app_.OpenStore();
    }
    ~Start() {
        // The settings file lies beside the data folder, so removing that folder would leave it
        // behind.
        if (!settingsFile_.empty()) fs::remove(settingsFile_);
    }

    // Prefs() is dereferenced without a check, so this needs a start whose store has opened.
    engine::PrefStore& Store() { return *app_.Prefs(); }
    const std::string& Error() const { return app_.StoreError(); }
    void Put(const std::string& key, const std::string& clear) {
        Store().SetString(key, EncryptHelper::AesEncrypt(clear));
    }
    /// The clear text of a saved key; "(absent)" or "(damaged)" otherwise.
    std::string Clear(const std::string& key) {
        // Absent and damaged are told apart because a value that was reset must really be gone,
        // not merely unreadable.
        if (!Store().HasKey(key)) return "(absent)";
        return EncryptHelper::TryAesDecrypt(Store().GetString(key)).value_or("(damaged)");
    }

    bool opened = false;
    // Declared before app_ and so destroyed after it: the listener can still add a line while the
    // App shuts down.
    std::vector<std::string> errors;

private:
    static engine::AppConfig Config(const fs::path& dir, const std::string& settings, fs::path& file) {
        engine::AppConfig c;
        c.headless = true;
        c.assetsDir = fs::path(LADLE_FOUNDATION_FIXTURES) / "assets";
        c.dataDir = dir;
        // Without settings no file is written and `file` stays empty, which tells the destructor
        // that there is nothing to remove.
        if (!settings.empty()) {
            file = dir.parent_path() / (dir.filename().string() + "-settings.json");
            // The temporary stream closes at the end of this statement, so the file is complete
            // before the App reads it.
            std::ofstream(file) << settings;
            c.settingsFile = file;
        }
        return c;
    }
    // Must stay declared before app_. Members are built in the order of declaration, and Config
    // writes to this path while app_ is being initialised.
    fs::path settingsFile_;
    engine::App app_;
};

/// Changes the stored row of `key` in a closed store, as damage on the disk would: `sql` is the new value.
void Damage(const fs::path& file, const std::string& key, const std::string& sql) {
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    // `sql` goes in as an expression, so the caller also picks the storage type: '...' for text, 5
    // for an INTEGER, x'00ff' for a BLOB. An UPDATE that matches no row still returns SQLITE_OK,
    // so the key must have been saved before.
    const std::string statement = "UPDATE prefs SET value = " + sql + " WHERE key = '" + key + "'";
    ASSERT_EQ(sqlite3_exec(db, statement.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << statement;
    sqlite3_close(db);
}

std::string Quoted(const std::string& text) {
    std::string out = "'";
    // A quote inside an SQL text is doubled: it's becomes 'it''s'.
    for (char c : text)
        out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

/// A save with progress, over two starts, so that the second start's copy holds it.
void SaveProgress(const fs::path& dir, const std::function<void(Start&)>& write) {
    {
        // The inner scope closes this store before the second start opens the same folder.
        Start first(dir);
        ASSERT_TRUE(first.opened) << first.Error();
        write(first);
    }
    Start second(dir);
    ASSERT_TRUE(second.opened) << second.Error();
    ASSERT_TRUE(second.errors.empty()) << second.errors.front();
}

std::string Encrypted(const std::string& clear) {
    // Encrypting needs a running App for the key: a short-lived one on a folder of its own.
    engine::test::TempDir dir;
    // Like the starts that read the value back, this one has no settings of its own, so the key is
    // the same. The text therefore decrypts, and only what it says is wrong.
    Start start(dir.Path());
    return Quoted(EncryptHelper::AesEncrypt(clear));
}

// One kind of damage. `sql` gets the stored cipher text and returns the SQL value to put in its
// place. It is a function because Encrypted starts an App, which must wait until the test runs and
// not happen while the table is built.
struct Garble {
    const char* name;
    const char* key;
    const char* good;  // what the copy holds
    std::function<std::string(const std::string& stored)> sql;
};

std::string FlipOneCharacter(const std::string& stored) {
    std::string text = stored;
    // The middle character becomes A, or B if it was A already, so the text is sure to differ. The
    // text must not be empty.
    text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';
    return Quoted(text);
}

// The cases fail at different points: some do not decrypt, some decrypt to text of the wrong form,
// two change the column's type, and the negative gems are a proper number that no balance can
// have.
const Garble Garbles[] = {
    {"a character of the Base64 changed", ladle::PlayerData::Gem, "120", FlipOneCharacter},
    {"text that is not Base64", ladle::PlayerData::Gem, "120", [](auto&) { return Quoted("!!not base64!!"); }},
    {"Base64 of bytes that do not decrypt", ladle::PlayerData::Gem, "120",
     [](auto&) { return Quoted("AAECAwQFBgcICQoLDA0ODw=="); }},
    {"a JSON list where a number is kept", ladle::PlayerData::Gold, "900", [](auto&) { return Encrypted("[1,2]"); }},
    {"NaN where a float is kept", ladle::PlayerData::SizeDeltaX, "1.5", [](auto&) { return Encrypted("NaN"); }},
    {"a date that is not one", ladle::PlayerData::RetentionTime, "05/10/2024 08:00:00",
     [](auto&) { return Encrypted("yesterday"); }},
    {"an INTEGER where text is kept", ladle::PlayerData::Gem, "120", [](auto&) { return std::string("5"); }},
    {"a BLOB where text is kept", ladle::PlayerData::Gem, "120", [](auto&) { return std::string("x'00ff'"); }},
    {"negative gems", ladle::PlayerData::Gem, "120", [](auto&) { return Encrypted("-50"); }},
    {"a garbled dictionary", ladle::PlayerData::FinishOrderDic, R"({"11":3,"21":2})",
     [](auto&) { return Encrypted("{\"11\":3,"); }},
};

// GoogleTest finds this by its name and argument type, and prints the case's name in messages
// instead of its raw bytes.
void PrintTo(const Garble& g, std::ostream* out) {
    *out << g.name;
}

// Both tests below run over the whole table, once with the copies kept and once without. The
// folder is a member, so it outlasts the several starts a test makes on it.
class SaveCheckGarble : public ::testing::TestWithParam<Garble> {
protected:
    /// A save holding the good value, whose copies are kept or not, with the value then garbled.
    void GarbledSave(bool keepCopies) {
        const Garble& g = GetParam();
        SaveProgress(dir.Path(), [&](Start& s) { s.Put(g.key, g.good); });
        std::string stored;
        {
            // Scoped so that the store is closed again before Damage opens the file through its
            // own connection.
            Start peek(dir.Path());
            stored = peek.Store().GetString(g.key);
        }
        if (!keepCopies)
            for (const char* copy : {"prefs.db.good", "prefs.db.good-1", "prefs.db.good-2"})
                fs::remove(dir / copy);
        Damage(dir / "prefs.db", g.key, g.sql(stored));
    }
    engine::test::TempDir dir;
};

TEST_P(SaveCheckGarble, ComesBackFromTheCopyAndNeverReachesIt) {
    const Garble& g = GetParam();
    GarbledSave(true);

    {
        Start after(dir.Path());
        ASSERT_TRUE(after.opened) << after.Error();
        EXPECT_EQ(after.Clear(g.key), g.good);
        // One damaged value gives one error, and the message names its key.
        ASSERT_EQ(after.errors.size(), 1u);
        EXPECT_NE(after.errors.front().find(g.key), std::string::npos) << after.errors.front();
        EXPECT_EQ(after.Store().Recovery().valuesRestored, 1);
    }
    // Written back at once, and the copy made at this start holds the good value too.
    Start again(dir.Path());
    EXPECT_TRUE(again.errors.empty());
    EXPECT_EQ(again.Clear(g.key), g.good);
}

TEST_P(SaveCheckGarble, WithoutACopyGoesBackToItsDefaultAndIsSaid) {
    const Garble& g = GetParam();
    GarbledSave(false);

    Start after(dir.Path());
    ASSERT_TRUE(after.opened) << after.Error();
    // The damaged row is deleted, not merely passed over, so the next read finds nothing and uses
    // the default.
    EXPECT_EQ(after.Clear(g.key), "(absent)") << "its default is read";
    EXPECT_EQ(after.errors.size(), 1u);
    EXPECT_EQ(after.Store().Recovery().valuesReset, 1);
}

// A test name may hold only letters, digits and underscores, so "negative gems" becomes
// "negative_gems". Two case names must not turn into the same text, since names have to be unique.
INSTANTIATE_TEST_SUITE_P(Cases, SaveCheckGarble, ::testing::ValuesIn(Garbles), [](const auto& info) {
    std::string name;
    for (const char* c = info.param.name; *c; ++c)
        name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
    return name;
});

TEST(SaveCheck, OneBadEntryOfADictionaryIsTakenFromTheCopyAndTheOthersStay) {
    engine::test::TempDir dir;
    SaveProgress(dir.Path(), [](Start& s) { s.Put(ladle::PlayerData::FinishOrderDic, R"({"11":3,"21":2})"); });
    // Entry 21 now holds text where a number belongs, and 31 is newer than the copy.
    Damage(dir / "prefs.db", ladle::PlayerData::FinishOrderDic, Encrypted(R"({"11":3,"21":"x","31":1})"));
    {
        Start after(dir.Path());
        // 11 and 31 stay from the damaged save and 21 is added from the copy, which explains the
        // order. Taking the whole copy would have lost 31.
        EXPECT_EQ(after.Clear(ladle::PlayerData::FinishOrderDic), R"({"11":3,"31":1,"21":2})");
        EXPECT_EQ(after.errors.size(), 1u);
    }
    // That start repaired the value, and the copies hold a good 21. They are removed so that the
    // next start has nowhere to take it from.
    for (const char* copy : {"prefs.db.good", "prefs.db.good-1", "prefs.db.good-2"})
        fs::remove(dir / copy);
    Damage(dir / "prefs.db", ladle::PlayerData::FinishOrderDic, Encrypted(R"({"11":3,"21":"x"})"));
    Start alone(dir.Path());
    EXPECT_EQ(alone.Clear(ladle::PlayerData::FinishOrderDic), R"({"11":3})") << "the good entries stay";
}

TEST(SaveCheck, LivesBeyondWhatThereCanBeAreDamage) {
    for (const int lives : {-4, 40}) {
        SCOPED_TRACE(lives);
        engine::test::TempDir dir;
        SaveProgress(dir.Path(), [](Start& s) { s.Store().SetInt("STRING_LIFE", 6); });
        // The new value is an INTEGER, the type this plain key holds, so only its range can give
        // it away.
        Damage(dir / "prefs.db", "STRING_LIFE", std::to_string(lives));
        Start after(dir.Path());
        // The fallback of -1 tells a restored 6 from a value that was merely reset.
        EXPECT_EQ(after.Store().GetInt("STRING_LIFE", -1), 6);
        EXPECT_EQ(after.errors.size(), 1u);
    }
}

// Binary mode keeps the bytes as they are, so two reads can be compared exactly.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST(SaveCheck, AStoreKeepsACheckOfItsKeyAndAnotherKeyIsRefusedUntouched) {
    engine::test::TempDir dir;
    SaveProgress(dir.Path(), [](Start& s) { s.Put(ladle::PlayerData::Gem, "120"); });
    {
        Start peek(dir.Path());
        const std::string check = peek.Store().GetString(ladle::SaveCheck::KeyCheckKey);
        EXPECT_EQ(check.size(), 64u) << "a hash of the key, not the key";
        EXPECT_EQ(check.find("LadleLaneDevKey1"), std::string::npos);
    }
    // Read once the start above has closed the store, so the bytes no longer change by themselves.
    const std::string before = ReadBytes(dir / "prefs.db");
    Start other(dir.Path(), OtherKeySettings);
    EXPECT_FALSE(other.opened);
    EXPECT_NE(other.Error().find("written with another \"aesKey\""), std::string::npos) << other.Error();
    EXPECT_EQ(other.Error().find("SomeOtherKey0123"), std::string::npos) << "the key itself is never said";
    EXPECT_EQ(ReadBytes(dir / "prefs.db"), before);
}

TEST(SaveCheck, AnOlderStoreGetsItsCheckWhenItsValuesDecryptAndIsRefusedWhenNoneDoes) {
    engine::test::TempDir dir;
    SaveProgress(dir.Path(), [](Start& s) { s.Put(ladle::PlayerData::Gem, "120"); });
    {
        Start older(dir.Path());
        // Without this entry the store looks like one written before the check existed.
        older.Store().DeleteKey(ladle::SaveCheck::KeyCheckKey);
    }
    {
        // With no check to compare, the decision rests on whether the values decrypt. This refused
        // start must not leave a check of its own key behind, or the right key would be refused
        // next.
        Start other(dir.Path(), OtherKeySettings);
        EXPECT_FALSE(other.opened) << "none of its values decrypts under that key";
    }
    Start same(dir.Path());
    ASSERT_TRUE(same.opened) << same.Error();
    EXPECT_TRUE(same.Store().HasKey(ladle::SaveCheck::KeyCheckKey));
    EXPECT_EQ(same.Clear(ladle::PlayerData::Gem), "120");
}

TEST(SaveCheck, AKeyOfTheWrongLengthRefusesTheStartInPlainWords) {
    engine::test::TempDir dir;
    // The folder is empty, so the refusal can only come from the key's length and not from a
    // mismatch with saved values.
    Start start(dir.Path(), ShortKeySettings);
    EXPECT_FALSE(start.opened);
    EXPECT_NE(start.Error().find("\"aesKey\" must be 16 characters long, and it is 5"), std::string::npos)
        << start.Error();
}

}  // namespace
