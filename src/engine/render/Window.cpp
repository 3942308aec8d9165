#include "engine/render/Window.h"

namespace engine {

std::unique_ptr<Window> Window::Open(const AppConfig&, std::string& error) {
    error = "this build has no window support";
    return nullptr;
}

}  // namespace engine
