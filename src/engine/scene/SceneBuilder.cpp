/*
 * Turns XML into detached trees of nodes with components, and copies trees that already exist.
 * Build makes the nodes and queues every attribute that is not the node's own; ResolveFields reads
 * those into the components once the whole document is built. A template's first copy comes from
 * its XML and is recorded by Read as a flat Ready form, from which Make builds the later copies.
 * Copying matches field values by position alone, so a component's Fields() must visit the same
 * fields in the same order each time. Parsed templates stay in Impl, as queued fields point into
 * them while a build runs.
 */
#include "engine/scene/SceneBuilder.h"

#include "engine/core/App.h"
#include "engine/io/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/ComponentRegistry.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>
#include <variant>

namespace engine {

namespace {

const std::set<std::string, std::less<>> NodeAttributes = {
    "name", "active", "tag", "at", "z", "size", "anchor", "pivot", "scale", "rotation", "script", "forward", "params"};

// One number fills both parts, so "2" gives {2, 2} and "3,4" gives {3, 4}. Text after the last
// number, as in "3,4px", makes it fail, and out is then left as it was.
bool ParsePair(std::string_view text, vec2& out) {
    // strtof needs a terminated string, which a string_view does not promise.
    const std::string s(text);
    char* end = nullptr;
    const float x = std::strtof(s.c_str(), &end);
    if (end == s.c_str()) return false;
    if (*end == '\0') {
        out = {x, x};
        return true;
    }
    if (*end != ',') return false;
    const char* rest = end + 1;
    const float y = std::strtof(rest, &end);
    if (end == rest || *end != '\0') return false;
    out = {x, y};
    return true;
}

// Takes a name from the table or four numbers, min before max: "0,0,1,0.5" gives min {0, 0} and
// max {1, 0.5}. Named points have min equal to max, and the stretch names span one or both axes.
// On failure min and max are not touched.
bool ParseAnchor(std::string_view text, vec2& min, vec2& max) {
    static const std::map<std::string, std::pair<vec2, vec2>, std::less<>> Named = {
        {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
        {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
        {"right", {{1, 0.5f}, {1, 0.5f}}},        {"topleft", {{0, 1}, {0, 1}}},
        {"topright", {{1, 1}, {1, 1}}},           {"bottomleft", {{0, 0}, {0, 0}}},
        {"bottomright", {{1, 0}, {1, 0}}},        {"stretch", {{0, 0}, {1, 1}}},
        {"stretch-x", {{0, 0.5f}, {1, 0.5f}}},    {"stretch-y", {{0.5f, 0}, {0.5f, 1}}},
        {"top-stretch", {{0, 1}, {1, 1}}},        {"bottom-stretch", {{0, 0}, {1, 0}}},
        {"left-stretch", {{0, 0}, {0, 1}}},       {"right-stretch", {{1, 0}, {1, 1}}},
    };
    if (auto it = Named.find(text); it != Named.end()) {
        min = it->second.first;
        max = it->second.second;
        return true;
    }
    float v[4];
    std::string s(text);
    const char* p = s.c_str();
    for (int i = 0; i < 4; ++i) {
        char* end = nullptr;
        v[i] = std::strtof(p, &end);
        if (end == p) return false;
        p = end;
        // A comma must follow each of the first three numbers; the check after the loop refuses
        // anything behind the fourth.
        if (i < 3) {
            if (*p != ',') return false;
            ++p;
        }
    }
    if (*p != '\0') return false;
    min = {v[0], v[1]};
    max = {v[2], v[3]};
    return true;
}

// Trims spaces and drops empty parts: " A, ,B " gives "A" and "B".
std::vector<std::string> SplitList(std::string_view text) {
    std::vector<std::string> out;
    while (!text.empty()) {
        const auto comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        while (!part.empty() && part.back() == ' ')
            part.remove_suffix(1);
        if (!part.empty()) out.emplace_back(part);
        // Needed to end the loop: npos + 1 wraps to 0, so the line below would remove nothing.
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
    }
    return out;
}

/// Copies field values from one component to another of the same type, mapping node references that
/// point inside the copied tree onto the copy.
using FieldValue = std::variant<bool, int, float, std::string, vec2, vec3, Color, Ref<Node>>;

/// A field visitor whose plain values (everything but node references) all go to one member template of the class
/// `Derived`, `Plain(T&)`; it visits node references itself.
template <class Derived>
class PlainFields : public FieldVisitor {
public:
    // Member templates cannot be virtual, so each typed overload passes its value on to the
    // derived class's Plain, chosen at compile time.
    void Visit(std::string_view, bool& v) override { static_cast<Derived&>(*this).Plain(v); }
    void Visit(std::string_view, int& v) override { static_cast<Derived&>(*this).Plain(v); }
    void Visit(std::string_view, float& v) override { static_cast<Derived&>(*this).Plain(v); }
    void Visit(std::string_view, std::string& v) override { static_cast<Derived&>(*this).Plain(v); }
    void Visit(std::string_view, vec2& v) override { static_cast<Derived&>(*this).Plain(v); }
    void Visit(std::string_view, vec3& v) override { static_cast<Derived&>(*this).Plain(v); }
    void Visit(std::string_view, Color& v) override { static_cast<Derived&>(*this).Plain(v); }
};

/// Sets `v` from `values[index]` where that holds a T (a field of another type is left as it is), and steps on.
template <class T, class Value>
void TakeNext(const Value* values, std::size_t count, std::size_t& index, T& v) {
    if (index < count)
        if (auto* p = std::get_if<T>(&values[index])) v = *p;
    // Steps on even when nothing was taken; otherwise one field of another type would shift every
    // value after it.
    ++index;
}

// First half of a clone: lists an original component's values in the order Fields() visits them,
// for Assign to read back by position.
class Collect final : public PlainFields<Collect> {
public:
    std::vector<FieldValue> values;
    template <class T>
    void Plain(T& v) {
        values.emplace_back(v);
    }
    void Visit(std::string_view, Ref<Node>& v) override { values.emplace_back(v); }
};

// Second half of a clone: writes the collected values into the new component. It holds references
// to the caller's list and map, so both must outlive it.
class Assign final : public PlainFields<Assign> {
public:
    Assign(const std::vector<FieldValue>& values, const std::map<const Node*, Node*>& map)
        : values_(values), map_(map) {}
    template <class T>
    void Plain(T& v) {
        TakeNext(values_.data(), values_.size(), index_, v);
    }
    void Visit(std::string_view, Ref<Node>& v) override {
        // The reference is first copied as it is, then redirected if its node was copied too. A
        // button that points at its own label ends up with the copied label, while a reference to
        // a node outside the tree goes on pointing at that same node.
        Plain(v);
        if (Node* n = v.Get()) {
            auto it = map_.find(n);
            if (it != map_.end()) v = it->second;
        }
    }

private:
    const std::vector<FieldValue>& values_;
    const std::map<const Node*, Node*>& map_;
    std::size_t index_ = 0;
};

/// A template read once: its nodes in tree order, each with its place and its components' classes and field
/// values as the template's first copy had them when it was built, before any hook ran. Later copies are made
/// from this without the XML: the same nodes, components and values, at the cost of setting them.
struct Ready {
    /// A node reference inside the copy, by its node's place in tree order (-1: none).
    struct NodeAt {
        int index = -1;
    };
    using Value = std::variant<bool, int, float, std::string, vec2, vec3, Color, NodeAt>;
    struct Part {
        // Borrowed from the registry, not owned, so it must stay valid as long as the ready form
        // is used.
        const ComponentRegistry::Factory* factory;
        bool enabled;
        // This part's slice of Ready::values: it starts at firstValue and is `values` long.
        std::size_t firstValue, values;
    };
    struct Item {
        std::string name, tag;
        bool active;
        vec2 anchored, anchorMin, anchorMax, pivot, sizeDelta;
        float z, rotation;
        vec3 scale;
        // The node's slice of Ready::parts, in the same manner.
        std::size_t firstPart, parts;
        // With the nodes in tree order, the child count alone is enough to rebuild the tree. Nodes
        // A, B, C, D with counts 2, 1, 0, 0 mean that A holds B and D, and B holds C.
        int children;
    };
    // The root is at 0, and a parent comes before its children.
    std::vector<Item> nodes;
    std::vector<Part> parts;
    std::vector<Value> values;
};

/// Reads a component's field values into a ready form; a node reference is kept as its place in the tree.
class Record final : public PlainFields<Record> {
public:
    // The places must already cover the whole tree, because a field may refer to a node that comes
    // later than its own.
    Record(std::vector<Ready::Value>& values, const std::map<const Node*, int>& places)
        : values_(values), places_(places) {}
    /// False when a node reference points outside the tree, which a copy could not keep.
    bool ok = true;
    template <class T>
    void Plain(T& v) {
        values_.emplace_back(v);
    }
    void Visit(std::string_view, Ref<Node>& v) override {
        Ready::NodeAt at;
        if (const Node* n = v.Get()) {
            auto it = places_.find(n);
            if (it == places_.end())
                ok = false;
            else
                at.index = it->second;
        }
        // A value is added for a null or outside reference too, so that the values stay in step
        // with the fields.
        values_.emplace_back(at);
    }

private:
    std::vector<Ready::Value>& values_;
    const std::map<const Node*, int>& places_;
};

/// Sets a new component's fields from a ready form's values, in the order its Fields() visits them.
class Restore final : public PlainFields<Restore> {
public:
    // The values start at one component's slice, so each component needs a Restore of its own. The
    // nodes must be in the order of Ready::nodes, since a stored reference is an index into them.
    Restore(const Ready::Value* values, std::size_t count, const std::vector<Node*>& nodes)
        : values_(values), count_(count), nodes_(nodes) {}
    template <class T>
    void Plain(T& v) {
        TakeNext(values_, count_, index_, v);
    }
    void Visit(std::string_view, Ref<Node>& v) override {
        // An index of -1 sets the reference to null; a value of another type leaves the field
        // alone.
        if (index_ < count_)
            if (auto* p = std::get_if<Ready::NodeAt>(&values_[index_]))
                v = p->index >= 0 ? nodes_[static_cast<std::size_t>(p->index)] : nullptr;
        ++index_;
    }

private:
    const Ready::Value* values_;
    std::size_t count_;
    const std::vector<Node*>& nodes_;
    std::size_t index_ = 0;
};

}  // namespace

// What a builder keeps between calls (parsed templates and their ready forms), together with the
// nesting state of the build in progress.
struct SceneBuilder::Impl {
    // The source text is kept beside the parsed tree only to turn offsets into line numbers for
    // messages.
    struct Doc {
        pugi::xml_document xml;
        std::string text;
        std::string file;
        bool ok = false;
        int Line(const pugi::xml_node& n) const { return LineAt(n.offset_debug()); }
        int LineAt(std::ptrdiff_t at) const {
            const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, at));
            return 1 + static_cast<int>(std::count(text.begin(), text.begin() + std::min(offset, text.size()), '\n'));
        }
    };
    struct Pending {
        // Not owned: the component lives in the tree being built, so the entry must be resolved
        // before that tree is handed out.
        Component* component;
        std::shared_ptr<const FieldTexts> texts;  // one element's, shared by the components on its node
        // The element the fields were read from; its file and line are worked out only for a message.
        const Doc* doc;
        // Together with doc this also identifies the element, which is how ResolveFields groups
        // entries.
        std::ptrdiff_t offset;
        std::string Where() const { return doc->file + ":" + std::to_string(doc->LineAt(offset)); }
    };

    App& app;
    const ComponentRegistry& registry;
    // A template that failed to parse stays here with ok false, so it is neither read nor reported
    // again. A missing file leaves no entry and is looked for each time.
    std::map<std::string, std::unique_ptr<Doc>, std::less<>> templates;
    /// Templates whose first copy was built without a logged error, in the form later copies are made from.
    std::map<std::string, std::unique_ptr<const Ready>, std::less<>> ready;
    // How many template instances are open around the current element; this is what stops a
    // template that contains itself.
    int depth = 0;
    /// The component parameters of the template instances being built, innermost last.
    std::vector<std::map<std::string, std::string, std::less<>>> params;

    Impl(App& a, const ComponentRegistry& r) : app(a), registry(r) {}

    std::unique_ptr<Doc> Parse(std::string text, std::string file) {
        auto doc = std::make_unique<Doc>();
        doc->text = std::move(text);
        doc->file = std::move(file);
        const auto result = doc->xml.load_buffer(doc->text.data(), doc->text.size());
        if (!result) {
            const auto offset = static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, result.offset));
            const int line = 1 + static_cast<int>(std::count(
                                     doc->text.begin(), doc->text.begin() + std::min(offset, doc->text.size()), '\n'));
            Log::Error("{}:{}: {}", doc->file, line, result.description());
            // The result is not null even on failure; ok stays false, and BuildDoc makes an empty
            // list of it.
            return doc;
        }
        doc->ok = true;
        return doc;
    }

    const Doc* Template(std::string_view name) {
        // A null answer stands for both a missing and a malformed template. Only the malformed one
        // has been logged, by Parse.
        if (auto it = templates.find(name); it != templates.end()) return it->second->ok ? it->second.get() : nullptr;
        const std::string path = "templates/" + std::string(name);
        auto text = app.GetAssets().ReadText(path);
        if (!text) return nullptr;
        auto doc = Parse(std::move(*text), path + ".xml");
        const Doc* ptr = doc.get();
        templates.emplace(std::string(name), std::move(doc));
        return ptr->ok ? ptr : nullptr;
    }

    bool IsTemplate(std::string_view name) {
        if (auto it = templates.find(name); it != templates.end()) return it->second->ok;
        // A template not read yet is judged by its file alone, so the answer can turn to false
        // once the file has been parsed and found malformed.
        return app.GetAssets().Resolve("templates/" + std::string(name), {".xml"}).has_value();
    }

    /// Node attributes of an element onto a node; the rest into `fields`.
    void ApplyAttributes(Node& node, const pugi::xml_node& e, const Doc& doc, FieldTexts& fields) {
        // Attributes are applied in the order written. A bad value is logged, the node keeps what
        // it had, and the build goes on.
        for (auto attr : e.attributes()) {
            const std::string_view key = attr.name();
            const std::string_view value = attr.value();
            const auto bad = [&] { Log::Error("{}:{}: bad {}=\"{}\"", doc.file, doc.Line(e), key, value); };
            vec2 pair;
            if (key == "name") {
                node.SetName(std::string(value));
            } else if (key == "active") {
                // Any other text, an empty one included, means active.
                node.SetActive(value != "false" && value != "0");
            } else if (key == "tag") {
                node.SetTag(std::string(value));
            } else if (key == "at") {
                if (ParsePair(value, pair))
                    node.SetAnchoredPosition(pair);
                else
                    bad();
            } else if (key == "z") {
                node.SetZ(std::strtof(std::string(value).c_str(), nullptr));
            } else if (key == "size") {
                if (ParsePair(value, pair))
                    node.SetSizeDelta(pair);
                else
                    bad();
            } else if (key == "pivot") {
                if (ParsePair(value, pair))
                    node.SetPivot(pair);
                else
                    bad();
            } else if (key == "scale") {
                // Only x and y can be given: "2" scales by (2, 2, 1).
                if (ParsePair(value, pair))
                    node.SetLocalScale(vec3(pair, 1));
                else
                    bad();
            } else if (key == "rotation") {
                node.SetLocalRotation(std::strtof(std::string(value).c_str(), nullptr));
            } else if (key == "anchor") {
                vec2 min, max;
                if (ParseAnchor(value, min, max))
                    node.SetAnchors(min, max);
                else
                    bad();
            } else if (key == "script") {
                // Components are attached in the order listed, and a name that cannot be resolved
                // is skipped without dropping the others.
                for (const std::string& type : SplitList(value))
                    AddComponent(node, type, e, doc);
            } else if (key == "forward" || key == "params") {
                // read by the instance, not the template
            } else {
                // Taken to be a component's field. Whether some component reads it is checked only
                // in ResolveFields.
                fields.insert_or_assign(std::string(key), std::string(value));
            }
        }
    }

    void AddComponent(Node& node, const std::string& name, const pugi::xml_node& e, const Doc& doc) {
        std::string type = name;
        if (type.starts_with('$')) {
            // A template's component parameter: the class its instance names.
            const std::string_view param = std::string_view(type).substr(1);
            // Searched from the innermost instance outwards, so a template used inside another can
            // name the outer one's parameters, and its own win when both have the name.
            const auto found =
                std::find_if(params.rbegin(), params.rend(), [&](const auto& level) { return level.contains(param); });
            if (found == params.rend()) {
                Log::Error("{}:{}: no instance gives component {}", doc.file, doc.Line(e), type);
                return;
            }
            // param is a view into type, so the lookup has to be finished before type is
            // overwritten, as it is here.
            type = found->find(param)->second;
        }
        auto c = registry.Create(type);
        if (!c) {
            Log::Error("{}:{}: unknown component {}", doc.file, doc.Line(e), type);
            return;
        }
        node.Attach(std::move(c));
    }

    // Adds one entry for each component now on the node, so the components must be attached first;
    // ApplyAttributes has done that by the time it is called.
    void Queue(Node& node, FieldTexts fields, const pugi::xml_node& e, const Doc& doc, std::vector<Pending>& pending) {
        if (fields.empty()) return;
        // With no component to read them, the fields are reported here, by the first name, and
        // dropped.
        if (node.Components().empty()) {
            Log::Error("{}:{}: {} has fields but no component: {}", doc.file, doc.Line(e), node.Name(),
                       fields.begin()->first);
            return;
        }
        const auto shared = std::make_shared<const FieldTexts>(std::move(fields));
        // These entries stand in a row with the same doc and offset, which ResolveFields relies
        // on.
        for (auto& c : node.Components())
            pending.push_back({c.get(), shared, &doc, e.offset_debug()});
    }

    std::unique_ptr<Node> Build(const pugi::xml_node& e, const Doc& doc, std::vector<Pending>& pending) {
        // The tag is tried as Node, then as a component class, then as a template, so a class
        // hides a template of the same name. An unknown tag still gives a node, and its attributes
        // and children are handled as usual.
        const std::string tag = e.name();
        std::unique_ptr<Node> node;
        const Doc* tpl = nullptr;
        pugi::xml_node tplRoot;
        if (tag == "Node") {
            node = std::make_unique<Node>("Node");
        } else if (registry.Has(tag)) {
            // Named after the class until a name attribute replaces it.
            node = std::make_unique<Node>(tag);
            AddComponent(*node, tag, e, doc);
        } else if ((tpl = Template(tag)) != nullptr) {
            // The 33rd nested instance is refused and becomes a bare node, without its attributes
            // and children. Without a limit, a template that contains itself would recurse until
            // the stack ran out.
            if (++depth > 32) {
                Log::Error("{}:{}: templates nest too deep at {}", doc.file, doc.Line(e), tag);
                --depth;
                return std::make_unique<Node>(tag);
            }
            tplRoot = tpl->xml.document_element();
            // In force only while the template's own content is built; the attributes and children
            // of the instance below see the outer levels again.
            params.push_back(InstanceParams(tplRoot, e, doc));
            // The template is built first, with its fields queued first, so what the instance sets
            // afterwards wins.
            node = Build(tplRoot, *tpl, pending);
            params.pop_back();
            --depth;
        } else {
            Log::Error("{}:{}: unknown element <{}>", doc.file, doc.Line(e), tag);
            node = std::make_unique<Node>(tag);
        }

        FieldTexts fields;
        ApplyAttributes(*node, e, doc, fields);
        // Parameters name classes and are no component's fields. ApplyAttributes has put them into
        // fields all the same, and left there they would be reported as taken by no component.
        if (tpl)
            for (const std::string& param : SplitList(tplRoot.attribute("params").value()))
                fields.erase(param);
        // Must come before Queue, as it takes out the fields that are meant for a child.
        if (tpl) ForwardFields(*node, tplRoot, fields, e, doc, pending);
        Queue(*node, std::move(fields), e, doc, pending);

        for (auto child : e.children()) {
            // Skips comments and text between elements.
            if (child.type() != pugi::node_element) continue;
            if (tpl) {
                const std::string childName = child.attribute("name").value();
                // Inside an instance, a child whose name is found in the template changes that
                // node in place. A child with no name or a new one is added as a further node.
                if (Node* existing = childName.empty() ? nullptr : node->Find(childName)) {
                    Override(*existing, child, doc, pending);
                    continue;
                }
            }
            node->Adopt(Build(child, doc, pending));
        }
        return node;
    }

    /// The component classes an instance gives the parameters its template's root lists (params="Station,Group";
    /// the template then says script="$Station"). A parameter the instance leaves out is an error.
    std::map<std::string, std::string, std::less<>> InstanceParams(const pugi::xml_node& tplRoot,
                                                                   const pugi::xml_node& e, const Doc& doc) {
        std::map<std::string, std::string, std::less<>> given;
        for (const std::string& param : SplitList(tplRoot.attribute("params").value())) {
            // An attribute that is present but empty counts as given.
            const pugi::xml_attribute value = e.attribute(param.c_str());
            if (value)
                given.emplace(param, value.value());
            else
                Log::Error("{}:{}: <{}> needs {}=", doc.file, doc.Line(e), e.name(), param);
        }
        // A parameter left out is logged and not listed here, so a "$" lookup for it goes on to
        // the outer instances.
        return given;
    }

    /// An instance's attribute named in the template's forward list goes to the named child instead.
    void ForwardFields(Node& node, const pugi::xml_node& tplRoot, FieldTexts& fields, const pugi::xml_node& e,
                       const Doc& doc, std::vector<Pending>& pending) {
        // An entry reads attribute=path: with forward="title=Panel/Title", a title on the instance
        // is queued for the components of the node at Panel/Title, still under the name title.
        const char* forward = tplRoot.attribute("forward").value();
        for (const std::string& entry : SplitList(forward)) {
            const auto eq = entry.find('=');
            if (eq == std::string::npos) continue;
            const std::string attr = entry.substr(0, eq), path = entry.substr(eq + 1);
            auto it = fields.find(attr);
            // The instance does not set this attribute, so the template's own value stays.
            if (it == fields.end()) continue;
            Node* target = node.Find(path);
            // The attribute is not erased in this case, so it is queued for the instance's root
            // node with the rest.
            if (!target) {
                Log::Error("{}:{}: forward target {} is missing", doc.file, doc.Line(e), path);
                continue;
            }
            // Copied out before the erase, which makes the iterator invalid.
            FieldTexts one{{it->first, it->second}};
            fields.erase(it);
            Queue(*target, std::move(one), e, doc, pending);
        }
    }

    // Applies an element to a node the template already made. The element's tag is not looked at;
    // only its attributes and children count, and a script attribute adds components to those
    // already there.
    void Override(Node& node, const pugi::xml_node& e, const Doc& doc, std::vector<Pending>& pending) {
        FieldTexts fields;
        ApplyAttributes(node, e, doc, fields);
        // Queued behind the template's own entries, so these values are read later and replace
        // them.
        Queue(node, std::move(fields), e, doc, pending);
        for (auto child : e.children()) {
            if (child.type() != pugi::node_element) continue;
            const std::string childName = child.attribute("name").value();
            // The search starts at this node, so nested elements can reach deeper into the
            // template step by step.
            if (Node* existing = childName.empty() ? nullptr : node.Find(childName)) {
                Override(*existing, child, doc, pending);
            } else {
                node.Adopt(Build(child, doc, pending));
            }
        }
    }

    /// Reads the queued fields now that the whole tree exists; an attribute no component takes is an error.
    void ResolveFields(std::vector<Pending>& pending) {
        std::vector<std::string_view> read, given, taken;
        for (std::size_t first = 0; first < pending.size();) {
            // The components given the fields of one element follow each other in the queue: an attribute is
            // taken when any of them reads it. The views are of `pending`, which outlives them.
            const Pending& element = pending[first];
            given.clear();
            taken.clear();
            std::size_t end = first;
            // Fields forwarded to a child carry the instance's offset as well, so they fall into
            // one group with those of its root.
            for (; end < pending.size() && pending[end].doc == element.doc && pending[end].offset == element.offset;
                 ++end) {
                Pending& p = pending[end];
                read.clear();
                // Entries are read in queue order, which lets an instance's text for a field
                // overwrite the one from its template.
                ReadFields(
                    *p.component, *p.texts,
                    [&](std::string_view field, std::string_view text) {
                        Log::Error("{}: bad {}=\"{}\"", p.Where(), field, text);
                    },
                    &read);
                for (const auto& [key, value] : *p.texts)
                    given.push_back(key);
                taken.insert(taken.end(), read.begin(), read.end());
            }
            // Components of one element share the same texts, so each name turns up once per
            // component. Two components given speed and color make four names, cut to two here,
            // and a name nobody takes is reported once.
            std::sort(given.begin(), given.end());
            given.erase(std::unique(given.begin(), given.end()), given.end());
            for (std::string_view key : given)
                if (std::find(taken.begin(), taken.end(), key) == taken.end())
                    Log::Error("{}: no component takes {}", element.Where(), key);
            first = end;
        }
    }

    std::vector<std::unique_ptr<Node>> BuildDoc(const Doc& doc) {
        std::vector<std::unique_ptr<Node>> roots;
        // The parse error has been logged already.
        if (!doc.ok) return roots;
        std::vector<Pending> pending;
        pugi::xml_node top = doc.xml.document_element();
        // A scene file wraps its roots in <Scene>; a template is one root.
        if (std::string_view(top.name()) == "Scene") {
            for (auto child : top.children())
                if (child.type() == pugi::node_element) roots.push_back(Build(child, doc, pending));
        } else {
            roots.push_back(Build(top, doc, pending));
        }
        // Runs when all roots are built and before they are returned, as the queue holds plain
        // pointers into them.
        ResolveFields(pending);
        return roots;
    }

    /// The ready form of a freshly built tree, or nullptr when some part of it could not be copied from one.
    /// A template's first copy, built from its XML; when nothing in it was wrong, later copies are made from what
    /// it was before any hook. A template with a mistake is built from the XML each time, and so reports it each
    /// time.
    std::unique_ptr<Node> BuildFirst(const std::string& name) {
        const Doc* doc = Template(name);
        if (!doc) {
            Log::Error("Can not find the template {}", name);
            return nullptr;
        }
        // Any error logged during the build raises this count, wherever it comes from, and keeps
        // the template from getting a ready form.
        const int errors = CurrentLogger().ErrorCount();
        auto roots = BuildDoc(*doc);
        if (roots.empty()) return nullptr;
        // Read runs before the caller receives the tree and can change it. When it gives null, the
        // template is simply built from its XML the next time too.
        if (CurrentLogger().ErrorCount() == errors)
            if (auto form = Read(*roots.front())) ready.emplace(name, std::move(form));
        return std::move(roots.front());
    }

    std::unique_ptr<const Ready> Read(const Node& root) const {
        auto form = std::make_unique<Ready>();
        std::vector<const Node*> order;
        std::map<const Node*, int> places;
        // The lambda takes itself as an argument because it cannot name itself. Place and position
        // in order are set in the same step, so they agree.
        const auto walk = [&](const auto& self, const Node& n) -> void {
            places.emplace(&n, static_cast<int>(order.size()));
            order.push_back(&n);
            for (auto& child : n.Children())
                self(self, *child);
        };
        walk(walk, root);
        form->nodes.reserve(order.size());
        for (const Node* n : order) {
            // Filled before the loop below adds this node's parts, so parts.size() is the index of
            // its first one.
            Ready::Item item{n->Name(),
                             n->Tag(),
                             n->ActiveSelf(),
                             n->AnchoredPosition(),
                             n->AnchorMin(),
                             n->AnchorMax(),
                             n->Pivot(),
                             n->SizeDelta(),
                             n->Z(),
                             n->LocalRotation(),
                             n->LocalScale(),
                             form->parts.size(),
                             n->Components().size(),
                             n->ChildCount()};
            for (auto& c : n->Components()) {
                const ComponentRegistry::Factory* factory = registry.FactoryOf(*c);
                // One component that cannot be made again rules out the whole form, since a
                // partial copy would differ from the first.
                if (!factory) return nullptr;
                const std::size_t first = form->values.size();
                Record record(form->values, places);
                c->Fields(record);
                if (!record.ok) return nullptr;
                // The growth of the list is the component's share: from 12 values to 15 means
                // first 12, count 3.
                form->parts.push_back({factory, c->Enabled(), first, form->values.size() - first});
            }
            form->nodes.push_back(std::move(item));
        }
        return form;
    }

    /// A new tree from a ready form: every node first, then the fields, which may refer to any node of it.
    std::unique_ptr<Node> Make(const Ready& form) const {
        // Filled in the order of form.nodes, so that an index stored by Record finds the matching
        // new node.
        std::vector<Node*> nodes;
        nodes.reserve(form.nodes.size());
        std::vector<std::pair<Component*, const Ready::Part*>> made;
        made.reserve(form.parts.size());
        auto root = std::make_unique<Node>();
        std::size_t at = 0;
        // Each node is adopted before its own children are made, so that adopting stays one step per node.
        const auto fill = [&](const auto& self, Node& node) -> void {
            // The counter is shared by all levels of the recursion: each call takes one item, and
            // its children take the ones that follow.
            const Ready::Item& item = form.nodes[at++];
            nodes.push_back(&node);
            node.SetName(item.name);
            node.SetTag(item.tag);
            node.SetActive(item.active);
            node.SetAnchors(item.anchorMin, item.anchorMax);
            node.SetPivot(item.pivot);
            node.SetSizeDelta(item.sizeDelta);
            node.SetAnchoredPosition(item.anchored);
            node.SetZ(item.z);
            node.SetLocalRotation(item.rotation);
            node.SetLocalScale(item.scale);
            for (std::size_t p = item.firstPart; p < item.firstPart + item.parts; ++p) {
                const Ready::Part& part = form.parts[p];
                std::unique_ptr<Component> c = (*part.factory)();
                // Done before Attach, so the node receives the component with its enabled state
                // already right.
                c->SetEnabled(part.enabled);
                // The plain pointer is noted before the move; the component stays at the same
                // address once the node owns it.
                made.emplace_back(c.get(), &part);
                node.Attach(std::move(c));
            }
            for (int i = 0; i < item.children; ++i)
                self(self, node.Adopt(std::make_unique<Node>()));
        };
        fill(fill, *root);
        // Waits until every node exists, because a field may refer to a node made after its
        // component.
        for (auto& [component, part] : made) {
            Restore restore(form.values.data() + part->firstValue, part->values, nodes);
            component->Fields(restore);
        }
        return root;
    }

    // Copies nodes and creates fresh components, but sets no fields. It fills map and components,
    // from which Clone sets the fields once the whole tree is there.
    std::unique_ptr<Node> CloneNode(const Node& original, std::map<const Node*, Node*>& map,
                                    std::vector<std::pair<const Component*, Component*>>& components) {
        auto copy = std::make_unique<Node>(original.Name());
        map[&original] = copy.get();
        copy->SetTag(original.Tag());
        copy->SetActive(original.ActiveSelf());
        copy->SetAnchors(original.AnchorMin(), original.AnchorMax());
        copy->SetPivot(original.Pivot());
        copy->SetSizeDelta(original.SizeDelta());
        copy->SetAnchoredPosition(original.AnchoredPosition());
        copy->SetZ(original.Z());
        copy->SetLocalRotation(original.LocalRotation());
        copy->SetLocalScale(original.LocalScale());
        for (auto& c : original.Components()) {
            const std::string type = registry.NameOf(*c);
            // Made anew by its registered name, not copied, so only the enabled state and what
            // Fields() visits carry over.
            auto fresh = registry.Create(type);
            if (!fresh) {
                Log::Error("Can not copy the unregistered component {}", c->LogName());
                // Only this component is left out; the node and the rest of it are still copied.
                continue;
            }
            fresh->SetEnabled(c->Enabled());
            Component* raw = fresh.get();
            copy->Attach(std::move(fresh));
            components.emplace_back(c.get(), raw);
        }
        for (auto& child : original.Children())
            copy->Adopt(CloneNode(*child, map, components));
        return copy;
    }
};

SceneBuilder::SceneBuilder(App& app, const ComponentRegistry& registry)
    : impl_(std::make_unique<Impl>(app, registry)) {}
SceneBuilder::~SceneBuilder() = default;

std::vector<std::unique_ptr<Node>> SceneBuilder::BuildScene(const std::string& name) {
    const std::string path = "scenes/" + name;
    auto text = impl_->app.GetAssets().ReadText(path);
    // A missing scene gives an empty list, as does one that fails to parse.
    if (!text) {
        Log::Error("Can not find the scene {}", name);
        return {};
    }
    // Scenes are parsed anew at each call, unlike templates. The document may go when this
    // returns, because BuildDoc has used up every entry that points to it.
    auto doc = impl_->Parse(std::move(*text), path + ".xml");
    return impl_->BuildDoc(*doc);
}

std::unique_ptr<Node> SceneBuilder::Instantiate(const std::string& templateName) {
    // The quick way for a template whose ready form exists; otherwise the XML is built, and null
    // comes back if the template is missing or malformed.
    if (auto it = impl_->ready.find(templateName); it != impl_->ready.end()) return impl_->Make(*it->second);
    return impl_->BuildFirst(templateName);
}

// True says that a build was done, not that a ready form came of it: a template with a mistake is
// built, and reported, at each call.
bool SceneBuilder::Prepare(const std::string& templateName) {
    if (impl_->ready.contains(templateName)) return false;
    const auto* doc = impl_->Template(templateName);
    // A layout whose classes each instance names is built only as an instance.
    if (!doc || doc->xml.document_element().attribute("params")) return false;
    // The tree is dropped at once; what counts is the ready form that BuildFirst stores.
    impl_->BuildFirst(templateName);
    return true;
}

std::vector<std::string> SceneBuilder::TemplateNames() const {
    std::vector<std::string> names;
    // Lists the files that are there, whether or not they have been read or would parse.
    for (auto& [name, file] : impl_->app.GetAssets().Files("templates", ".xml"))
        names.push_back(std::move(name));
    return names;
}

std::vector<std::unique_ptr<Node>> SceneBuilder::BuildFromText(const std::string& xml, const std::string& file) {
    // The file name appears in messages only; nothing is read from it.
    auto doc = impl_->Parse(xml, file);
    return impl_->BuildDoc(*doc);
}

std::unique_ptr<Node> SceneBuilder::Clone(const Node& original) {
    std::map<const Node*, Node*> map;
    std::vector<std::pair<const Component*, Component*>> components;
    // The map must be complete before any field is assigned, since a reference may point at a node
    // copied later than the one that holds it.
    auto copy = impl_->CloneNode(original, map, components);
    for (auto& [from, to] : components) {
        Collect collect;
        // Fields() serves reading and writing alike and so needs a component that is not const;
        // Collect only reads, so the original is unchanged.
        const_cast<Component*>(from)->Fields(collect);
        Assign assign(collect.values, map);
        to->Fields(assign);
    }
    return copy;
}

bool SceneBuilder::HasTemplate(const std::string& name) const {
    return impl_->IsTemplate(name);
}

}  // namespace engine
