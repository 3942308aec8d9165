// The rig's pose: the rest pose with each track's clips laid over it, and the slots drawn from it.

#include "engine/animation/AnimationSystem.h"
#include "engine/animation/Rig.h"
#include "engine/animation/RigData.h"
#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"

#include <cmath>

namespace engine {

namespace {

vec2 Mix(vec2 a, vec2 b, float t) {
    return a + (b - a) * t;
}
float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}

/// The index of the last key at or before t (0 when t is before the first).
template <class Key>
std::size_t KeyAt(const std::vector<Key>& keys, float t) {
    // Keys must be in rising time order. With keys at 0, 1 and 2, t = 1.5 gives index 1; of
    // several keys at one time the last wins. An empty list also gives 0, so callers check for
    // keys before they index. Writing i + 1 < size() rather than i < size() - 1 avoids unsigned
    // wraparound on an empty list.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].time <= t)
        ++i;
    return i;
}

/// How far t lies from key i to the next, shaped by key i's curve.
template <class Key>
float Progress(const std::vector<Key>& keys, std::size_t i, float t) {
    // Zero before the first key and on the last one, so the pose holds at both ends. With keys at
    // 1 and 3, t = 1.5 gives 0.25 before the curve shapes it.
    if (i + 1 >= keys.size() || t <= keys[i].time) return 0;
    const float span = keys[i + 1].time - keys[i].time;
    if (span <= 0) return 1;
    return keys[i].curve.Apply(std::clamp((t - keys[i].time) / span, 0.0f, 1.0f));
}

// Needs at least one key. Before the first key it answers the first value, from the last key on
// the last value.
vec2 Sample(const std::vector<RigBoneKey>& keys, float t) {
    const std::size_t i = KeyAt(keys, t);
    if (i + 1 >= keys.size()) return keys[i].value;
    return Mix(keys[i].value, keys[i + 1].value, Progress(keys, i, t));
}

Color Sample(const std::vector<RigColorKey>& keys, float t) {
    const std::size_t i = KeyAt(keys, t);
    if (i + 1 >= keys.size()) return keys[i].color;
    return Lerp(keys[i].color, keys[i + 1].color, Progress(keys, i, t));
}

/// Where in its clip an entry is: looping clips wrap, others stop at their end.
float ClipTime(const RigClip& clip, bool loop, double elapsed) {
    // The remainder is taken in double and only then narrowed, so a clip that has looped for a
    // long time still moves smoothly. For a duration of 2 and 5 seconds elapsed, a looping clip is
    // at 1 and any other rests at 2.
    if (clip.duration <= 0) return 0;
    if (loop) return static_cast<float>(std::fmod(elapsed, static_cast<double>(clip.duration)));
    return static_cast<float>(std::min(elapsed, static_cast<double>(clip.duration)));
}

}  // namespace

// The pose is computed lazily: each public reader calls this first, so several changes between two
// reads cost one computation.
void Rig::EnsurePose() const {
    if (poseDirty_) ComputePose();
}

// The order matters: rest values first, then the tracks over them, then the world transforms from
// the finished bones.
void Rig::ComputePose() const {
    poseDirty_ = false;
    const RigData* data = data_.Get();
    if (!data) {
        bones_.clear();
        world_.clear();
        slots_.clear();
        return;
    }
    const auto& boneData = data->Bones();
    const auto& slotData = data->Slots();
    bones_.resize(boneData.size());
    for (std::size_t i = 0; i < boneData.size(); ++i)
        bones_[i] = {boneData[i].position, boneData[i].rotation, boneData[i].scale};
    // Resizing keeps the existing entries, and only attachment and tint are reset below. The
    // sprites that ResolveSprites cached in them thus survive a new pose.
    slots_.resize(slotData.size());
    for (std::size_t i = 0; i < slotData.size(); ++i) {
        slots_[i].attachment = slotData[i].attachment;
        slots_[i].tint = Color::White();
    }
    // Later tracks lie over earlier ones. Within a track the outgoing clip goes first with a
    // falling weight: 0.1 s into a 0.4 s fade it is 0.75. The current clip then applies at full
    // weight, so the fade shows on properties that clip does not key.
    for (const Track& track : tracks_) {
        if (track.fading.clip && track.fadeDuration > 0)
            ApplyEntry(track.fading, 1 - std::clamp(track.fadeElapsed / track.fadeDuration, 0.0f, 1.0f));
        if (track.current.clip) ApplyEntry(track.current, 1);
    }
    world_.resize(boneData.size());
    for (std::size_t i = 0; i < boneData.size(); ++i) {
        const Affine local = Affine::Trs(bones_[i].position, bones_[i].rotation, bones_[i].scale);
        const int parent = boneData[i].parent;
        // Reads the parent's finished transform, so a parent must stand before its children in the
        // bone list. A negative parent marks a root.
        world_[i] = parent >= 0 ? world_[parent] * local : local;
    }
}

// Lays one clip over the pose so far, alpha being its weight. The caller makes sure that
// entry.clip is set.
void Rig::ApplyEntry(const Entry& entry, float alpha) const {
    const RigClip& clip = *entry.clip;
    const float t = ClipTime(clip, entry.loop, entry.elapsed);
    const auto& rest = data_->Bones();
    for (const RigBoneTimeline& line : clip.bones) {
        if (line.keys.empty()) continue;
        const vec2 v = Sample(line.keys, t);
        BonePose& pose = bones_[line.bone];
        const RigBone& bone = rest[line.bone];
        // Keys are relative to the rest pose: moves and rotations add to it, scales multiply it. A
        // rest scale of 2 with a key of 1.5 aims at 3; at alpha 0.5 over a pose still at 2 it
        // gives 2.5.
        switch (line.property) {
            case RigProperty::Move:
                pose.position = Mix(pose.position, bone.position + v, alpha);
                break;
            case RigProperty::Rotate:
                pose.rotation = Mix(pose.rotation, bone.rotation + v.x, alpha);
                break;
            case RigProperty::Scale:
                pose.scale = Mix(pose.scale, bone.scale * v, alpha);
                break;
        }
    }
    for (const RigAttachmentTimeline& line : clip.attachments) {
        // Before its first key a clip leaves the attachment alone; while fading out it lets go halfway.
        if (line.keys.empty() || t < line.keys.front().time || alpha < 0.5f) continue;
        // Attachments are names and cannot be blended, so the key's value holds until the next
        // key.
        slots_[line.slot].attachment = line.keys[KeyAt(line.keys, t)].attachment;
    }
    for (const RigColorTimeline& line : clip.colors) {
        if (line.keys.empty()) continue;
        // Blends from the tint left by earlier entries, white at first. Unlike an attachment, a
        // colour applies even before its first key.
        slots_[line.slot].tint = Lerp(slots_[line.slot].tint, Sample(line.keys, t), alpha);
    }
}

// In the rig's own space, without the node's transform, the pixel scale or the flip that Draw
// adds. An unknown bone gives a default Affine.
Affine Rig::BoneTransform(std::string_view bone) const {
    EnsurePose();
    const int index = data_ ? data_->FindBone(bone) : -1;
    return index >= 0 ? world_[index] : Affine{};
}

std::string Rig::SlotSprite(std::string_view slot) const {
    EnsurePose();
    const int index = data_ ? data_->FindSlot(slot) : -1;
    if (index < 0 || slots_[index].attachment.empty()) return {};
    return data_->SpriteFor(skinIndex_, index, slots_[index].attachment);
}

Color Rig::SlotColor(std::string_view slot) const {
    EnsurePose();
    const int index = data_ ? data_->FindSlot(slot) : -1;
    if (index < 0) return Color::White();
    return data_->ColorFor(skinIndex_, index) * slots_[index].tint;
}

// Looks sprites up again only where the attachment, skin or rig data changed, since Draw calls
// this each time.
void Rig::ResolveSprites() {
    EnsurePose();
    const RigData* data = data_.Get();
    if (!data) return;
    if (data != resolvedData_) {
        for (SlotPose& pose : slots_)
            pose.resolvedSkin = -1;
        resolvedData_ = data;
    }
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        SlotPose& pose = slots_[i];
        // An empty slot keeps its cached sprite, so showing the same attachment again needs no
        // lookup. Draw therefore tests the attachment, not just the sprite.
        if (pose.attachment.empty()) continue;
        if (pose.sprite && pose.resolvedSkin == skinIndex_ && pose.resolvedFor == pose.attachment) continue;
        const int slot = static_cast<int>(i);
        const std::string& name = data->SpriteFor(skinIndex_, slot, pose.attachment);
        pose.resolvedFor = pose.attachment;
        pose.resolvedSkin = skinIndex_;
        pose.skinColor = data->ColorFor(skinIndex_, slot);
        // Two skins or attachments can share a sprite name; the handle is then kept. The skin
        // colour is stored before this, as it can differ all the same.
        if (name == pose.spriteName && pose.sprite) continue;
        pose.spriteName = name;
        pose.sprite = name.empty() ? nullptr : app().GetAssets().GetSprite(name);
    }
}

float Rig::PixelScale() const {
    return AnimationSystem::LocalUnitsPerPixel(GetNode());
}

void Rig::Draw(DrawList& list) {
    EnsurePose();
    const RigData* data = data_.Get();
    if (!data) return;
    const float k = PixelScale();
    // Applied right to left: rig units are scaled to local units and mirrored in x when flipped,
    // then go through node and world to the window.
    const Affine toWindow =
        list.WorldToWindow() * GetNode().LocalToWorld() * Affine::Trs({0, 0}, 0, {flip_ ? -k : k, k});
    const Color tint = DrawColor().WithAlpha(DrawColor().a * list.GroupAlpha());
    ResolveSprites();
    const auto& slotData = data->Slots();
    for (std::size_t i = 0; i < slotData.size(); ++i) {
        const SlotPose& pose = slots_[i];
        const Sprite* sprite = pose.attachment.empty() ? nullptr : pose.sprite.Get();
        if (!sprite) continue;
        const RigSlot& slot = slotData[i];
        const Affine m = toWindow * world_[slot.bone] * Affine::Trs(slot.offset, slot.rotation, {1, 1});
        const vec2 size = sprite->size;
        // The pivot is a fraction of the size: for 100 by 50 and a pivot of (0.5, 0.5) the origin
        // is (-50, -25).
        const vec2 origin = -sprite->pivot * size;
        const vec2 corners[4] = {m.Apply(origin), m.Apply(origin + vec2(0, size.y)), m.Apply(origin + size),
                                 m.Apply(origin + vec2(size.x, 0))};
        const Rect& uv = sprite->uv;  // y down
        // Same corner order as above. Positions count y upwards and the texture downwards, so the
        // first corner, at the low y, takes the lower edge uv.y + uv.h.
        const vec2 uvs[4] = {{uv.x, uv.y + uv.h}, {uv.x, uv.y}, {uv.x + uv.w, uv.y}, {uv.x + uv.w, uv.y + uv.h}};
        list.Quad(sprite->texture, corners, uvs, pose.skinColor * pose.tint * tint);
    }
}

}  // namespace engine
