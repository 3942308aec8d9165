/*
 * Converts the fields of a component to and from text. ReadFields and WriteFields each hand a
 * visitor to the component's Fields(), which calls back once per field: the Reader looks up the
 * field's text and parses it, and the Writer formats the value into a map. The formats on both
 * sides must match, since a copy made through text depends on reading back what was written.
 */
#include "engine/scene/Fields.h"

#include "engine/scene/Component.h"

#include <charconv>
#include <cstdlib>
#include <vector>

namespace engine {

namespace {

// Reads exactly `count` numbers separated by commas. For two numbers, "1, 2" gives 1 and 2, while
// "1,2,3" leaves ",3" over and fails. `out` may be partly filled on failure.
bool ParseFloats(std::string_view text, float* out, int count) {
    for (int i = 0; i < count; ++i) {
        while (!text.empty() && (text.front() == ' ' || text.front() == ','))
            text.remove_prefix(1);
        if (text.empty()) return false;
        const std::string part(text.substr(0, text.find(',')));
        char* end = nullptr;
        out[i] = std::strtof(part.c_str(), &end);
        // strtof that consumed nothing found no number.
        if (end == part.c_str()) return false;
        text.remove_prefix(std::min(text.size(), part.size()));
    }
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    // Text left over means too many values, which lets callers tell three numbers from four.
    return text.empty();
}

/// The shortest text that reads back as the same float.
std::string FormatFloat(float v) {
    char buf[32];
    // to_chars writes no terminating zero, so the string is built from the range it returns.
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

/// Resolves "Child/Leaf", "../Sibling", "." relative to a node.
Node* Resolve(Node& self, std::string_view path) {
    Node* node = &self;
    while (!path.empty()) {
        // Only a leading "../" goes round the loop; the other forms return at once. "../B" climbs
        // to the parent and then finds B there.
        if (path.starts_with("../")) {
            node = node->Parent();
            path.remove_prefix(3);
        } else if (path == "..") {
            return node->Parent();
        } else if (path == ".") {
            return node;
        } else {
            return node->Find(path);
        }
        // Climbing past the root gives null.
        if (!node) return nullptr;
    }
    return node;
}

std::string RelativePath(const Node& from, const Node& to) {
    if (&from == &to) return ".";
    // Below `from`, the path is gathered from the leaf upwards and then joined in reverse.
    if (to.IsChildOf(from)) {
        std::vector<const Node*> chain;
        for (const Node* n = &to; n != &from; n = n->Parent())
            chain.push_back(n);
        std::string path;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            if (!path.empty()) path += '/';
            path += (*it)->Name();
        }
        return path;
    }
    // Otherwise one step up and another try. From Panel/A to Panel/B this gives "../B", and from
    // Panel/A to Panel itself "../.", which Resolve reads back as the parent.
    if (from.Parent()) return "../" + RelativePath(*from.Parent(), to);
    return "";
}

class Reader final : public FieldVisitor {
public:
    Reader(Component& c, const FieldTexts& texts, const std::function<void(std::string_view, std::string_view)>& err)
        : component_(c), texts_(texts), error_(err) {}

    void Visit(std::string_view name, bool& v) override {
        // No text for a field leaves its value as it was, in every Visit of this class.
        if (auto* t = Text(name)) {
            if (*t == "true" || *t == "1") {
                v = true;
            } else if (*t == "false" || *t == "0") {
                v = false;
            } else {
                Bad(name, *t);
            }
        }
    }
    void Visit(std::string_view name, int& v) override {
        if (auto* t = Text(name)) {
            auto [p, ec] = std::from_chars(t->data(), t->data() + t->size(), v);
            if (ec != std::errc() || p != t->data() + t->size()) Bad(name, *t);
        }
    }
    void Visit(std::string_view name, float& v) override {
        if (auto* t = Text(name))
            if (!ParseFloats(*t, &v, 1)) Bad(name, *t);
    }
    void Visit(std::string_view name, std::string& v) override {
        if (auto* t = Text(name)) v = *t;
    }
    void Visit(std::string_view name, vec2& v) override {
        if (auto* t = Text(name)) {
            float f[2];
            if (ParseFloats(*t, f, 2)) {
                v = {f[0], f[1]};
            } else {
                Bad(name, *t);
            }
        }
    }
    void Visit(std::string_view name, vec3& v) override {
        if (auto* t = Text(name)) {
            float f[3];
            if (ParseFloats(*t, f, 3)) {
                v = {f[0], f[1], f[2]};
            } else if (ParseFloats(*t, f, 2)) {
                v = {f[0], f[1], 0};
            } else {
                Bad(name, *t);
            }
        }
    }
    void Visit(std::string_view name, Color& v) override {
        if (auto* t = Text(name)) {
            float f[4];
            // Only # with six or eight characters after it is taken as hex. "#fff" falls through
            // to the number parser, which rejects it.
            if (!t->empty() && (*t)[0] == '#' && (t->size() == 7 || t->size() == 9)) {
                v = Color::Hex(t->c_str());
            } else if (ParseFloats(*t, f, 4)) {
                v = {f[0], f[1], f[2], f[3]};
            } else if (ParseFloats(*t, f, 3)) {
                v = {f[0], f[1], f[2], 1};
            } else {
                Bad(name, *t);
            }
        }
    }
    void Visit(std::string_view name, Ref<Node>& v) override {
        if (auto* t = Text(name)) {
            // An empty text is a valid way to say no node, so it is not reported, unlike a path
            // that leads nowhere.
            if (t->empty()) {
                v = nullptr;
                return;
            }
            Node* n = component_.HasNode() ? Resolve(component_.GetNode(), *t) : nullptr;
            if (!n) Bad(name, *t);
            v = n;
        }
    }

private:
    const std::string* Text(std::string_view name) const {
        auto it = texts_.find(name);
        if (it == texts_.end()) return nullptr;
        // Noted before the value is parsed, so a malformed text still counts as taken. The view
        // points at the map's key and is valid as long as that map is.
        if (taken_) taken_->push_back(it->first);
        return &it->second;
    }
    void Bad(std::string_view name, std::string_view text) {
        if (error_) error_(name, text);
    }
    Component& component_;
    const FieldTexts& texts_;
    const std::function<void(std::string_view, std::string_view)>& error_;

public:
    std::vector<std::string_view>* taken_ = nullptr;
};

class Writer final : public FieldVisitor {
public:
    explicit Writer(Component& c) : component_(c) {}
    FieldTexts out;

    void Visit(std::string_view name, bool& v) override { Put(name, v ? "true" : "false"); }
    void Visit(std::string_view name, int& v) override { Put(name, std::to_string(v)); }
    void Visit(std::string_view name, float& v) override { Put(name, FormatFloat(v)); }
    void Visit(std::string_view name, std::string& v) override { Put(name, v); }
    void Visit(std::string_view name, vec2& v) override { Put(name, FormatFloat(v.x) + "," + FormatFloat(v.y)); }
    void Visit(std::string_view name, vec3& v) override {
        Put(name, FormatFloat(v.x) + "," + FormatFloat(v.y) + "," + FormatFloat(v.z));
    }
    void Visit(std::string_view name, Color& v) override {
        Put(name, FormatFloat(v.r) + "," + FormatFloat(v.g) + "," + FormatFloat(v.b) + "," + FormatFloat(v.a));
    }
    void Visit(std::string_view name, Ref<Node>& v) override {
        // An unset reference is written as empty text, which the Reader turns back into null.
        Put(name, v && component_.HasNode() ? RelativePath(component_.GetNode(), *v) : "");
    }

private:
    // A field name visited twice keeps the later value.
    void Put(std::string_view name, std::string value) { out.insert_or_assign(std::string(name), std::move(value)); }
    Component& component_;
};

}  // namespace

void ReadFields(Component& component, const FieldTexts& texts,
                const std::function<void(std::string_view, std::string_view)>& onError,
                std::vector<std::string_view>* taken) {
    Reader reader(component, texts, onError);
    reader.taken_ = taken;
    // Texts that no field asks for pass without an error; a caller can find them by comparing
    // `taken` with the keys.
    component.Fields(reader);
}

FieldTexts WriteFields(Component& component) {
    Writer writer(component);
    component.Fields(writer);
    // A member is not moved out on return by itself, so without the move the whole map would be
    // copied.
    return std::move(writer.out);
}

}  // namespace engine
