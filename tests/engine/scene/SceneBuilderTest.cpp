// Scenes and templates from XML, and deep copies of live nodes.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/engine/core/Fixture.h"

#include <algorithm>
#include <string>
#include <vector>

using namespace engine;

namespace {

struct Probe final : Component {
    std::string caption;
    int count = 0;
    Ref<Node> target;
    bool createdWithFields = false;
    void Fields(FieldVisitor& f) override {
        f("caption", caption);
        f("count", count);
        f("target", target);
    }
    void OnCreate() override { createdWithFields = !caption.empty() || count != 0 || target; }
};

struct Label final : Component {
    std::string word;
    void Fields(FieldVisitor& f) override { f("word", word); }
};

class Builder : public enginetest::AppTest {
protected:
    Builder() {
        app_.Components().Register<Probe>("Probe");
        app_.Components().Register<Label>("Label");
    }
    std::unique_ptr<Node> One(const std::string& xml) {
        auto roots = app_.Builder().BuildFromText(xml, "test.xml");
        return roots.empty() ? nullptr : std::move(roots.front());
    }
};

TEST_F(Builder, NodesComponentsAndFieldsBeforeAnyHook) {
    auto root = One(R"(<Node name="Panel" at="10,20" size="300,200" anchor="top" scale="2" active="false">
                         <Probe name="A" caption="hello" count="3" target="../B"/>
                         <Node name="B" script="Probe" count="7"/>
                         <Node name="C" script="Probe,Label" count="2" word="soup"/>
                       </Node>)");
    ASSERT_TRUE(root);
    EXPECT_EQ(root->AnchoredPosition(), vec2(10, 20));
    EXPECT_EQ(root->SizeDelta(), vec2(300, 200));
    EXPECT_EQ(root->AnchorMin(), vec2(0.5f, 1));
    EXPECT_FALSE(root->ActiveSelf());
    auto* a = root->Find("A")->Get<Probe>();
    ASSERT_TRUE(a);
    EXPECT_EQ(a->caption, "hello");
    EXPECT_EQ(a->count, 3);
    EXPECT_EQ(a->target.Get(), root->Find("B"));
    EXPECT_EQ(root->Find("B")->Get<Probe>()->count, 7);
    // Each of a node's components takes the fields it has; neither is an error for the other.
    EXPECT_EQ(root->Find("C")->Get<Probe>()->count, 2);
    EXPECT_EQ(root->Find("C")->Get<Label>()->word, "soup");
    EXPECT_FALSE(a->IsCreated()) << "a detached tree runs no hooks";
    Node& adopted = app_.Scenes().Current().AdoptRoot(std::move(root));
    adopted.SetActive(true);
    EXPECT_TRUE(a->createdWithFields) << "fields are set before OnCreate";
    EXPECT_TRUE(errors.empty());
}

TEST_F(Builder, MistakesNameTheFileAndLine) {
    struct Case {
        const char* xml;
        const char* expected;
    };
    const Case cases[] = {
        {"<Node name=\"X\">\n<Unknown/>\n</Node>", "test.xml:2: unknown element <Unknown>"},
        {"<Node>\n\n<Probe count=\"many\"/></Node>", "test.xml:3: bad count=\"many\""},
        {"<Node>\n<Probe colour=\"red\"/></Node>", "test.xml:2: no component takes colour"},
        {"<Node at=\"1;2\"/>", "test.xml:1: bad at=\"1;2\""},
        {"<Node>\n<Node></Node", "test.xml:2:"},
    };
    for (const Case& c : cases) {
        errors.clear();
        One(c.xml);
        ASSERT_FALSE(errors.empty()) << c.xml;
        EXPECT_NE(errors.front().find(c.expected), std::string::npos) << errors.front();
    }
}

/// A headless app on the fixture assets (their templates).
AppConfig FixtureConfig() {
    AppConfig config;
    config.headless = true;
    config.assetsDir = std::filesystem::path(LADLE_TEST_FIXTURES) / "assets";
    return config;
}

TEST(TemplatesAndCopies, InstancesOverrideAndForwardAndCopiesKeepInnerReferences) {
    App app(FixtureConfig());
    app.Log().SetEcho(false);
    app.Components().Register<Probe>("Probe");
    auto roots = app.Builder().BuildFromText(R"(<Scene>
        <Card name="First" caption="one"><Node name="Icon" at="50,0"/><Node name="Extra"/></Card>
        <Card name="Second"/>
      </Scene>)",
                                             "scene.xml");
    ASSERT_EQ(roots.size(), 2u);
    Node& first = *roots[0];
    EXPECT_EQ(first.Name(), "First");
    EXPECT_EQ(first.SizeDelta(), vec2(200, 100)) << "the template's own attributes";
    EXPECT_EQ(first.Find("Label")->Get<Probe>()->caption, "one") << "forwarded to the child";
    EXPECT_EQ(roots[1]->Find("Label")->Get<Probe>()->caption, "card");
    EXPECT_EQ(first.Find("Icon")->AnchoredPosition(), vec2(50, 0)) << "a named child overrides";
    EXPECT_EQ(first.ChildCount(), 3) << "an unknown name is added";

    auto* label = first.Find("Label")->Get<Probe>();
    label->target = first.Find("Icon");
    label->count = 5;
    auto copy = app.Builder().Clone(first);
    auto* copied = copy->Find("Label")->Get<Probe>();
    EXPECT_EQ(copy->Name(), "First") << "a copy keeps its template's name";
    EXPECT_EQ(copied->count, 5);
    EXPECT_EQ(copied->target.Get(), copy->Find("Icon")) << "references inside the copy point into it";
    EXPECT_EQ(app.Log().ErrorCount(), 0);
}

/// A tree as text: each node's name, tag, activity and place, and each component's class and fields (node
/// references as paths), so that two trees can be compared whole.
std::string Describe(App& app, const Node& node, int depth = 0) {
    std::string out = fmt::format(
        "{:{}}{} tag={} active={} at={},{} z={} size={},{} anchor={},{},{},{} pivot={},{} "
        "rotation={} scale={},{}\n",
        "", depth * 2, node.Name(), node.Tag(), node.ActiveSelf(), node.AnchoredPosition().x, node.AnchoredPosition().y,
        node.Z(), node.SizeDelta().x, node.SizeDelta().y, node.AnchorMin().x, node.AnchorMin().y, node.AnchorMax().x,
        node.AnchorMax().y, node.Pivot().x, node.Pivot().y, node.LocalRotation(), node.LocalScale().x,
        node.LocalScale().y);
    for (auto& c : node.Components()) {
        out += fmt::format("{:{}}  [{} enabled={}]", "", depth * 2, app.Components().NameOf(*c), c->Enabled());
        for (const auto& [field, text] : WriteFields(*c))
            out += fmt::format(" {}={}", field, text);
        out += "\n";
    }
    for (auto& child : node.Children())
        out += Describe(app, *child, depth + 1);
    return out;
}

// A template's first copy comes from its XML and later ones from what that copy was before any hook: they must
// be the same tree, and each a tree of its own.
TEST(TemplatesAndCopies, EveryCopyOfATemplateIsTheSameAndStandsAlone) {
    App app(FixtureConfig());
    app.Log().SetEcho(false);
    app.Components().Register<Probe>("Probe");
    app.Components().Register<Label>("Label");
    auto first = app.Builder().Instantiate("Shelf");
    ASSERT_TRUE(first);
    const std::string pristine = Describe(app, *first);
    EXPECT_NE(pristine.find("caption=front"), std::string::npos) << "forwarded through the inner instance";
    EXPECT_NE(pristine.find("target=../Front/Icon"), std::string::npos) << pristine;

    auto second = app.Builder().Instantiate("Shelf");
    ASSERT_TRUE(second);
    EXPECT_EQ(Describe(app, *second), pristine);
    EXPECT_EQ(second->Find("Pointer")->Get<Probe>()->target.Get(), second->Find("Front/Icon"))
        << "a reference points into its own copy";
    EXPECT_FALSE(second->Find("Front/Icon")->ActiveSelf()) << "the override of the inner instance's child";
    EXPECT_FALSE(second->Find("Pointer")->Get<Probe>()->IsCreated()) << "no hook before adoption";

    // Changes to one copy, and the hooks of its adoption, reach no other copy made before or after it.
    Probe* pointer = second->Find("Pointer")->Get<Probe>();
    pointer->count = 9;
    pointer->target = second->Find("Plain");
    second->Find("Plain")->Get<Label>()->word = "pot";
    second->Find("Front")->SetAnchoredPosition({5, 5});
    second->Find("Front/Icon")->SetActive(true);
    second->AddChild("Extra");
    Node& adopted = app.Scenes().Current().AdoptRoot(std::move(second));
    EXPECT_TRUE(adopted.Find("Pointer")->Get<Probe>()->createdWithFields) << "fields are set before OnCreate";
    EXPECT_EQ(Describe(app, *first), pristine);
    auto third = app.Builder().Instantiate("Shelf");
    ASSERT_TRUE(third);
    EXPECT_EQ(Describe(app, *third), pristine);
    auto card = app.Builder().Instantiate("Card");
    ASSERT_TRUE(card);
    EXPECT_EQ(card->Find("Icon")->AnchoredPosition(), vec2(-50, 0)) << "an inner instance's override stays its own";
    EXPECT_TRUE(card->Find("Icon")->ActiveSelf());
    EXPECT_EQ(app.Log().ErrorCount(), 0);

    // A template with a mistake is read from its XML each time, and reports the mistake each time.
    for (int i = 1; i <= 2; ++i) {
        auto crooked = app.Builder().Instantiate("Crooked");
        ASSERT_TRUE(crooked);
        EXPECT_EQ(app.Log().ErrorCount(), i);
    }
}

// A template prepared ahead (in a quiet frame) gives the same copies as one built at its first use; a layout with
// params waits for its instances, and a template with a mistake still reports it at each use.
TEST(TemplatesAndCopies, ATemplatePreparedAheadGivesTheSameCopies) {
    std::string built;
    {
        App app(FixtureConfig());
        app.Log().SetEcho(false);
        app.Components().Register<Probe>("Probe");
        app.Components().Register<Label>("Label");
        built = Describe(app, *app.Builder().Instantiate("Shelf"));
    }
    AppConfig config = FixtureConfig();
    config.prepareTemplatesAhead = true;
    App app(config);
    app.Log().SetEcho(false);
    app.Components().Register<Probe>("Probe");
    app.Components().Register<Label>("Label");
    auto names = app.Builder().TemplateNames();
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Card", "Crooked", "Shelf", "Stall"}));
    EXPECT_FALSE(app.Builder().Prepare("Stall")) << "a layout with params";
    EXPECT_EQ(app.Log().ErrorCount(), 0);

    // The app prepares one a quiet frame from its second on: the three that are not a layout with params.
    for (int frame = 0; frame < 6; ++frame)
        app.Frame(1.0f / 60);
    EXPECT_EQ(app.Log().ErrorCount(), 1) << "the crooked one, prepared";
    EXPECT_FALSE(app.Builder().Prepare("Shelf")) << "ready";
    EXPECT_FALSE(app.Builder().Prepare("Card"));
    auto shelf = app.Builder().Instantiate("Shelf");
    ASSERT_TRUE(shelf);
    EXPECT_EQ(Describe(app, *shelf), built);
    EXPECT_FALSE(shelf->Find("Pointer")->Get<Probe>()->IsCreated()) << "no hook before adoption";
    ASSERT_TRUE(app.Builder().Instantiate("Crooked"));
    EXPECT_EQ(app.Log().ErrorCount(), 2) << "built from its XML again, and reported again";
}

// One layout, two sets of classes: each instance names the component its template's parameter stands for.
TEST(TemplatesAndCopies, InstancesNameTheComponentsOfTheirTemplatesParameters) {
    struct Other final : Component {
        int count = 0;
        void Fields(FieldVisitor& f) override { f("count", count); }
    };
    App app(FixtureConfig());
    app.Log().SetEcho(false);
    app.Components().Register<Probe>("Probe");
    app.Components().Register<Other>("Other");
    auto roots = app.Builder().BuildFromText(R"(<Scene>
        <Stall name="A" Station="Probe"/>
        <Stall name="B" Station="Other"/>
      </Scene>)",
                                             "scene.xml");
    ASSERT_EQ(roots.size(), 2u);
    ASSERT_TRUE(roots[0]->Find("Counter")->Get<Probe>());
    EXPECT_EQ(roots[0]->Find("Counter")->Get<Probe>()->count, 2) << "the template's fields reach the class";
    EXPECT_FALSE(roots[0]->Find("Counter")->Get<Other>());
    ASSERT_TRUE(roots[1]->Find("Counter")->Get<Other>());
    EXPECT_EQ(roots[1]->Find("Counter")->Get<Other>()->count, 2);
    EXPECT_EQ(app.Log().ErrorCount(), 0) << "a parameter is no field of the instance";

    app.Builder().BuildFromText("<Scene>\n<Stall name=\"C\"/>\n</Scene>", "scene.xml");
    EXPECT_EQ(app.Log().ErrorCount(), 3)
        << "an instance without the class: its line, the component left out and the fields it would have taken";
}

}  // namespace
