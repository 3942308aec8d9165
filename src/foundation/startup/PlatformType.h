#pragma once

namespace ladle {

/// The platform the bridge talks to; None on the desktop.
enum class PlatformType { None = 0, Android = 1, iOS = 2 };

}  // namespace ladle
