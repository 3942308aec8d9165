/*
 * Keeps one line of UTF-8 text that is edited only at its end: typed characters are appended and
 * Backspace removes the last. Text coming in is first stripped to whole printable characters, then
 * cut to the character limit. Typing, keys and setters meet in Changed, which redraws the child
 * nodes before telling listeners. A single focus handle shared by all fields decides which one
 * reacts to typing, keys and frames, so at most one is being edited.
 */
#include "engine/ui/InputField.h"

#include "engine/core/App.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

Ref<InputField>& FocusedField() {
    static Ref<InputField> focused;  // a weak handle: reads null once that field is gone
    return focused;
}

bool IsContinuation(unsigned char c) {
    return (c & 0xc0) == 0x80;
}

/// The length of the UTF-8 sequence at `text[i]`, or 0 when it is malformed.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto c = static_cast<unsigned char>(text[i]);
    // The lead byte's high bits give the length: 0xc3 shifted right by 5 is 0x6, so two bytes. A
    // stray continuation byte such as 0x80 matches no case and yields 0.
    const std::size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xe ? 3 : (c >> 3) == 0x1e ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k)
        if (!IsContinuation(static_cast<unsigned char>(text[i + k]))) return 0;
    return n;
}

/// Whole, printable characters only: a single-line field takes no line breaks or control codes.
std::string Printable(std::string_view typed) {
    std::string out;
    for (std::size_t i = 0; i < typed.size();) {
        const std::size_t n = SequenceLength(typed, i);
        if (n == 0) {
            // Skipping a single byte lets the scan pick up again at the next valid character.
            ++i;
            continue;
        }
        const auto c = static_cast<unsigned char>(typed[i]);
        if (n > 1 || (c >= 0x20 && c != 0x7f)) out.append(typed.substr(i, n));
        i += n;
    }
    return out;
}

std::size_t CharacterCount(std::string_view text) {
    std::size_t n = 0;
    for (char c : text)
        n += IsContinuation(static_cast<unsigned char>(c)) ? 0 : 1;
    return n;
}

/// The text cut after `limit` characters.
void Truncate(std::string& text, std::size_t limit) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsContinuation(static_cast<unsigned char>(text[i]))) continue;
        // The cut falls on the first byte of the character after the limit, so no sequence is
        // split: "aéb" with limit 2 is cut at byte 3. A limit of 0 empties the text.
        if (count++ == limit) {
            text.resize(i);
            return;
        }
    }
}

void PopCharacter(std::string& text) {
    // Continuation bytes go first, then the lead byte below: "é" (c3 a9) loses both in one call.
    while (!text.empty() && IsContinuation(static_cast<unsigned char>(text.back())))
        text.pop_back();
    if (!text.empty()) text.pop_back();
}

}  // namespace

InputField* InputField::Focused() {
    return FocusedField().Get();
}

bool InputField::IsFocused() const {
    return Focused() == this;
}

void InputField::OnCreate() {
    if (!textNode_) textNode_ = Find("Text");
    if (!placeholderNode_) placeholderNode_ = Find("Placeholder");
    // What the player types is shown as typed, tags and all.
    if (Text* shown = textNode_ ? textNode_->Get<Text>() : nullptr) shown->SetRich(false);
    // The text may come from Fields, which bypasses SetText, so it is cleaned here; ValueChanged
    // is not told.
    text_ = Printable(text_);
    if (characterLimit_ > 0) Truncate(text_, static_cast<std::size_t>(characterLimit_));
    Refresh();
}

void InputField::OnDisable() {
    if (IsFocused()) EndEdit();
}

void InputField::SetText(std::string text) {
    text = Printable(text);
    if (characterLimit_ > 0) Truncate(text, static_cast<std::size_t>(characterLimit_));
    // Compared after cleaning and cutting, so a handler that sets the same text again does not
    // loop.
    if (text == text_) return;
    text_ = std::move(text);
    Changed();
}

void InputField::SetCharacterLimit(int limit) {
    characterLimit_ = std::max(0, limit);
    if (characterLimit_ > 0 && CharacterCount(text_) > static_cast<std::size_t>(characterLimit_)) {
        Truncate(text_, static_cast<std::size_t>(characterLimit_));
        Changed();
    }
}

void InputField::Changed() {
    blink_ = 0;  // the caret shows right after each change
    Refresh();
    ValueChanged.Invoke(text_);
}

void InputField::Focus() {
    if (IsFocused()) return;
    // The other field's EditEnded handlers run before this field takes the focus.
    if (InputField* other = Focused()) other->EndEdit();
    FocusedField() = this;
    blink_ = 0;
    Refresh();
}

void InputField::EndEdit() {
    if (!IsFocused()) return;
    // Focus is cleared before the event, so handlers see the edit as over and a nested EndEdit
    // returns at once.
    FocusedField() = nullptr;
    Refresh();
    EditEnded.Invoke(text_);
}

void InputField::OnText(std::string_view typed) {
    if (!IsFocused()) return;
    std::string added = Printable(typed);
    if (added.empty()) return;
    if (characterLimit_ > 0) {
        const std::size_t have = CharacterCount(text_);
        // The subtraction is unsigned and would wrap if the text were over the limit, hence the
        // comparison first. With 14 of 16 used, room is 2.
        const std::size_t room = have >= static_cast<std::size_t>(characterLimit_) ? 0 : characterLimit_ - have;
        Truncate(added, room);
        if (added.empty()) return;
    }
    text_ += added;
    Changed();
}

void InputField::OnKey(Key key) {
    if (!IsFocused()) return;
    switch (key) {
        case Key::Backspace:
            if (text_.empty()) return;
            PopCharacter(text_);
            Changed();
            return;
        case Key::Enter:
            EndEdit();
            return;
    }
}

void InputField::PointerPressed(const Node* pressed) {
    InputField* field = Focused();
    if (!field) return;
    const Node& own = field->GetNode();
    // A press on the field or on its children keeps the edit going.
    if (pressed && (pressed == &own || pressed->IsChildOf(own))) return;
    field->EndEdit();
}

void InputField::OnPointerClick(PointerEvent&) {
    Focus();
}

void InputField::OnFrame(float) {
    if (!IsFocused()) return;
    const bool wasOn = blink_ < CaretBlink;
    blink_ += app().GetTime().unscaledDelta;  // blinks on while the game is paused
    // One cycle is shown then hidden, 1 second in all: 0.9 plus a 0.2 frame wraps to 0.1, and the
    // caret shows again.
    if (blink_ >= 2 * CaretBlink) blink_ -= 2 * CaretBlink;
    // Redraws only on the frame where the caret flips.
    if (wasOn != (blink_ < CaretBlink)) Refresh();
}

void InputField::Refresh() {
    if (!HasNode()) return;
    Text* shown = textNode_ ? textNode_->Get<Text>() : nullptr;
    if (shown) {
        shown->SetText(text_);
        shown->SetCaretVisible(IsFocused() && blink_ < CaretBlink);
    }
    // Depends on the text alone, so the placeholder stays while an empty field is focused.
    if (placeholderNode_) placeholderNode_->SetActive(text_.empty());
}

void InputField::Fields(FieldVisitor& f) {
    f("text", text_);
    f("characterLimit", characterLimit_);
    f("textComponent", textNode_);
    f("placeholder", placeholderNode_);
}

}  // namespace engine
