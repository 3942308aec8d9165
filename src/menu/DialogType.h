#pragma once
// The button layouts of the menu's message dialog.

namespace ladle {

/// TYPEONE a message with Confirm only, TYPETWO a question with Confirm and Cancel; the others are bounds.
enum class DialogType { TYPEMIN = 0, TYPEONE = 1, TYPETWO = 2, TYPEMAX = 3 };

}  // namespace ladle
