#pragma once
// The chef buffs of a level: which buff can act, and the effect objects they fly.

#include <string>

namespace ladle {

class BuffAnim;

class BuffManager {
public:
    /// A new effect object of the skill's template, placed on the HUD's skill icon; null when there is none.
    static BuffAnim* CreateBuffObj(const std::string& skillIcon);
};

}  // namespace ladle
