/*
 * Judges a preference store key by key and builds replacements for values that do not read. Plain
 * keys are measured against a fixed table, while encrypted ones are decrypted and handed to the
 * reader the catalogue holds for them. A key found in neither counts as good. The catalogue is
 * shared by the whole process and filled when the first SaveCheck is made, so the judgements
 * depend on that having happened. Whether the store belongs to this key at all is a separate
 * question, answered by a stamp or, without one, by trying to decrypt.
 */
#include "foundation/progress/SaveCheck.h"

#include "foundation/progress/PlayerInfo.h"
#include "foundation/progress/SavedCatalogue.h"
#include "foundation/services/EncryptHelper.h"
#include "foundation/startup/GameManager.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <vector>

namespace ladle {

namespace {

constexpr int Unbounded = std::numeric_limits<int>::max();

/// Saved integers that can never be outside these bounds: a value outside is damage.
struct Bounds {
    const char* key;
    int least;
    int most;
};
// Applied to the decrypted text: "-1" parses as an int, yet is refused for gems. Limits for a
// plain key belong in PlainKinds, because IsGood and Mend branch off before this table for those
// keys.
constexpr Bounds SavedBounds[] = {
    {PlayerData::Gem, 0, Unbounded},
    {PlayerData::Gold, 0, Unbounded},
};

enum class Plain { Whole, Number, Text, Date, Flag };

/// The plain keys of the settings and the lives, as GameManager writes them.
struct PlainKind {
    const char* key;
    Plain kind;
    // Read for Plain::Whole alone; the defaults let every int through.
    int least = std::numeric_limits<int>::min();
    int most = Unbounded;
};
const PlainKind PlainKinds[] = {
    {PlainKey::Language, Plain::Whole},
    {PlainKey::OpenedShop, Plain::Whole},
    {PlainKey::Life, Plain::Whole, 0, PlayerInfo::MaxLife},
    {PlainKey::Timer, Plain::Number},
    {PlainKey::Strength, Plain::Number},
    {PlainKey::MusicVolume, Plain::Number},
    {PlainKey::EffectVolume, Plain::Number},
    {PlainKey::MusicOn, Plain::Flag},
    {PlainKey::EffectOn, Plain::Flag},
    {PlainKey::ShockOn, Plain::Flag},
    {PlainKey::ExitDateTime, Plain::Date},
    {PlainKey::OfflineTime, Plain::Date},
    {PlainKey::OutlineTime, Plain::Date},
};

const PlainKind* PlainKindOf(std::string_view key) {
    for (const PlainKind& kind : PlainKinds)
        if (key == kind.key) return &kind;
    return nullptr;
}

// The stored type counts as well as the content: the text "3" under a Whole key is bad, though it
// would parse as a number.
bool PlainIsGood(const PlainKind& kind, const engine::PrefValue& value) {
    const int* whole = std::get_if<int>(&value);
    const std::string* text = std::get_if<std::string>(&value);
    switch (kind.kind) {
        case Plain::Whole:
            return whole && *whole >= kind.least && *whole <= kind.most;
        case Plain::Number:
            // A whole number in a number's place reads as the game wrote it.
            return whole || (std::holds_alternative<float>(value) && std::isfinite(std::get<float>(value)));
        case Plain::Text:
            return text != nullptr;
        case Plain::Date:
            return text && SavedCodec<engine::CivilTime>::Parse(*text);
        case Plain::Flag:
            return text && SavedCodec<bool>::Parse(*text);
    }
    return false;
}

// Gives none alike for an absent value, one not held as text and one that does not decrypt, so
// IsGood reports all three as bad.
std::optional<std::string> Clear(const engine::PrefValue* value) {
    const std::string* text = value ? std::get_if<std::string>(value) : nullptr;
    if (!text) return std::nullopt;
    return EncryptHelper::TryAesDecrypt(*text);
}

bool WithinBounds(std::string_view key, std::string_view clear) {
    for (const Bounds& b : SavedBounds) {
        if (key != b.key) continue;
        // A key listed in SavedBounds has to hold an int, since its text is parsed as one here
        // whatever its kind says.
        const auto value = SavedCodec<int>::Parse(clear);
        return value && *value >= b.least && *value <= b.most;
    }
    return true;
}

/// Whether any saved value of the store decrypts under this build's key.
bool AnyDecrypts(const engine::PrefValues& values, bool& anyEncrypted) {
    // Tells a store with no encrypted progress, which may start, from one where nothing decrypts.
    // The loop stops at the first success, so the flag matters only when the result is false.
    anyEncrypted = false;
    for (const auto& [key, value] : values) {
        if (!SavedKindOf(key)) continue;
        anyEncrypted = true;
        if (Clear(&value)) return true;
    }
    return false;
}

const char* const WrongKey =
    "The saved game in this folder was written with another \"aesKey\" setting than this one. The game does not "
    "start, so that it does not overwrite that progress: start it with the settings the save was made with.";

}  // namespace

SaveCheck::SaveCheck() {
    // Every saved value notes its key's kind as it is made: one set of them, made and dropped, names them all.
    static const bool catalogued = [] {
        // The object can be dropped at once: the catalogue keeps its own copy of each key and
        // points to static kinds, not into this PlayerInfo.
        auto prototype = std::make_unique<PlayerInfo>();
        return true;
    }();
    (void)catalogued;
}

// An empty string means no objection; any other result is the message explaining why the game does
// not start.
std::string SaveCheck::Refusal(const engine::PrefValues& values) {
    const std::size_t length = SettingsAesKey().size();
    if (length != EncryptHelper::KeyBytes) {
        return fmt::format(
            "The setting \"aesKey\" must be {} characters long, and it is {}: the game could neither read nor save "
            "progress with it.",
            EncryptHelper::KeyBytes, length);
    }
    const auto stamp = values.find(KeyCheckKey);
    if (stamp != values.end()) {
        const std::string* held = std::get_if<std::string>(&stamp->second);
        // With a stamp present it alone decides, and no saved value is tried. A stamp that is not
        // text counts as a mismatch.
        return held && *held == EncryptHelper::DefaultKeyCheck() ? std::string() : std::string(WrongKey);
    }
    // A store from before the check value: it was written with this key when anything in it decrypts.
    bool anyEncrypted = false;
    if (!AnyDecrypts(values, anyEncrypted) && anyEncrypted) return WrongKey;
    return {};
}

engine::PrefValues SaveCheck::Stamps(const engine::PrefValues& values) {
    // A stamp already there is left as it is, even one that differs; reporting that is up to
    // Refusal.
    if (values.count(KeyCheckKey)) return {};
    return {{KeyCheckKey, EncryptHelper::DefaultKeyCheck()}};
}

// A null value is bad for a key of known kind, plain or encrypted, and good for an unknown one.
bool SaveCheck::IsGood(std::string_view key, const engine::PrefValue* value) {
    if (const PlainKind* plain = PlainKindOf(key)) return value && PlainIsGood(*plain, *value);
    const SavedKind* kind = SavedKindOf(key);
    if (!kind) return true;
    const auto clear = Clear(value);
    return clear && kind->readsWhole(*clear) && WithinBounds(key, *clear);
}

engine::PrefMend SaveCheck::Mend(std::string_view key, const engine::PrefValue* damaged,
                                 std::span<const engine::PrefValue* const> copies) {
    engine::PrefMend mend;
    if (PlainKindOf(key) || !SavedKindOf(key)) {
        for (std::size_t i = 0; i < copies.size(); ++i) {
            // Nothing is merged on this path: the first good copy is taken whole, and with none
            // the returned value stays empty.
            if (!copies[i] || !IsGood(key, copies[i])) continue;
            mend.value = *copies[i];
            mend.fromCopy = static_cast<int>(i);
            return mend;
        }
        return mend;
    }
    std::vector<std::optional<std::string>> older;
    for (const engine::PrefValue* copy : copies) {
        auto clear = Clear(copy);
        // A copy's value out of bounds is no better than the damaged one.
        if (clear && !WithinBounds(key, *clear)) clear.reset();
        // A none still takes its slot, so a position in older is the same position in copies and
        // fromCopy means the same as in the branch above.
        older.push_back(std::move(clear));
    }
    // For gems damaged to "-5" with copies "-1" and "40", the first copy was reset above, so the
    // scalar mend takes "40", sets fromCopy to 1, and the text is encrypted again below.
    const auto kept = SavedKindOf(key)->mend(Clear(damaged), older, mend.fromCopy);
    if (kept && WithinBounds(key, *kept)) mend.value = EncryptHelper::AesEncrypt(*kept);
    return mend;
}

}  // namespace ladle
