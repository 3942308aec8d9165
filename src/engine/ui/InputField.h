#pragma once
// A single-line text box the player types into.
//
//     <Image name="CodeInput" size="420,72" sprite="widgets/Field"><InputField characterLimit="16"/>
//       <Text name="Placeholder" size="380,60" style="body" text="Enter code" color="#7a442680"/>
//       <Text name="Text" size="380,60" style="body"/>
//     </Image>
//
// A click on the field starts editing; Enter, a press anywhere else, or the field going inactive ends it.
// Any text may be typed (no content type other than standard); the shown text is never read for tags.
//
// The event system drives it through three calls, made only while a field has focus:
//     if (InputField* field = InputField::Focused()) { field->OnText(typed); field->OnKey(InputField::Key::Enter); }
//     InputField::PointerPressed(hitNode);   // on every press, before the press is dispatched
// and may start or stop the platform's text input (and its IME) whenever Focused() changes.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

#include <string>
#include <string_view>

namespace engine {

class Text;

class InputField final : public Component, public PointerHandler {
public:
    enum class Key { Backspace, Enter };
    /// Seconds the caret is shown, then hidden, while editing.
    static constexpr float CaretBlink = 0.5f;

    const std::string& GetText() const { return text_; }
    /// Sets the text (cut to the character limit) and tells ValueChanged when it differs.
    void SetText(std::string text);
    /// Characters (not bytes) the text may hold; 0 is no limit.
    int CharacterLimit() const { return characterLimit_; }
    void SetCharacterLimit(int limit);

    bool IsFocused() const;
    /// Starts editing: typing goes here, the caret blinks.
    void Focus();
    /// Ends editing and tells EditEnded.
    void EndEdit();

    /// Each change of the text, typed or set.
    Event<const std::string&> ValueChanged;
    /// Editing ended (Enter, a press elsewhere, or the field going away), with the final text.
    Event<const std::string&> EditEnded;

    // --- the event system's side
    /// The field being edited, or nullptr.
    static InputField* Focused();
    /// Text typed this frame (UTF-8). Line breaks and control characters are dropped; what passes the
    /// character limit is cut.
    void OnText(std::string_view typed);
    void OnKey(Key key);
    /// A press landed on `pressed` (nullptr: on nothing): a press off the focused field ends its edit.
    static void PointerPressed(const Node* pressed);

    void OnPointerClick(PointerEvent& e) override;
    void OnFrame(float dt) override;
    void Fields(FieldVisitor& f) override;

protected:
    void OnCreate() override;
    void OnDisable() override;

private:
    /// Shows the text, or the placeholder while it is empty, and the caret while editing.
    void Refresh();
    void Changed();

    std::string text_;
    int characterLimit_ = 0;
    Ref<Node> textNode_;         ///< the child that shows the text (default "Text")
    Ref<Node> placeholderNode_;  ///< shown while the text is empty (default "Placeholder")
    float blink_ = 0;
};

}  // namespace engine
