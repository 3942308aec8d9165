// Reads rig XML:
//
//   <rig extends="Person">
//     <bone name="head" parent="body" at="0,110" rotation="0" scale="1"/>
//     <slot name="face" bone="head" attachment="calm" at="0,60" rotation="0" color="#ffffff"/>
//     <skin name="default">
//       <sprite slot="face" attachment="happy" name="people/FaceHappy"/>   attachment: the slot's own if left out;
//                                                                          name="": nothing
//       <color slot="head" value="#f2c09a"/>
//     </skin>
//     <clip name="walk" duration="0.5" loop="true">
//       <key bone="root" t="0.25" move="0,8" rotate="2" scale="1,1.02" curve="InOutSine"/>
//       <key slot="face" t="0.1" attachment="blink" color="#ffd0d0"/>
//       <event t="0.25" name="step"/>
//     </clip>
//   </rig>
//
// A key's curve shapes the way from it to the next key: "linear" (the default), "stepped" or an ease name.

#include "engine/animation/RigData.h"

#include "engine/core/Log.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <set>

namespace engine {

namespace {

/// Thrown inside the reader at the first fault; caught once and logged with the file and line.
struct Malformed {
    // Byte offset into the XML text; LineOf turns it into a line number, and a negative one into
    // 0.
    std::ptrdiff_t offset;
    std::string message;
};

// Curve compares these names with case. The size has to change together with the list: a size
// above the number of entries would leave null names at the end, which can not be compared as
// strings.
constexpr std::array<std::pair<const char*, Ease>, 35> EaseNames{{
    {"Linear", Ease::Linear},           {"InSine", Ease::InSine},
    {"OutSine", Ease::OutSine},         {"InOutSine", Ease::InOutSine},
    {"InQuad", Ease::InQuad},           {"OutQuad", Ease::OutQuad},
    {"InOutQuad", Ease::InOutQuad},     {"InCubic", Ease::InCubic},
    {"OutCubic", Ease::OutCubic},       {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},         {"OutQuart", Ease::OutQuart},
    {"InOutQuart", Ease::InOutQuart},   {"InQuint", Ease::InQuint},
    {"OutQuint", Ease::OutQuint},       {"InOutQuint", Ease::InOutQuint},
    {"InExpo", Ease::InExpo},           {"OutExpo", Ease::OutExpo},
    {"InOutExpo", Ease::InOutExpo},     {"InCirc", Ease::InCirc},
    {"OutCirc", Ease::OutCirc},         {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},           {"OutBack", Ease::OutBack},
    {"InOutBack", Ease::InOutBack},     {"InElastic", Ease::InElastic},
    {"OutElastic", Ease::OutElastic},   {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},       {"OutBounce", Ease::OutBounce},
    {"InOutBounce", Ease::InOutBounce}, {"Flash", Ease::Flash},
    {"InFlash", Ease::InFlash},         {"OutFlash", Ease::OutFlash},
    {"InOutFlash", Ease::InOutFlash},
}};

int LineOf(std::string_view text, std::ptrdiff_t offset) {
    if (offset < 0) return 0;
    const auto end = text.begin() + std::min<std::ptrdiff_t>(offset, static_cast<std::ptrdiff_t>(text.size()));
    return 1 + static_cast<int>(std::count(text.begin(), end, '\n'));
}

// Being noreturn lets value-returning callers such as Pair and Curve end in a Fail without a
// return after it.
[[noreturn]] void Fail(const pugi::xml_node& node, std::string message) {
    throw Malformed{node.offset_debug(), std::move(message)};
}

/// Parses `count` numbers separated by commas.
bool ParseNumbers(std::string_view text, float* out, int count) {
    // For "0, 110" and a count of 2: reads 0, takes the comma, skips the space, reads 110, and
    // succeeds because nothing is left. On failure some of the output may already be written, so
    // callers must not use it.
    for (int i = 0; i < count; ++i) {
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        const char* first = text.data();
        const char* last = text.data() + text.size();
        auto [ptr, ec] = std::from_chars(first, last, out[i]);
        // from_chars also accepts "inf" and "nan", which would spoil later comparisons and sums,
        // so they are refused here.
        if (ec != std::errc() || !std::isfinite(out[i])) return false;
        text.remove_prefix(static_cast<std::size_t>(ptr - first));
        while (!text.empty() && text.front() == ' ')
            text.remove_prefix(1);
        if (i + 1 < count) {
            if (text.empty() || text.front() != ',') return false;
            text.remove_prefix(1);
        }
    }
    // Leftover text is an error: "5px" is not 5, and "1,2,3" is not a pair.
    return text.empty();
}

// Accepts '#' followed by six or eight hex digits. The digits are checked first, so Color::Hex is
// handed well-formed text.
bool ParseColor(std::string_view text, Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text.front() != '#') return false;
    // isxdigit is undefined for negative values, and a char from non-ASCII text can be negative,
    // hence the cast.
    if (!std::all_of(text.begin() + 1, text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return false;
    // A string_view need not end in a null character, so a string is made for the C-style call.
    out = Color::Hex(std::string(text).c_str());
    return true;
}

RigSkin NamedSkin(std::string name) {
    RigSkin skin;
    skin.name = std::move(name);
    return skin;
}

}  // namespace

/// Reads one file into a RigData that may already hold a base rig's content.
class RigDataReader final {
public:
    static std::unique_ptr<RigData> Parse(std::string_view xml, std::string path, std::string_view file,
                                          const RigData::BaseLookup& base);

private:
    // Keeps a reference, so the data must outlive the reader.
    explicit RigDataReader(RigData& data) : data_(data) {}
    void Read(const pugi::xml_node& root);

    void CheckAttributes(const pugi::xml_node& node, std::initializer_list<const char*> allowed);
    std::string Required(const pugi::xml_node& node, const char* attribute);
    float Number(const pugi::xml_node& node, const char* attribute, float fallback);
    vec2 Pair(const pugi::xml_node& node, const char* attribute, vec2 fallback, bool oneFillsBoth);
    Color ColorValue(const pugi::xml_node& node, const char* attribute, Color fallback);
    RigCurve Curve(const pugi::xml_node& node);
    int BoneNamed(const pugi::xml_node& node, const std::string& name);
    int SlotNamed(const pugi::xml_node& node, const std::string& name);
    void Declare(std::set<std::string>& names, const pugi::xml_node& node, const std::string& name, const char* kind);

    void ReadBone(const pugi::xml_node& node);
    void ReadSlot(const pugi::xml_node& node);
    void ReadSkin(const pugi::xml_node& node);
    void ReadClip(const pugi::xml_node& node);
    void ReadKey(const pugi::xml_node& node, RigClip& clip, std::vector<std::pair<float, pugi::xml_node>>& times);

    RigData& data_;
    // The names declared in this file, held apart from data_, which may already contain the base
    // rig's names. Naming an inherited item again is an override, while naming one twice in the
    // same file is an error.
    std::set<std::string> bonesHere_, slotsHere_, skinsHere_, clipsHere_;
};

// Turns a misspelt attribute into an error that names it, where it would otherwise be ignored and
// its default used. An attribute added to a reading method must be added to that method's list
// too.
void RigDataReader::CheckAttributes(const pugi::xml_node& node, std::initializer_list<const char*> allowed) {
    for (const pugi::xml_attribute& a : node.attributes()) {
        const bool known = std::any_of(allowed.begin(), allowed.end(),
                                       [&](const char* name) { return std::strcmp(name, a.name()) == 0; });
        if (!known) Fail(node, fmt::format("<{}> has no attribute \"{}\"", node.name(), a.name()));
    }
}

// Treats an empty value like a missing one, so names that come through here are not empty.
std::string RigDataReader::Required(const pugi::xml_node& node, const char* attribute) {
    const pugi::xml_attribute a = node.attribute(attribute);
    if (!a || !*a.value()) Fail(node, fmt::format("<{}> needs {}=\"...\"", node.name(), attribute));
    return a.value();
}

// The fallback applies only when the attribute is absent; one that is present but empty fails.
// Callers that override inherited items pass the current value as the fallback, which keeps
// whatever the file leaves out.
float RigDataReader::Number(const pugi::xml_node& node, const char* attribute, float fallback) {
    const pugi::xml_attribute a = node.attribute(attribute);
    if (!a) return fallback;
    float v = 0;
    if (!ParseNumbers(a.value(), &v, 1)) Fail(node, fmt::format("{}=\"{}\" is not a number", attribute, a.value()));
    return v;
}

vec2 RigDataReader::Pair(const pugi::xml_node& node, const char* attribute, vec2 fallback, bool oneFillsBoth) {
    const pugi::xml_attribute a = node.attribute(attribute);
    if (!a) return fallback;
    float v[2] = {0, 0};
    if (ParseNumbers(a.value(), v, 2)) return {v[0], v[1]};
    // A lone number fails the first attempt at the missing comma, then is read again by itself:
    // scale="1.2" gives (1.2, 1.2). Text such as "1,x" fails both attempts.
    if (oneFillsBoth && ParseNumbers(a.value(), v, 1)) return {v[0], v[0]};
    Fail(node, fmt::format("{}=\"{}\" is not a pair of numbers \"x,y\"", attribute, a.value()));
}

Color RigDataReader::ColorValue(const pugi::xml_node& node, const char* attribute, Color fallback) {
    const pugi::xml_attribute a = node.attribute(attribute);
    if (!a) return fallback;
    Color c;
    if (!ParseColor(a.value(), c))
        Fail(node, fmt::format("{}=\"{}\" is not a colour \"#rrggbb\"", attribute, a.value()));
    return c;
}

// A missing curve gives the default RigCurve, which is linear. The lower-case "linear" and
// "stepped" are handled before the table, whose names start with capitals.
RigCurve RigDataReader::Curve(const pugi::xml_node& node) {
    const pugi::xml_attribute a = node.attribute("curve");
    if (!a) return {};
    const std::string_view name = a.value();
    if (name == "linear") return {};
    if (name == "stepped") return {RigCurve::Stepped, Ease::Linear};
    for (const auto& [easeName, ease] : EaseNames)
        if (name == easeName) return {RigCurve::Eased, ease};
    Fail(node, fmt::format("curve=\"{}\" is not \"linear\", \"stepped\" or an ease such as \"InOutSine\"", name));
}

// Searches what the rig holds at this moment: the base's bones and those met so far in the file. A
// reference to a bone declared further down therefore fails. The index found is what gets stored,
// not the name.
int RigDataReader::BoneNamed(const pugi::xml_node& node, const std::string& name) {
    const int bone = data_.FindBone(name);
    if (bone < 0) Fail(node, fmt::format("no bone \"{}\"", name));
    return bone;
}

// Like BoneNamed, this needs the slot to be inherited or declared earlier in the file.
int RigDataReader::SlotNamed(const pugi::xml_node& node, const std::string& name) {
    const int slot = data_.FindSlot(name);
    if (slot < 0) Fail(node, fmt::format("no slot \"{}\"", name));
    return slot;
}

// insert reports false in its second member when the name was already in the set.
void RigDataReader::Declare(std::set<std::string>& names, const pugi::xml_node& node, const std::string& name,
                            const char* kind) {
    if (!names.insert(name).second) Fail(node, fmt::format("{} \"{}\" is declared twice", kind, name));
}

// Handles elements in document order and resolves names at once, so bones must come before the
// slots and clips that use them, and slots before the skins and clips that use them.
void RigDataReader::Read(const pugi::xml_node& root) {
    for (const pugi::xml_node& child : root.children()) {
        // Skips nodes that are not elements, such as text between the tags.
        if (child.type() != pugi::node_element) continue;
        const std::string_view kind = child.name();
        if (kind == "bone") {
            ReadBone(child);
        } else if (kind == "slot") {
            ReadSlot(child);
        } else if (kind == "skin") {
            ReadSkin(child);
        } else if (kind == "clip") {
            ReadClip(child);
        } else {
            Fail(child, fmt::format("unknown element <{}>", kind));
        }
    }
    // Inherited bones count, so a rig that extends another may declare none of its own.
    if (data_.bones_.empty()) Fail(root, "a rig needs at least one bone");
}

// Adds a new bone or changes an inherited one in place. New bones go at the end, so the bone
// indices held in slots and clips copied from the base still point at the same bones.
void RigDataReader::ReadBone(const pugi::xml_node& node) {
    CheckAttributes(node, {"name", "parent", "at", "rotation", "scale"});
    const std::string name = Required(node, "name");
    Declare(bonesHere_, node, name, "bone");
    int index = data_.FindBone(name);
    const bool inherited = index >= 0;
    if (!inherited) {
        RigBone bone;
        bone.name = name;
        data_.bones_.push_back(bone);
        index = static_cast<int>(data_.bones_.size()) - 1;
    }
    // The reference is taken after push_back, which may move the vector's storage and leave an
    // earlier reference dangling.
    RigBone& bone = data_.bones_[index];
    if (node.attribute("parent")) {
        const int parent = BoneNamed(node, node.attribute("parent").value());
        // An inherited bone may repeat its parent but not pick another. It keeps its place in the
        // list, so a parent added by this file would come after it.
        if (inherited && parent != bone.parent) Fail(node, fmt::format("bone \"{}\" can not change its parent", name));
        bone.parent = parent;
    }
    // The bone's current values are the fallbacks: an inherited bone written with just
    // rotation="5" keeps its position and scale, and a new one keeps the defaults from RigBone.
    bone.position = Pair(node, "at", bone.position, false);
    bone.rotation = Number(node, "rotation", bone.rotation);
    bone.scale = Pair(node, "scale", bone.scale, true);
}

// Works like ReadBone: inherited slots are changed in place and new ones are appended, which keeps
// the slot indices in copied skins and clips valid.
void RigDataReader::ReadSlot(const pugi::xml_node& node) {
    CheckAttributes(node, {"name", "bone", "attachment", "color", "at", "rotation"});
    const std::string name = Required(node, "name");
    Declare(slotsHere_, node, name, "slot");
    int index = data_.FindSlot(name);
    if (index < 0) {
        // A slot's default bone index is 0, so without this check a forgotten bone would quietly
        // attach the new slot to the first bone. An inherited slot already has a bone and may
        // leave it out.
        if (!node.attribute("bone")) Fail(node, fmt::format("slot \"{}\" needs bone=\"...\"", name));
        RigSlot slot;
        slot.name = name;
        data_.slots_.push_back(slot);
        index = static_cast<int>(data_.slots_.size()) - 1;
    }
    RigSlot& slot = data_.slots_[index];
    // Unlike a bone's parent, an inherited slot's bone may be changed.
    if (node.attribute("bone")) slot.bone = BoneNamed(node, node.attribute("bone").value());
    // Leaving the attribute out keeps the inherited attachment, while attachment="" clears it so
    // that the slot shows nothing at rest.
    if (node.attribute("attachment")) slot.attachment = node.attribute("attachment").value();
    slot.color = ColorValue(node, "color", slot.color);
    slot.offset = Pair(node, "at", slot.offset, false);
    slot.rotation = Number(node, "rotation", slot.rotation);
}

// Merges into an inherited skin entry by entry, so entries the file does not mention stay. A <skin
// name="default"> finds the skin that Parse has put in place before reading starts.
void RigDataReader::ReadSkin(const pugi::xml_node& node) {
    CheckAttributes(node, {"name"});
    const std::string name = Required(node, "name");
    Declare(skinsHere_, node, name, "skin");
    int index = data_.FindSkin(name);
    if (index < 0) {
        data_.skins_.push_back(NamedSkin(name));
        index = static_cast<int>(data_.skins_.size()) - 1;
    }
    for (const pugi::xml_node& entry : node.children()) {
        if (entry.type() != pugi::node_element) continue;
        const std::string_view kind = entry.name();
        if (kind == "sprite") {
            CheckAttributes(entry, {"slot", "attachment", "name"});
            const int slot = SlotNamed(entry, Required(entry, "slot"));
            // Without an attachment the entry belongs to the slot's rest attachment as it stands
            // now. With a slot "face" resting on "calm", <sprite slot="face"
            // name="people/FaceCalm"/> is stored under (face, "calm").
            const std::string attachment =
                entry.attribute("attachment") ? entry.attribute("attachment").value() : data_.slots_[slot].attachment;
            if (attachment.empty()) Fail(entry, "the slot shows nothing at rest: name the attachment");
            // An empty name shows nothing: how a skin leaves out a hat or a prop.
            if (!entry.attribute("name")) Fail(entry, "<sprite> needs name=\"...\"");
            // Assigning through [] replaces an inherited sprite for the same slot and attachment;
            // within one file the last such entry wins.
            data_.skins_[index].sprites[{slot, attachment}] = entry.attribute("name").value();
        } else if (kind == "color") {
            CheckAttributes(entry, {"slot", "value"});
            const int slot = SlotNamed(entry, Required(entry, "slot"));
            data_.skins_[index].colors[slot] = ColorValue(entry, "value", Color::White());
        } else {
            Fail(entry, fmt::format("unknown element <{}> in a skin", kind));
        }
    }
}

// Builds the clip in a local and stores it in the rig after the checks and sorting. Range checks
// wait until the children are read, because the duration may depend on them.
void RigDataReader::ReadClip(const pugi::xml_node& node) {
    CheckAttributes(node, {"name", "duration", "loop"});
    RigClip clip;
    clip.name = Required(node, "name");
    Declare(clipsHere_, node, clip.name, "clip");
    // A missing attribute reads as empty text, which passes the check and leaves the clip not
    // looping.
    const std::string_view loop = node.attribute("loop").value();
    if (!loop.empty() && loop != "true" && loop != "false") Fail(node, "loop=\"...\" is \"true\" or \"false\"");
    clip.loop = loop == "true";

    // The time of each key and event with its node, so that a time outside the clip can be
    // reported at the line it stands on. The nodes are handles into the document that Parse keeps
    // alive during reading.
    std::vector<std::pair<float, pugi::xml_node>> times;
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() != pugi::node_element) continue;
        const std::string_view kind = child.name();
        if (kind == "key") {
            ReadKey(child, clip, times);
        } else if (kind == "event") {
            CheckAttributes(child, {"t", "name"});
            // An event without t happens at 0, whereas ReadKey insists on a time.
            const float t = Number(child, "t", 0);
            clip.events.push_back({t, Required(child, "name")});
            times.emplace_back(t, child);
        } else {
            Fail(child, fmt::format("unknown element <{}> in a clip", kind));
        }
    }

    // Without a duration the clip ends at its latest key or event: times 0, 0.5 and 0.25 give 0.5.
    // A clip with no times gets 0.
    float last = 0;
    for (const auto& [t, where] : times)
        last = std::max(last, t);
    clip.duration = Number(node, "duration", last);
    if (clip.duration < 0) Fail(node, "a clip's duration can not be negative");
    // Both ends are allowed: with duration 0.5, t="0.5" passes and t="0.6" fails.
    for (const auto& [t, where] : times)
        if (t < 0 || t > clip.duration)
            Fail(where, fmt::format("t=\"{}\" lies outside the clip (0 to {})", t, clip.duration));

    // Keys may be written in any order in the file. The sort is stable, so keys or events with
    // equal times keep their file order.
    auto byTime = [](const auto& a, const auto& b) { return a.time < b.time; };
    for (auto& timeline : clip.bones)
        std::stable_sort(timeline.keys.begin(), timeline.keys.end(), byTime);
    for (auto& timeline : clip.attachments)
        std::stable_sort(timeline.keys.begin(), timeline.keys.end(), byTime);
    for (auto& timeline : clip.colors)
        std::stable_sort(timeline.keys.begin(), timeline.keys.end(), byTime);
    std::stable_sort(clip.events.begin(), clip.events.end(), byTime);

    // A clip named again replaces the base rig's whole clip.
    auto& clips = data_.clips_;
    // Declare has already refused a repeat within this file, so a match here is an inherited clip.
    // It is overwritten in its place and the order of the clips does not change.
    auto it = std::find_if(clips.begin(), clips.end(), [&](const RigClip& c) { return c.name == clip.name; });
    if (it != clips.end()) {
        *it = std::move(clip);
    } else {
        clips.push_back(std::move(clip));
    }
}

// Splits one <key> into timelines: a bone key with move and rotate adds a key to two of them, both
// with the same time and curve. Keys are appended in file order and ReadClip sorts them
// afterwards.
void RigDataReader::ReadKey(const pugi::xml_node& node, RigClip& clip,
                            std::vector<std::pair<float, pugi::xml_node>>& times) {
    if (!node.attribute("t")) Fail(node, "<key> needs t=\"...\"");
    const float t = Number(node, "t", 0);
    // Recorded once per element, however many timelines it feeds, for ReadClip's duration and
    // range check.
    times.emplace_back(t, node);
    const RigCurve curve = Curve(node);

    // A key that names both a bone and a slot comes in here and fails, since "slot" is not among
    // the allowed attributes.
    if (node.attribute("bone")) {
        CheckAttributes(node, {"bone", "t", "move", "rotate", "scale", "curve"});
        const int bone = BoneNamed(node, node.attribute("bone").value());
        // Finds the timeline for this bone and property, or creates it, so a clip has at most one
        // for each such pair. The iterator is taken from insert because growing the vector
        // invalidates the old one.
        auto add = [&](RigProperty property, vec2 value) {
            auto it = std::find_if(clip.bones.begin(), clip.bones.end(),
                                   [&](const RigBoneTimeline& l) { return l.bone == bone && l.property == property; });
            if (it == clip.bones.end()) it = clip.bones.insert(clip.bones.end(), {bone, property, {}});
            it->keys.push_back({t, value, curve});
        };
        const bool any = node.attribute("move") || node.attribute("rotate") || node.attribute("scale");
        if (!any) Fail(node, "a bone key needs move, rotate or scale");
        if (node.attribute("move")) add(RigProperty::Move, Pair(node, "move", {0, 0}, false));
        // The angle goes into x and y stays 0, since bone keys of the three properties share one
        // value type.
        if (node.attribute("rotate")) add(RigProperty::Rotate, {Number(node, "rotate", 0), 0});
        if (node.attribute("scale")) add(RigProperty::Scale, Pair(node, "scale", {1, 1}, true));
        return;
    }
    if (node.attribute("slot")) {
        CheckAttributes(node, {"slot", "t", "attachment", "color", "curve"});
        const int slot = SlotNamed(node, node.attribute("slot").value());
        if (!node.attribute("attachment") && !node.attribute("color"))
            Fail(node, "a slot key needs attachment or color");
        // An attachment key has no curve field, so a curve on this element affects just its colour
        // key.
        if (node.attribute("attachment")) {
            auto it = std::find_if(clip.attachments.begin(), clip.attachments.end(),
                                   [&](const RigAttachmentTimeline& l) { return l.slot == slot; });
            if (it == clip.attachments.end()) it = clip.attachments.insert(clip.attachments.end(), {slot, {}});
            // An empty name is accepted and hides the slot from this key on.
            it->keys.push_back({t, node.attribute("attachment").value()});
        }
        if (node.attribute("color")) {
            auto it = std::find_if(clip.colors.begin(), clip.colors.end(),
                                   [&](const RigColorTimeline& l) { return l.slot == slot; });
            if (it == clip.colors.end()) it = clip.colors.insert(clip.colors.end(), {slot, {}});
            it->keys.push_back({t, ColorValue(node, "color", Color::White()), curve});
        }
        return;
    }
    Fail(node, "a key needs bone=\"...\" or slot=\"...\"");
}

// Parses the XML, copies the base rig, then reads the file's own elements over it. A fault in any
// of these steps is logged and gives null; the partly filled data is freed by its unique_ptr.
std::unique_ptr<RigData> RigDataReader::Parse(std::string_view xml, std::string path, std::string_view file,
                                              const RigData::BaseLookup& base) {
    pugi::xml_document doc;
    // load_buffer works on its own copy, so xml stays unchanged for counting lines in error
    // messages.
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        Log::Error("{}:{}: {}", file, LineOf(xml, parsed.offset), parsed.description());
        return nullptr;
    }
    auto data = std::make_unique<RigData>();
    data->path_ = std::move(path);
    const pugi::xml_node root = doc.document_element();
    try {
        if (std::string_view(root.name()) != "rig") Fail(root, "the root element is not <rig>");
        for (const pugi::xml_attribute& a : root.attributes())
            if (std::string_view(a.name()) != "extends")
                Fail(root, fmt::format("<rig> has no attribute \"{}\"", a.name()));
        // A missing extends and an empty one both read as "" and mean that there is no base.
        if (const char* baseName = root.attribute("extends").value(); *baseName) {
            // The lookup may load the base on the spot, which can lead back into this method for
            // the base's file. An empty lookup function counts as no base found.
            const RigData* from = base ? base(baseName) : nullptr;
            if (!from)
                Fail(root, fmt::format("the base rig \"{}\" is missing, malformed or extends this one", baseName));
            // Copied by value, so overrides do not touch the base, which other rigs may extend
            // too. Copying the lists whole keeps the indices between them correct.
            data->bones_ = from->bones_;
            data->slots_ = from->slots_;
            data->skins_ = from->skins_;
            data->clips_ = from->clips_;
        }
        // Must come after the base is copied and before reading starts. A base brings its default
        // skin along at index 0; otherwise it is added here, before a skin named in the file could
        // take that index.
        if (data->skins_.empty()) data->skins_.push_back(NamedSkin(RigData::DefaultSkin));
        RigDataReader(*data).Read(root);
    } catch (const Malformed& m) {
        Log::Error("{}:{}: {}", file, LineOf(xml, m.offset), m.message);
        return nullptr;
    }
    return data;
}

// Forwards to the reader, which as a friend can fill the private lists; this keeps pugixml out of
// the header.
std::unique_ptr<RigData> RigData::Parse(std::string_view xml, std::string path, std::string_view file,
                                        const BaseLookup& base) {
    return RigDataReader::Parse(xml, std::move(path), file, base);
}

}  // namespace engine
