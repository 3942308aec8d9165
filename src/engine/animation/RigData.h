#pragma once
// A rig's data: bones, sprite slots, skins and keyed clips, read from assets/rigs/NAME.xml.
//
// Units are canvas pixels, y up, angles in degrees counter-clockwise. A rig may extend a base rig: it starts
// with the base's bones, slots, skins and clips, then overrides those it names again and adds the rest.
//
// A slot shows an attachment, which is a name ("calm", "happy"). The skin turns it into a sprite: the current
// skin's entry for that slot and attachment, else the default skin's, else the attachment name itself.

#include "engine/animation/Ease.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

struct RigBone {
    std::string name;
    int parent = -1;  ///< always declared before the bone
    vec2 position{0, 0};
    float rotation = 0;
    vec2 scale{1, 1};
};

struct RigSlot {
    std::string name;
    int bone = 0;
    std::string attachment;  ///< shown at rest; empty shows nothing
    Color color = Color::White();
    /// Where the sprite's pivot sits in the bone's space.
    vec2 offset{0, 0};
    float rotation = 0;
};

struct RigSkin {
    std::string name;
    /// (slot, attachment) -> sprite name.
    std::map<std::pair<int, std::string>, std::string> sprites;
    /// slot -> colour, replacing the slot's own.
    std::map<int, Color> colors;
};

/// How a key blends into the next one.
struct RigCurve {
    enum Kind { Linear, Stepped, Eased };
    Kind kind = Linear;
    Ease ease = Ease::Linear;
    float Apply(float t) const;
};

enum class RigProperty { Move, Rotate, Scale };

/// Bone keys are offsets from the rest pose: moves add, rotations add, scales multiply.
struct RigBoneKey {
    float time;
    vec2 value;  // a rotation keeps its angle in x
    RigCurve curve;
};

struct RigBoneTimeline {
    int bone;
    RigProperty property;
    std::vector<RigBoneKey> keys;
};

struct RigAttachmentKey {
    float time;
    std::string attachment;
};

struct RigAttachmentTimeline {
    int slot;
    std::vector<RigAttachmentKey> keys;
};

/// Slot colour keys tint (multiply) the slot's colour, so a skin's colours survive a mood's flush.
struct RigColorKey {
    float time;
    Color color;
    RigCurve curve;
};

struct RigColorTimeline {
    int slot;
    std::vector<RigColorKey> keys;
};

struct RigEventKey {
    float time;
    std::string name;
};

struct RigClip {
    std::string name;
    float duration = 0;
    bool loop = false;  ///< a hint for tools: whether the clip is made to loop
    std::vector<RigBoneTimeline> bones;
    std::vector<RigAttachmentTimeline> attachments;
    std::vector<RigColorTimeline> colors;
    std::vector<RigEventKey> events;  ///< by time
};

class RigData final : public Object {
public:
    /// Finds the data of a base rig by its name (as written in extends="..."); null when there is none.
    using BaseLookup = std::function<const RigData*(std::string_view name)>;

    /// Parses rig XML. `path` is the resource path ("rigs/Guest1") and `file` names the file in messages.
    /// A malformed file logs one error with its file and line and gives null.
    static std::unique_ptr<RigData> Parse(std::string_view xml, std::string path, std::string_view file,
                                          const BaseLookup& base);

    std::string LogName() const override { return path_; }
    /// The resource path the data was loaded from ("rigs/Guest1").
    const std::string& Path() const { return path_; }

    const std::vector<RigBone>& Bones() const { return bones_; }
    const std::vector<RigSlot>& Slots() const { return slots_; }
    const std::vector<RigSkin>& Skins() const { return skins_; }
    const std::vector<RigClip>& Clips() const { return clips_; }

    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    /// The skin's index; the default skin is always index 0.
    int FindSkin(std::string_view name) const;
    const RigClip* FindClip(std::string_view name) const;

    /// The sprite name that a slot shows for an attachment under a skin.
    const std::string& SpriteFor(int skin, int slot, const std::string& attachment) const;
    /// The slot's colour under a skin.
    Color ColorFor(int skin, int slot) const;

    static constexpr const char* DefaultSkin = "default";

private:
    friend class RigDataReader;

    std::string path_;
    std::vector<RigBone> bones_;
    std::vector<RigSlot> slots_;
    std::vector<RigSkin> skins_;
    std::vector<RigClip> clips_;
};

}  // namespace engine
