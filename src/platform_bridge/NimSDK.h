#pragma once
// The bridge to the platform layer: ads, purchases, remote configuration and analytics. On the desktop no
// platform layer is connected, so every call takes the editor's path.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "foundation/startup/PlatformType.h"

#include <string>

namespace ladle {

/// The kind of a store purchase; every product of the game is an in-app good.
enum class PURCHASETYPE { PURCHASETYPE_INAPP = 1 };

class NimSDK final : public engine::Component {
public:
    static NimSDK& Instance();

    /// Once, at start-up, after the tables and before the saved progress: the platform, the start's
    /// attribution events and the remote configuration.
    void Init();
    /// On a phone the platform layer's debug flag replaces GameManager::IsDebug.
    void IsDebug();
    /// iOS: checks the store's product ids.
    void ValidateProductIds();
    /// Asks the store for purchases paid and not yet delivered.
    void QueryHistoryInApp();
    /// Asks for the remote configuration.
    void GetRemoteConfigValue();
    /// The remote value of a key; the empty text when absent.
    std::string TrygetConfigValue(const std::string& key) const;
    /// A rewarded video can be shown on the page.
    bool HasVideoAD(const std::string& page) const;
    /// One vibration.
    void SetVibrator();

    /// An attribution event with its token and value.
    void AdjustEvent(const std::string& token, const std::string& value);
    /// A named analytics event with an optional parameter.
    void FireBaseEvent(const std::string& name, const std::string& parameter);
    /// A named analytics event with its parameter, also counted by GA when `alsoGA`.
    void FireBaseParamEvent(const std::string& name, const std::string& parameter, bool alsoGA);
    /// A GA counter event.
    void GACustomEvent(const std::string& name);

    /// None until Init.
    PlatformType platformType = PlatformType::None;

private:
    static inline engine::Ref<NimSDK> instance_;
};

}  // namespace ladle
