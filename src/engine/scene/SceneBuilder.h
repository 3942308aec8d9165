#pragma once
// Builds scenes and templates from their XML files, and deep-copies live nodes.
//
// A scene file (assets/scenes/NAME.xml) holds root elements; a template file (assets/templates/NAME.xml)
// holds one. Each element is one node:
//   <Node name="Panel" script="PausePanel" active="false" at="0,40" size="620,380" anchor="center">
//   <Image name="Bg" sprite="ui/Dialog" type="sliced"/>   a node carrying that component
//   <Dialog name="Box" size="620,380"> ... </Dialog>      an instance of a template, with overrides
// Node attributes: name, active, tag, at (anchored position), z, size, anchor (a name such as "center",
// "top", "stretch", or "minX,minY,maxX,maxY"), pivot, scale, rotation, script (extra components, comma
// separated). Every other attribute is a field of the node's components. Inside a template instance, a child
// element whose name matches a child of the template overrides it; others are added. A template's root may
// say forward="text=Label,language=Label" to pass an instance's attribute on to a child, and params="Station"
// for a layout whose classes each instance names: the template says script="$Station", and an instance
// <Kitchen Station="MyStation"/> gives it the component MyStation.
//
// A tree is built whole, fields and node references included, before any hook runs: it comes back detached,
// and its hooks run when it is adopted into an active scene.

#include "engine/scene/Node.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class App;
class ComponentRegistry;

class SceneBuilder final {
public:
    SceneBuilder(App& app, const ComponentRegistry& registry);
    ~SceneBuilder();

    /// The roots of the named scene; empty (with a logged error) when its file is missing or malformed.
    std::vector<std::unique_ptr<Node>> BuildScene(const std::string& name);
    /// A new copy of the named template, or nullptr (with a logged error). The first copy is built from the XML;
    /// later ones from what the first was before any hook, unless building it logged an error.
    std::unique_ptr<Node> Instantiate(const std::string& templateName);
    /// Builds nodes from XML text (for tests and tools); `file` names it in error messages.
    std::vector<std::unique_ptr<Node>> BuildFromText(const std::string& xml, const std::string& file);
    /// A deep copy of a live node: names, transforms, activity and every component's fields; run-time state
    /// starts fresh. Node references inside the copied tree point into the copy.
    std::unique_ptr<Node> Clone(const Node& original);
    bool HasTemplate(const std::string& name) const;
    /// Builds the named template's first copy now unless one was made, keeping the form later copies are made
    /// from, and lets the copy go: in a quiet frame, so that a panel's first opening finds its template ready.
    /// Answers whether it built anything (not when it was ready, its file unreadable or malformed, or it is a
    /// layout with params, built only as an instance). A template with a mistake reports it here.
    bool Prepare(const std::string& templateName);
    /// The names of every template in the assets ("StoreRow", "Effect/effect_jinbi_fei").
    std::vector<std::string> TemplateNames() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
