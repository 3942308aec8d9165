#pragma once
// Draws the live scenes.

#include <memory>

namespace engine {

class App;
class Window;

class Renderer {
public:
    /// A renderer for the window, or (window null) one that draws into memory for screenshots.
    static std::unique_ptr<Renderer> Create(App& app, Window* window);
    virtual ~Renderer() = default;
    virtual void Draw() = 0;
};

}  // namespace engine
