/*
 * Drives an input field by calling its handlers directly, then checks its text, events,
 * placeholder and caret. A click or Focus makes a field the focused one, OnText and OnKey then
 * edit it, and Enter, EndEdit, a press elsewhere or deactivation ends the edit. Focus is shared by
 * all fields through a static accessor, so a test must focus a field before typing and the fixture
 * must clear the focus afterwards.
 */
#include "UiFixture.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

#include <variant>

using namespace engine;
using engine::test::UiFixture;

namespace {

class InputFieldTest : public UiFixture {
protected:
    // The placeholder and text children are in place before the InputField is added to their
    // parent. What the field holds appears in the child named "Text".
    InputFieldTest() {
        Node& node = AddNode("Field", {420, 72});
        AddNode("Placeholder", {380, 60}, &node).Add<Text>().SetText("Enter code");
        shown_ = &AddNode("Text", {380, 60}, &node).Add<Text>();
        field_ = &node.Add<InputField>();
    }
    // Focus is static and would carry over into the next test. It may be on a field other than
    // field_, so whichever has it is ended. This runs before the base destructor, while the nodes
    // still exist.
    ~InputFieldTest() override {
        if (InputField* f = InputField::Focused()) f->EndEdit();
    }
    // Hands the event straight to the field, so no hit testing or pointer position is involved.
    void Click(InputField& f) {
        PointerEvent e;
        f.OnPointerClick(e);
    }
    bool PlaceholderShown() const { return field_->GetNode().Find("Placeholder")->ActiveSelf(); }

    InputField* field_ = nullptr;
    Text* shown_ = nullptr;
};

using Backspace = std::monostate;
using Step = std::variant<const char*, Backspace>;

}  // namespace

TEST_F(InputFieldTest, TypingBackspaceAndTheLimit) {
    struct Case {
        // Counted in characters, with 0 for no limit. At 4, five Chinese characters are cut to
        // four, though those take 12 bytes in UTF-8.
        int limit;
        // Run in order within one edit. With limit 4, "abcd" less one character leaves room for
        // one more, so "xyz" adds just its x: "abcx".
        std::vector<Step> steps;
        const char* text;
    };
    const Case cases[] = {
        {0, {"ab", "c"}, "abc"},
        {0, {"abc", Backspace{}, Backspace{}}, "a"},
        {0, {Backspace{}, "x", Backspace{}, Backspace{}}, ""},
        {0, {"汤勺", Backspace{}}, "汤"},  // a character, not a byte
        {4, {"ab", "cdef"}, "abcd"},
        {4, {"汤勺小巷好", "x"}, "汤勺小巷"},
        {4, {"abcd", Backspace{}, "xyz"}, "abcx"},
        {0, {"line\none\ttab\x7f"}, "lineonetab"},  // one line, no control codes
        {0, {"ok\xff\xc3"}, "ok"},                  // broken bytes are dropped
        {0, {"<b>&amp;</b>"}, "<b>&amp;</b>"},
    };
    for (const Case& c : cases) {
        // One field serves all cases, so the text of the case before must be cleared first.
        field_->SetText("");
        field_->SetCharacterLimit(c.limit);
        // Typing into an unfocused field is ignored.
        field_->Focus();
        for (const Step& s : c.steps) {
            if (const auto* typed = std::get_if<const char*>(&s)) {
                field_->OnText(*typed);
            } else {
                field_->OnKey(InputField::Key::Backspace);
            }
        }
        EXPECT_EQ(field_->GetText(), c.text);
        // The stored text and the text on screen must agree after the steps.
        EXPECT_EQ(shown_->GetText(), c.text);
        field_->EndEdit();
    }
    EXPECT_FALSE(shown_->Rich());  // what the player types shows as typed
}

TEST_F(InputFieldTest, OnlyTheFocusedFieldTakesTyping) {
    std::vector<std::string> changes, ends;
    field_->ValueChanged.Add(*field_, [&](const std::string& t) { changes.push_back(t); });
    field_->EditEnded.Add(*field_, [&](const std::string& t) { ends.push_back(t); });

    field_->OnText("lost");
    EXPECT_EQ(field_->GetText(), "");
    Click(*field_);
    EXPECT_EQ(InputField::Focused(), field_);
    field_->OnText("hi");
    field_->OnKey(InputField::Key::Enter);
    EXPECT_EQ(InputField::Focused(), nullptr);
    field_->OnText("more");
    // One event for each OnText call that was taken, not one for each letter. What was typed
    // before the click and after Enter raises none.
    EXPECT_EQ(changes, std::vector<std::string>{"hi"});
    EXPECT_EQ(ends, std::vector<std::string>{"hi"});
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEdit) {
    Node& elsewhere = AddNode("Button", {100, 50});
    Click(*field_);
    // A press on a child counts as a press on the field.
    InputField::PointerPressed(field_->GetNode().Find("Text"));  // on the field itself
    EXPECT_TRUE(field_->IsFocused());
    InputField::PointerPressed(&elsewhere);
    EXPECT_FALSE(field_->IsFocused());
    Click(*field_);
    InputField::PointerPressed(nullptr);  // on nothing at all
    EXPECT_FALSE(field_->IsFocused());

    Click(*field_);
    // Ends the edit at once, with no frame run in between.
    field_->GetNode().SetActive(false);  // a panel closing
    EXPECT_FALSE(field_->IsFocused());
}

TEST_F(InputFieldTest, FocusMovesFromFieldToField) {
    Node& other = AddNode("Other", {420, 72});
    // A field of its own needs its own text child; this one has no placeholder and still takes
    // typing.
    AddNode("Text", {380, 60}, &other).Add<Text>();
    InputField& second = other.Add<InputField>();
    int ended = 0;
    field_->EditEnded.Add(*field_, [&](const std::string&) { ++ended; });
    Click(*field_);
    Click(second);
    EXPECT_EQ(InputField::Focused(), &second);
    // Focusing the second field ends the first one's edit, and does so exactly once.
    EXPECT_EQ(ended, 1);
    second.OnText("b");
    EXPECT_EQ(field_->GetText(), "");
    EXPECT_EQ(second.GetText(), "b");
}

TEST_F(InputFieldTest, PlaceholderWhileEmptyAndABlinkingCaretWhileEditing) {
    EXPECT_TRUE(PlaceholderShown());
    EXPECT_FALSE(shown_->CaretVisible());
    Click(*field_);
    EXPECT_TRUE(shown_->CaretVisible());
    int flips = 0;
    // Matches the caret just checked as visible, so the first frame adds no false flip.
    bool last = true;
    for (int i = 0; i < 75; ++i) {  // a second and a quarter
        Frame();
        flips += shown_->CaretVisible() != last;
        last = shown_->CaretVisible();
    }
    // Two flips in 1.25 seconds mean an even blink changes state every 0.42 to 0.625 seconds, as
    // half a second would: at 0.5 and 1.0, with the next at 1.5.
    EXPECT_EQ(flips, 2);
    field_->OnText("a");
    EXPECT_TRUE(shown_->CaretVisible());  // typing shows it at once
    EXPECT_FALSE(PlaceholderShown());
    field_->OnKey(InputField::Key::Backspace);
    // Deleting the last character brings the placeholder back even while the field is still being
    // edited.
    EXPECT_TRUE(PlaceholderShown());
    field_->EndEdit();
    EXPECT_FALSE(shown_->CaretVisible());
}
