#include "kitchen/BuffManager.h"

namespace ladle {

// Filled by the buffs work.
BuffAnim* BuffManager::CreateBuffObj(const std::string&) {
    return nullptr;
}

}  // namespace ladle
