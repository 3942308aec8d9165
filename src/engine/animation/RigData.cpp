/*
 * Looks things up in a parsed rig and shapes the blend between two keys. Names become indices by
 * linear search, with -1 or null for a miss, and those indices feed the sprite and colour lookups.
 * Both of these try the given skin, then skin 0, then fall back to the attachment name or the
 * slot's own colour.
 */
#include "engine/animation/RigData.h"

namespace engine {

float RigCurve::Apply(float t) const {
    switch (kind) {
        case Linear:
            return t;
        case Stepped:
            return 0;
        case Eased:
            return Evaluate(ease, t);
    }
    return t;
}

int RigData::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i)
        if (bones_[i].name == name) return static_cast<int>(i);
    return -1;
}

int RigData::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i)
        if (slots_[i].name == name) return static_cast<int>(i);
    return -1;
}

int RigData::FindSkin(std::string_view name) const {
    // An empty name means the default skin, not a miss.
    if (name.empty()) return 0;
    for (std::size_t i = 0; i < skins_.size(); ++i)
        if (skins_[i].name == name) return static_cast<int>(i);
    return -1;
}

const RigClip* RigData::FindClip(std::string_view name) const {
    for (const RigClip& clip : clips_)
        if (clip.name == name) return &clip;
    return nullptr;
}

const std::string& RigData::SpriteFor(int skin, int slot, const std::string& attachment) const {
    const auto key = std::make_pair(slot, attachment);
    for (int s : {skin, 0}) {
        if (s < 0 || s >= static_cast<int>(skins_.size())) continue;
        auto it = skins_[s].sprites.find(key);
        if (it != skins_[s].sprites.end()) return it->second;
    }
    return attachment;
}

Color RigData::ColorFor(int skin, int slot) const {
    for (int s : {skin, 0}) {
        if (s < 0 || s >= static_cast<int>(skins_.size())) continue;
        auto it = skins_[s].colors.find(slot);
        if (it != skins_[s].colors.end()) return it->second;
    }
    // The slot must be a valid index; only the skin may be out of range.
    return slots_[slot].color;
}

}  // namespace engine
