/*
 * Makes type names readable for null-reference messages and for the default log name, so that
 * engine::Clip prints as Clip.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

namespace engine {

std::string DemangledName(const char* mangled) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    std::string out = status == 0 && name ? name.get() : mangled;
    if (out.rfind("engine::", 0) == 0) out.erase(0, 8);
    return out;
}

std::string Object::LogName() const {
    return DemangledName(typeid(*this).name());
}

}  // namespace engine
