#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGridGroup.h"
#include "engine/ui/LayoutLinearGroup.h"
#include "engine/ui/Text.h"

using namespace engine;
using engine::test::InParent;
using engine::test::UiFixture;

namespace {

class LayoutTest : public UiFixture {
protected:
    /// A group node of `size` with `count` children of `childSize`, named "0", "1", ...
    template <class G>
    G& Group(vec2 size, int count, vec2 childSize) {
        Node& n = AddNode("Group", size);
        for (int i = 0; i < count; ++i)
            AddNode(std::to_string(i).c_str(), childSize, &n);
        return n.Add<G>();
    }
    static const Node& ChildOf(const Component& c, int i) { return c.GetNode().Child(i); }
};

/// Rectangles as the tests write them: x and y of the top-left corner measured from the group's top-left,
/// y down, and the size.
struct Box {
    float x, y, w, h;
};

void ExpectBox(const Node& group, int i, Box want) {
    const Rect r = InParent(group.Child(i));
    const Rect g = group.LocalRect();
    const Box got{r.x - g.x, (g.y + g.h) - (r.y + r.h), r.w, r.h};
    EXPECT_NEAR(got.x, want.x, 0.01f) << "child " << i;
    EXPECT_NEAR(got.y, want.y, 0.01f) << "child " << i;
    EXPECT_NEAR(got.w, want.w, 0.01f) << "child " << i;
    EXPECT_NEAR(got.h, want.h, 0.01f) << "child " << i;
}

}  // namespace

TEST_F(LayoutTest, VerticalStacksWithPaddingAndSpacing) {
    auto& g = Group<VerticalLayoutGroup>({300, 400}, 3, {100, 50});
    g.SetPadding({10, 20, 30, 40});
    g.SetSpacing(5);
    g.GetNode().Child(1).SetSize({200, 60});
    Node& stretched = g.GetNode().Child(2);  // placed, not sized: it keeps the width its anchors gave it
    stretched.SetAnchors({0, 0.5f}, {1, 0.5f});
    stretched.SetSizeDelta({-150, 50});
    LayoutSystem::RebuildNow(g.GetNode());
    ExpectBox(g.GetNode(), 0, {10, 30, 100, 50});
    ExpectBox(g.GetNode(), 1, {10, 85, 200, 60});
    ExpectBox(g.GetNode(), 2, {10, 150, 150, 50});
    EXPECT_EQ(g.PreferredSize(1), 30 + 50 + 5 + 60 + 5 + 50 + 40);
    EXPECT_EQ(g.PreferredSize(0), 10 + 200 + 20);
}

TEST_F(LayoutTest, ChildAlignmentPlacesWhatDoesNotFill) {
    struct Case {
        Align align;
        Box first;
    };
    // Two 100x50 children with 10 between them in a 300x400 group: the stack is 100x110.
    const Case cases[] = {
        {Align::UpperLeft, {0, 0, 100, 50}},
        {Align::MiddleCenter, {100, 145, 100, 50}},
        {Align::LowerRight, {200, 290, 100, 50}},
    };
    for (const Case& c : cases) {
        auto& g = Group<VerticalLayoutGroup>({300, 400}, 2, {100, 50});
        g.SetSpacing(10);
        g.SetChildAlignment(c.align);
        LayoutSystem::RebuildNow(g.GetNode());
        ExpectBox(g.GetNode(), 0, c.first);
        ExpectBox(g.GetNode(), 1, {c.first.x, c.first.y + 60, 100, 50});
    }
}

TEST_F(LayoutTest, HorizontalControlsSizesAndSharesSpareRoom) {
    auto& g = Group<HorizontalLayoutGroup>({500, 80}, 3, {10, 10});
    g.SetControlChildSize(true, true);
    g.SetSpacing(10);
    g.GetNode().Child(0).Add<LayoutElement>().SetPreferredSize(100, -1);
    auto& grow = g.GetNode().Child(1).Add<LayoutElement>();
    grow.SetPreferredSize(50, -1);
    grow.SetFlexibleSize(1, 1);
    g.GetNode().Child(2).Add<LayoutElement>().SetPreferredSize(150, 40);
    LayoutSystem::RebuildNow(g.GetNode());
    // 500 - 20 spacing - 300 preferred leaves 180, all to the one flexible child; heights fill or keep.
    ExpectBox(g.GetNode(), 0, {0, 0, 100, 0});
    ExpectBox(g.GetNode(), 1, {110, 0, 230, 80});
    ExpectBox(g.GetNode(), 2, {350, 0, 150, 40});

    // Short of room, children shrink from preferred toward minimum alike.
    g.GetNode().Child(0).Get<LayoutElement>()->SetMinSize(50, -1);
    g.GetNode().Child(2).Get<LayoutElement>()->SetMinSize(100, -1);
    grow.SetMinSize(0, -1);
    g.GetNode().SetWidth(170);  // minimum 150 + 20, so every child sits at its minimum
    LayoutSystem::RebuildNow(g.GetNode());
    EXPECT_NEAR(g.GetNode().Child(0).Size().x, 50, 0.01f);
    EXPECT_NEAR(g.GetNode().Child(1).Size().x, 0, 0.01f);
    EXPECT_NEAR(g.GetNode().Child(2).Size().x, 100, 0.01f);
}

TEST_F(LayoutTest, IgnoredAndInactiveChildrenTakeNoPlace) {
    auto& g = Group<VerticalLayoutGroup>({300, 400}, 4, {100, 50});
    g.GetNode().Child(1).SetActive(false);
    g.GetNode().Child(2).Add<LayoutElement>().SetIgnoreLayout(true);
    g.GetNode().Child(2).SetLocalPosition(vec2(7, 7));
    LayoutSystem::RebuildNow(g.GetNode());
    ExpectBox(g.GetNode(), 0, {0, 0, 100, 50});
    ExpectBox(g.GetNode(), 3, {0, 50, 100, 50});
    EXPECT_EQ(vec2(g.GetNode().Child(2).LocalPosition()), vec2(7, 7));
}

TEST_F(LayoutTest, GridFillsAFixedNumberOfColumnsFromItsStartCorner) {
    struct Case {
        GridLayoutGroup::Corner corner;
        GridLayoutGroup::Axis axis;
        Box fourth;  // where child 3 of 5 goes, in 3 columns of 100x80 cells with 10x20 spacing
    };
    const Case cases[] = {
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Horizontal, {0, 100, 100, 80}},
        {GridLayoutGroup::Corner::UpperRight, GridLayoutGroup::Axis::Horizontal, {220, 100, 100, 80}},
        {GridLayoutGroup::Corner::LowerLeft, GridLayoutGroup::Axis::Horizontal, {0, 0, 100, 80}},
        {GridLayoutGroup::Corner::UpperLeft, GridLayoutGroup::Axis::Vertical, {110, 100, 100, 80}},
    };
    for (const Case& c : cases) {
        auto& g = Group<GridLayoutGroup>({320, 180}, 5, {10, 10});
        g.SetCellSize({100, 80});
        g.SetSpacing({10, 20});
        g.SetConstraint(GridLayoutGroup::Constraint::FixedColumnCount, 3);
        g.SetStartCorner(c.corner);
        g.SetStartAxis(c.axis);
        LayoutSystem::RebuildNow(g.GetNode());
        ExpectBox(g.GetNode(), 3, c.fourth);
        EXPECT_EQ(g.PreferredSize(0), 320);
        EXPECT_EQ(g.PreferredSize(1), 180);
    }
}

TEST_F(LayoutTest, FlexibleGridTakesAsManyColumnsAsFit) {
    auto& g = Group<GridLayoutGroup>({350, 500}, 7, {10, 10});
    g.SetCellSize({100, 100});
    g.SetSpacing({20, 10});
    g.SetPadding({5, 5, 5, 5});
    g.SetChildAlignment(Align::UpperCenter);
    LayoutSystem::RebuildNow(g.GetNode());
    // The 340 inside the padding holds exactly three cells of 100 with 20 between: three rows of three.
    ExpectBox(g.GetNode(), 0, {5, 5, 100, 100});
    ExpectBox(g.GetNode(), 2, {245, 5, 100, 100});
    ExpectBox(g.GetNode(), 6, {5, 225, 100, 100});
    EXPECT_EQ(g.PreferredSize(1), 5 + 3 * 110 - 10 + 5);
}

TEST_F(LayoutTest, FitterSizesAGroupToItsChildrenAndATextToItsWords) {
    auto& g = Group<VerticalLayoutGroup>({300, 10}, 3, {100, 40});
    g.SetSpacing(10);
    g.SetPadding({0, 0, 5, 5});
    g.GetNode().Add<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                                ContentSizeFitter::Fit::PreferredSize);
    Node& label = AddNode("Label", {10, 10});
    Text& text = label.Add<Text>();
    text.SetText("Order 2 of 3");
    label.Add<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::PreferredSize, ContentSizeFitter::Fit::PreferredSize);
    Frame();
    EXPECT_EQ(g.GetNode().Size(), vec2(300, 5 + 3 * 40 + 2 * 10 + 5));
    EXPECT_EQ(label.Size().x, text.PreferredWidth());
    EXPECT_GT(label.Size().y, 30);

    // A longer text resizes its node in the next layout pass.
    const float before = label.Size().x;
    text.SetText("Order 2 of 3, then dessert");
    Frame();
    EXPECT_GT(label.Size().x, before);
}

TEST_F(LayoutTest, WrappingTextsGrowTheirRowsToTheWidthTheyGet) {
    Node& list = AddNode("List", {240, 10});
    auto& g = list.Add<VerticalLayoutGroup>();
    g.SetControlChildSize(true, true);
    g.SetSpacing(8);
    list.Add<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained, ContentSizeFitter::Fit::PreferredSize);
    Text& shortText = AddNode("Short", {0, 0}, &list).Add<Text>();
    shortText.SetText("Soup");
    Text& longText = AddNode("Long", {0, 0}, &list).Add<Text>();
    longText.SetText("Tap the pot when the broth boils, then pour it into the bowl");
    Frame();
    // Widths come first (the list's), then each text's height at that width.
    EXPECT_EQ(longText.GetNode().Size().x, 240);
    EXPECT_GT(longText.GetNode().Size().y, 2.5f * shortText.GetNode().Size().y);
    EXPECT_EQ(list.Size().y, shortText.GetNode().Size().y + 8 + longText.GetNode().Size().y);
}

TEST_F(LayoutTest, PassRebuildsWhatChangedOnceItIsActive) {
    auto& g = Group<VerticalLayoutGroup>({300, 400}, 1, {100, 50});
    Frame();
    EXPECT_EQ(app_->Layouts().PendingCount(), 0);
    AddNode("late", {100, 30}, &g.GetNode());  // nobody says so: the group notices
    Frame();                                   // noticed in the frame hooks, laid out in the layout phase
    ExpectBox(g.GetNode(), 1, {0, 50, 100, 30});

    g.GetNode().SetActive(false);
    g.GetNode().Child(0).SetSize({100, 70});
    LayoutSystem::Mark(g.GetNode());
    Frame();
    ExpectBox(g.GetNode(), 1, {0, 50, 100, 30});  // not laid out while inactive
    g.GetNode().SetActive(true);
    Frame();
    ExpectBox(g.GetNode(), 1, {0, 70, 100, 30});
    EXPECT_EQ(app_->Layouts().PendingCount(), 0);
}

TEST_F(LayoutTest, NestedGroupsFitChildrenBeforeParents) {
    // A column of rows; each row is as tall as its tallest cell, and the column stacks the rows.
    Node& column = AddNode("Column", {400, 10});
    auto& outer = column.Add<VerticalLayoutGroup>();
    outer.SetControlChildSize(true, true);
    outer.SetChildForceExpand(true, false);  // rows span the column
    outer.SetSpacing(10);
    column.Add<ContentSizeFitter>().SetFit(ContentSizeFitter::Fit::Unconstrained,
                                           ContentSizeFitter::Fit::PreferredSize);
    for (float tallest : {60.0f, 90.0f}) {
        Node& row = AddNode("Row", {0, 0}, &column);
        row.Add<HorizontalLayoutGroup>().SetSpacing(5);
        AddNode("Cell", {50, 30}, &row);
        AddNode("Cell", {50, tallest}, &row);
    }
    LayoutSystem::RebuildNow(column.Child(1).Child(0));  // from deep inside: the whole column
    EXPECT_EQ(column.Child(0).Size(), vec2(400, 60));
    EXPECT_EQ(column.Child(1).Size(), vec2(400, 90));
    EXPECT_EQ(column.Size().y, 60 + 10 + 90);
}
