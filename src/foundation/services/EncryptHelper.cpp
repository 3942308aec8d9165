/*
 * Turns text into AES ciphertext written as Base64, and back. Encryption picks a key through
 * KeyFor, runs Crypt and encodes the bytes; decryption decodes first, checks for whole blocks,
 * then runs Crypt the other way. The default key is read once into a component on the persistent
 * root, and later calls share the result, usable or not. Failures travel inside as empty
 * optionals, which AesEncrypt and AesDecrypt flatten to the empty text.
 */
#include "foundation/services/EncryptHelper.h"

#include "engine/core/App.h"
#include "engine/io/Settings.h"
#include "engine/scene/Component.h"
#include "foundation/startup/Persistent.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <array>
#include <memory>
#include <optional>

namespace ladle {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64Encode(const unsigned char* data, std::size_t size) {
    std::string out;
    out.reserve((size + 2) / 3 * 4);
    for (std::size_t i = 0; i < size; i += 3) {
        const std::uint32_t b0 = data[i];
        const std::uint32_t b1 = i + 1 < size ? data[i + 1] : 0;
        const std::uint32_t b2 = i + 2 < size ? data[i + 2] : 0;
        // Three bytes become four 6-bit digits, with absent bytes counted as 0 and their digits
        // written as '='. The single byte 0x4D gives 19, 16 and two pads: "TQ==".
        const std::uint32_t triple = (b0 << 16) | (b1 << 8) | b2;
        out += Alphabet[(triple >> 18) & 63];
        out += Alphabet[(triple >> 12) & 63];
        out += i + 1 < size ? Alphabet[(triple >> 6) & 63] : '=';
        out += i + 2 < size ? Alphabet[triple & 63] : '=';
    }
    return out;
}

int Base64Digit(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

/// Strict standard Base64: whole quads, padding only at the end.
std::optional<std::string> Base64Decode(std::string_view text) {
    if (text.empty() || text.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    if (text.back() == '=') ++padding;
    // The last two places are tested separately. "TQ=A" counts one pad, yet is refused below,
    // because its '=' does not stand in the last place.
    if (text.size() >= 2 && text[text.size() - 2] == '=') ++padding;
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t quad = 0;
        for (std::size_t j = 0; j < 4; ++j) {
            const char c = text[i + j];
            const bool padPlace = i + 4 == text.size() && j >= 4 - padding;
            const int digit = padPlace ? (c == '=' ? 0 : -1) : Base64Digit(c);
            if (digit < 0) return std::nullopt;
            quad = (quad << 6) | static_cast<std::uint32_t>(digit);
        }
        out += static_cast<char>((quad >> 16) & 0xff);
        out += static_cast<char>((quad >> 8) & 0xff);
        out += static_cast<char>(quad & 0xff);
    }
    if (padding > out.size()) return std::nullopt;
    // Pads were decoded as zero digits, so their bytes are cut here: "TQ==" yields 4D 00 00 and
    // keeps only 4D.
    out.erase(out.size() - padding);
    return out;
}

struct CipherContextFree {
    void operator()(EVP_CIPHER_CTX* ctx) const { EVP_CIPHER_CTX_free(ctx); }
};

/// One context per thread, reset before each use: saves an allocation on every saved read.
EVP_CIPHER_CTX* CipherContext() {
    thread_local std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree> ctx(EVP_CIPHER_CTX_new());
    EVP_CIPHER_CTX_reset(ctx.get());
    return ctx.get();
}

std::optional<std::string> Crypt(bool encrypt, std::string_view input, std::string_view key) {
    // OpenSSL takes the key as a bare pointer and reads 16 bytes from it, so the length has to be
    // checked here, for explicit keys too.
    if (key.size() != EncryptHelper::KeyBytes) return std::nullopt;
    EVP_CIPHER_CTX* ctx = CipherContext();
    if (!ctx) return std::nullopt;
    const auto* keyBytes = reinterpret_cast<const unsigned char*>(key.data());
    if (EVP_CipherInit_ex(ctx, EVP_aes_128_ecb(), nullptr, keyBytes, nullptr, encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // One spare block leaves room for the padding, which adds 1 to 16 bytes: 5 bytes become 16,
    // and 16 become 32.
    std::string out(input.size() + EncryptHelper::KeyBytes, '\0');
    auto* outBytes = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finalWritten = 0;
    if (EVP_CipherUpdate(ctx, outBytes, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // When decrypting, this step checks and strips the padding. A wrong key usually fails here,
    // but can pass by chance, so success alone does not prove the key right.
    if (EVP_CipherFinal_ex(ctx, outBytes + written, &finalWritten) != 1) return std::nullopt;
    const auto size = static_cast<std::size_t>(written) + static_cast<std::size_t>(finalWritten);
    if (written < 0 || finalWritten < 0 || size > out.size()) return std::nullopt;
    out.resize(size);
    return out;
}

/// The default key of the running App, read from the settings once.
class DefaultAesKey final : public engine::Component {
public:
    bool loaded = false;
    bool usable = false;
    std::string Aeskey;
};

engine::Ref<DefaultAesKey> defaultKeySlot;

const std::string* DefaultKey() {
    // Without a running App there are no settings to read. Nothing is marked as loaded, so a later
    // call can still find the key.
    if (!engine::App::Current()) return nullptr;
    DefaultAesKey& holder = PersistentInstance(defaultKeySlot);
    if (!holder.loaded) {
        // Set before the key is judged, so a bad setting is reported once and not read again on
        // every saved value.
        holder.loaded = true;
        holder.Aeskey = SettingsAesKey();
        holder.usable = holder.Aeskey.size() == EncryptHelper::KeyBytes;
        if (!holder.usable)
            engine::Log::Error("The setting \"aesKey\" must be {} bytes long; progress will not be saved",
                               EncryptHelper::KeyBytes);
    }
    return holder.usable ? &holder.Aeskey : nullptr;
}

// The returned view borrows either the caller's text or the component's string, so it must not
// outlive them.
std::optional<std::string_view> KeyFor(std::string_view aeskey) {
    if (!aeskey.empty()) return aeskey;
    if (const std::string* key = DefaultKey()) return std::string_view(*key);
    return std::nullopt;
}

}  // namespace

std::string EncryptHelper::AesEncrypt(std::string_view value, std::string_view aeskey) {
    const auto key = KeyFor(aeskey);
    if (!key) return {};
    const auto cipher = Crypt(true, value, *key);
    if (!cipher) return {};
    return Base64Encode(reinterpret_cast<const unsigned char*>(cipher->data()), cipher->size());
}

std::string EncryptHelper::AesDecrypt(std::string_view value, std::string_view aeskey) {
    const auto key = KeyFor(aeskey);
    if (!key) return {};
    const auto bytes = Base64Decode(value);
    // Padded ciphertext comes in whole 16-byte blocks: 24 Base64 characters with two pads make one
    // block, and any other remainder means damaged input.
    if (!bytes || bytes->size() % KeyBytes != 0) return {};
    return Crypt(false, *bytes, *key).value_or(std::string());
}

// Keeps failure apart from an empty text, which AesDecrypt cannot do: an empty text still encrypts
// to one full padding block, so it decrypts to a present but empty string.
std::optional<std::string> EncryptHelper::TryAesDecrypt(std::string_view value) {
    const std::string* key = DefaultKey();
    if (!key) return std::nullopt;
    const auto bytes = Base64Decode(value);
    if (!bytes || bytes->size() % KeyBytes != 0) return std::nullopt;
    return Crypt(false, *bytes, *key);
}

std::string EncryptHelper::DefaultKeyCheck() {
    // Part of the check value: changing this text changes the result for every key, and stores
    // checked against the former value would no longer match.
    constexpr std::string_view Fixed = "Ladle Lane saved progress";
    const std::string* key = DefaultKey();
    if (!key) return {};
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int size = 0;
    if (!HMAC(EVP_sha256(), key->data(), static_cast<int>(key->size()),
              reinterpret_cast<const unsigned char*>(Fixed.data()), Fixed.size(), digest, &size))
        return {};
    std::string hex;
    for (unsigned int i = 0; i < size; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

bool EncryptHelper::HasDefaultKey() {
    return DefaultKey() != nullptr;
}

std::string SettingsAesKey() {
    return engine::app().GetSettings().GetString("aesKey");
}

}  // namespace ladle
