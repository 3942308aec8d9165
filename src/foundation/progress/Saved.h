#pragma once
// A saved scalar: a property backed by one key of the saved progress. It is never cached: every read decrypts
// and parses the stored text, every write formats, encrypts and stores it. A value that is absent reads as its
// default (and stores it); one that is damaged reads as its default and leaves the stored text alone.

#include "foundation/progress/SavedCatalogue.h"
#include "foundation/progress/SavedCodec.h"
#include "foundation/progress/SavedStore.h"

namespace ladle {

template <class T>
class Saved final {
public:
    using DefaultFn = T (*)();
    /// A setter with a rule of its own (a clamp, an offset, analytics); it stores through Store().
    using SetFn = void (*)(const Saved& self, const T& value);

    Saved(const char* key, T def, SetFn set = nullptr) : key_(key), default_(std::move(def)), setFn_(set) {
        NoteSavedKind(key, ScalarKind<T>());
    }
    /// A default that depends on the clock or a table, evaluated at the read.
    Saved(const char* key, DefaultFn def, SetFn set = nullptr) : key_(key), defaultFn_(def), setFn_(set) {
        NoteSavedKind(key, ScalarKind<T>());
    }
    Saved(const Saved&) = delete;
    Saved& operator=(const Saved&) = delete;

    T Get() const {
        // A default read from a table or the clock is worked out only when the stored value does not serve.
        if (defaultFn_ && HasSavedKey(key_))
            if (auto stored = SavedCodec<T>::Parse(LoadSavedText(key_, {}))) return std::move(*stored);
        T def = Default();
        auto parsed = SavedCodec<T>::Parse(LoadSavedText(key_, SavedCodec<T>::Format(def)));
        return parsed ? std::move(*parsed) : std::move(def);
    }
    void Set(const T& value) const {
        if (setFn_) return setFn_(*this, value);
        Store(value);
    }
    /// The plain write, without the setter's rule.
    void Store(const T& value) const { StoreSavedText(key_, SavedCodec<T>::Format(value)); }

    operator T() const { return Get(); }
    Saved& operator=(const T& value) {
        Set(value);
        return *this;
    }

    const char* Key() const { return key_; }
    T Default() const { return defaultFn_ ? defaultFn_() : default_; }

private:
    const char* key_;
    T default_{};
    DefaultFn defaultFn_ = nullptr;
    SetFn setFn_ = nullptr;
};

}  // namespace ladle
