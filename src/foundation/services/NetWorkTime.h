#pragma once
// The web clock, a component of the persistent root. Only what the saved progress reads is here so far.

#include "engine/core/CivilTime.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace ladle {

class NetWorkTime final : public engine::Component {
public:
    static NetWorkTime& Instance();

    /// The web time can be trusted.
    bool CheckWork() const;

    /// The current web time; it runs on while the clock is not trusted.
    engine::CivilTime WebDateTime;

private:
    void OnCreate() override;

    static inline engine::Ref<NetWorkTime> instance_;
};

}  // namespace ladle
