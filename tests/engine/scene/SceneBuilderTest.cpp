// Scenes and templates from XML, and deep copies of live nodes.
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "tests/engine/core/Fixture.h"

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
