// The cipher of saved values against vectors made with the openssl command:
//   printf '%s' "$plain" | openssl enc -aes-128-ecb -K <hex of the key> -nosalt -base64 -A
#include "ProgressFixture.h"
#include "foundation/services/EncryptHelper.h"

#include <gtest/gtest.h>

#include <fstream>

using ladle::EncryptHelper;

namespace {

constexpr const char* DevKey = "LadleLaneDevKey1";  // the development key of the fixture settings

struct Vector {
    const char* plain;
    const char* cipher;
};

const Vector DevKeyVectors[] = {
    {"", "LaAJI313fVyWYVCQ4Qhidg=="},
    {"0", "ad7onOjl8egfkmEcm7UNyw=="},
    {"True", "KBqIcU1A2isQOnVDSsTGhw=="},
    {"-2147483648", "Ucv7NHILub+Cda2Q9Fq+oQ=="},
    {"0123456789abcdef", "tI3i0kcRQDXKLVA8mPuq1y2gCSN9d31clmFQkOEIYnY="},  // a whole block gains a padding block
    {R"({"22":2,"23":2})", "Erdp/WSApqTUgnCUfAXNfQ=="},
    {"05/01/2024 13:45:09", "cMQraOs7BlQYn0M9kalHY4BZksqkR7tZ3zLQb0kt0cc="},
    {"汤勺小巷", "0Soy2YY9+F55lrQiuyGQ6g=="},
};

}  // namespace

TEST(EncryptHelper, MatchesOpensslUnderAnExplicitKey) {
    for (const Vector& v : DevKeyVectors) {
        EXPECT_EQ(EncryptHelper::AesEncrypt(v.plain, DevKey), v.cipher) << v.plain;
        EXPECT_EQ(EncryptHelper::AesDecrypt(v.cipher, DevKey), v.plain) << v.cipher;
    }
    EXPECT_EQ(EncryptHelper::AesEncrypt("x", "1234567890abcdef"), "rHlJsnOo8Hq/D8Plu0aoIw==");
}

TEST(EncryptHelper, BadInputsDecryptToTheEmptyText) {
    const char* bad[] = {
        "",                           // empty
        "not base64!",                // outside the alphabet
        "LaAJI313fVyWYVCQ4Qhidg",     // padding dropped
        "LaAJI313fVyW YVCQ4Qhidg==",  // a blank inside
        "LaAJI313fVyWYVCQ4Qhi=dg=",   // padding in the middle
        "AAAAAAAAAAAAAAAA",           // 12 bytes: not whole blocks
        "rHlJsnOo8Hq/D8Plu0aoIw==",   // made under another key: the padding does not check out
    };
    for (const char* text : bad)
        EXPECT_EQ(EncryptHelper::AesDecrypt(text, DevKey), "") << text;
    // A key of the wrong length encrypts and decrypts nothing.
    EXPECT_EQ(EncryptHelper::AesEncrypt("x", "short"), "");
    EXPECT_EQ(EncryptHelper::AesDecrypt("LaAJI313fVyWYVCQ4Qhidg==", "0123456789abcdefg"), "");
}

class DefaultKeyTest : public progresstest::ProgressTest {};

TEST_F(DefaultKeyTest, TheDefaultKeyIsTheSetting) {
    EXPECT_TRUE(EncryptHelper::HasDefaultKey());
    EXPECT_EQ(ladle::SettingsAesKey(), DevKey);
    for (const Vector& v : DevKeyVectors)
        EXPECT_EQ(EncryptHelper::AesEncrypt(v.plain), v.cipher) << v.plain;
    Player().PlayerGem = 12;
    EXPECT_EQ(Store().GetString("GEM"), EncryptHelper::AesEncrypt("12", DevKey));
}

namespace {

/// An asset folder whose settings hold a key of the wrong length.
std::filesystem::path ShortKeyAssets() {
    const auto dir = std::filesystem::temp_directory_path() / "ladle-short-key-assets";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "settings.json") << R"({"aesKey": "tooShortKey"})";
    return dir;
}

class ShortKeyTest : public progresstest::ProgressTest {
protected:
    ShortKeyTest() : ProgressTest(ShortKeyAssets()) {}
};

}  // namespace

TEST_F(ShortKeyTest, AKeyOfTheWrongLengthSavesNothingAndSaysSoWithoutTheKey) {
    Player().Init();
    Player().PlayerGem = 12;
    EXPECT_EQ(Player().PlayerGem, 0);
    EXPECT_TRUE(Store().Keys().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("aesKey"), std::string::npos);
    EXPECT_EQ(errors[0].find("tooShortKey"), std::string::npos);
    errors.clear();
}
