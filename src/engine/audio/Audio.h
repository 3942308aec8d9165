#pragma once
// The sound device (or its silent stand-in) and the clock of every playing source.

namespace engine {

class Audio {
public:
    explicit Audio(bool device) : device_(device) {}
    virtual ~Audio() = default;
    bool HasDevice() const { return device_; }
    /// Advances playback by real seconds.
    void Update(float) {}

private:
    bool device_;
};

}  // namespace engine
