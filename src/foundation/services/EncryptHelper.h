#pragma once
// The cipher of saved values and gift-code replies: AES-128 in ECB mode with PKCS7 padding over the UTF-8 bytes
// of a text, written as standard Base64 with padding. The default key is a setting of the build ("aesKey"), never
// built in and never logged.

#include <optional>
#include <string>
#include <string_view>

namespace ladle {

class EncryptHelper final {
public:
    /// The Base64 text of `value` encrypted under `aeskey` (16 bytes), or under the default key when `aeskey` is
    /// empty. The empty text when the key is unusable.
    static std::string AesEncrypt(std::string_view value, std::string_view aeskey = {});
    /// The text inside `value`; the empty text on any failure (bad Base64, a length that is not whole blocks, bad
    /// padding, an empty input, an unusable key). Nothing is logged.
    static std::string AesDecrypt(std::string_view value, std::string_view aeskey = {});
    /// The text inside `value` under the default key; nothing when it does not decrypt (an empty text does).
    static std::optional<std::string> TryAesDecrypt(std::string_view value);
    /// The default key is present and 16 bytes long. When it is not, one error says so and nothing is saved.
    static bool HasDefaultKey();
    /// A check value of the default key (an HMAC of a fixed text under it, in hex), which tells whether a store was
    /// written with this key without holding the key; empty without a usable key.
    static std::string DefaultKeyCheck();

    static constexpr std::size_t KeyBytes = 16;
};

/// The "aesKey" setting of the build (assets/settings.json, or the --settings file), the empty text when none.
std::string SettingsAesKey();

}  // namespace ladle
