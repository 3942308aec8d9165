#pragma once
// The bridge to the platform layer: ads, purchases and analytics. Only the analytics calls that the saved
// progress makes are declared so far.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

#include <string>

namespace ladle {

/// The kind of a store purchase; every product of the game is an in-app good.
enum class PURCHASETYPE { PURCHASETYPE_INAPP = 1 };

class NimSDK final : public engine::Component {
public:
    static NimSDK& Instance();

    /// An attribution event with its token and value.
    void AdjustEvent(const std::string& token, const std::string& value);
    /// A named analytics event with an optional parameter.
    void FireBaseEvent(const std::string& name, const std::string& parameter);
    /// A named analytics event with its parameter, also counted by GA when `alsoGA`.
    void FireBaseParamEvent(const std::string& name, const std::string& parameter, bool alsoGA);
    /// A GA counter event.
    void GACustomEvent(const std::string& name);

private:
    static inline engine::Ref<NimSDK> instance_;
};

}  // namespace ladle
