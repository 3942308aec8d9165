#pragma once
// The sound clips that have been loaded.

#include "engine/audio/Clip.h"
#include "engine/io/Assets.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

struct Assets::ClipCache {
    /// A loaded clip, or null for one that is missing or unreadable (remembered, so it is reported once).
    std::map<std::string, std::unique_ptr<Clip>, std::less<>> clips;

    /// Lets go of every clip that no live source holds and no one-shot plays: the music of a scene being left
    /// goes, the music playing on across scenes stays.
    void Release();
};

}  // namespace engine
