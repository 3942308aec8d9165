/*
 * Names a clip after the part of its path behind the last slash, and owns its chunk, freed early
 * or at destruction.
 */
#include "engine/audio/Clip.h"

#include <SDL_mixer.h>

namespace engine {

Clip::Clip(std::string path, float length, Mix_Chunk* chunk) : path_(std::move(path)), length_(length), chunk_(chunk) {
    const std::size_t slash = path_.rfind('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Clip::~Clip() {
    DropSamples();
}

void Clip::DropSamples() {
    if (chunk_) Mix_FreeChunk(chunk_);
    chunk_ = nullptr;
}

}  // namespace engine
