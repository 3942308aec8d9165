#pragma once
// Draws the live scenes.

#include <filesystem>
#include <memory>

namespace engine {

class App;
class DrawList;
class Window;

class Renderer {
public:
    /// A renderer for the window, or (window null) one that draws into memory for screenshots. Headless, it
    /// costs nothing until the first screenshot.
    static std::unique_ptr<Renderer> Create(App& app, Window* window);
    virtual ~Renderer() = default;
    /// Draws the current frame: into the window, or headless into the offscreen image once one exists.
    virtual void Draw() = 0;
    /// Draws the current frame and writes it as a PNG file. False, with a logged reason, when it cannot.
    virtual bool SaveScreenshot(const std::filesystem::path& png) = 0;
    /// What the last frame drawn handed to the back end.
    virtual const DrawList& LastFrame() const = 0;
    /// The last frame drawn made or uploaded textures of some size, and may leave more for the next: the next
    /// frame is not a quiet one.
    virtual bool MakingTextures() const { return false; }
    /// The window lost what it showed (uncovered, shown again): the next frame is drawn and shown whole.
    virtual void Invalidate() {}
};

}  // namespace engine
