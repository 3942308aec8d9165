#pragma once

namespace ladle {

/// The language of texts; localized pictures carry "_CN" or "_EN".
enum class LanguageType { Chinese = 0, English = 1 };

}  // namespace ladle
