#pragma once
// Turns an App into the game: registers the game's components, and says how saved values read in the clear.
// The window's main and the test driver both start the game through here.

#include "app/Options.h"

#include <optional>
#include <string>

namespace engine {
class App;
class ComponentRegistry;
}  // namespace engine

namespace ladle {

/// The first scene of every start.
inline constexpr const char* TitleScene = "001-GameStart";

/// Registers components and services of the game on a new App. Call once, before the first scene loads.
void SetUpGame(engine::App& app, const Options& options);
/// Registers every component of the game under the name its scenes and templates use (part of SetUpGame).
void RegisterGameComponents(engine::ComponentRegistry& components);

/// A saved value as the game means it (saves are stored encoded); nothing when the key is absent.
std::optional<std::string> ReadSaved(engine::App& app, const std::string& key);
/// Stores a saved value given in the clear, encoded as the game stores it.
void WriteSaved(engine::App& app, const std::string& key, const std::string& value);
/// Stores a plain (unencoded) value, as the game keeps its settings and lives.
void WritePlain(engine::App& app, const std::string& key, const std::string& value);

}  // namespace ladle
