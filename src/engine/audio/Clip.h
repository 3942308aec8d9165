#pragma once
// A sound clip: its name (the file's stem, which game rules compare), its length, and its decoded samples
// when there is a sound device.

#include "engine/core/Ref.h"

#include <string>

struct Mix_Chunk;

namespace engine {

class Clip final : public Object {
public:
    Clip(std::string path, float length, Mix_Chunk* chunk);
    ~Clip() override;

    std::string LogName() const override { return path_; }
    /// "Click" for "sound/ui/Click".
    const std::string& Name() const { return name_; }
    /// The resource path it was loaded from ("sound/ui/Click").
    const std::string& Path() const { return path_; }
    /// Seconds.
    float Length() const { return length_; }
    /// The samples for the mixer; null without a sound device.
    Mix_Chunk* Chunk() const { return chunk_; }
    /// Lets the samples go (no device opened after all); the length stays.
    void DropSamples();

private:
    std::string path_;
    std::string name_;
    float length_;
    Mix_Chunk* chunk_;
};

}  // namespace engine
