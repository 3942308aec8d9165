/*
 * Shows recent log lines in one text and offers immediate-mode buttons that are backed by lasting
 * nodes. The log listener only stores a line and raises a flag; the next OnFrame joins the stored
 * lines, so a burst of logging costs one text update. A button call finds or builds the node for
 * its label, stamps it with the frame number and collects its pending click, and DebugGui's
 * OnFrame hides the nodes whose stamp has gone old.
 */
#include "engine/ui/DebugConsole.h"

#include "engine/core/App.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {
constexpr const char* GuiRootName = "DebugGui";
constexpr Color ButtonColor{0.1f, 0.1f, 0.1f, 0.75f};

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "<color=#a0a0a0>";
        case LogLevel::Info:
            return "<color=#ffffff>";
        case LogLevel::Warning:
            return "<color=#ffd34d>";
        case LogLevel::Error:
            return "<color=#ff6b5e>";
    }
    return "<color=#ffffff>";
}

/// Keeps a log line from being read as the console's colour tags.
std::string Escaped(const std::string& line) {
    // Going byte by byte is fine for UTF-8, where the byte of '<' never occurs inside a longer
    // character.
    std::string out;
    for (char c : line) {
        if (c == '<') {
            out += "\u2039";  // a single angle quote, which reads the same
        } else {
            out += c;
        }
    }
    return out;
}
}  // namespace

void DebugConsole::OnCreate() {
    text_ = Find<Text>("Body/Lines");
    body_ = Find("Body");
    if (auto* toggle = Find<engine::Button>("Toggle")) {
        toggle->onClick.Add(*this, [this] {
            if (Node* b = body_.Get()) b->SetActive(!b->ActiveSelf());
        });
    }
    // The lambda captures this, so the id it returns is kept for OnDestroy to unregister it.
    listener_ = app().Log().AddListener([this](LogLevel level, const std::string& line) {
        lines_.push_back(std::string(LevelTag(level)) + Escaped(line) + "</color>");
        while (static_cast<int>(lines_.size()) > maxLines_)
            lines_.pop_front();
        changed_ = true;
    });
}

void DebugConsole::OnDestroy() {
    if (App* a = App::Current(); a && listener_) a->Log().RemoveListener(listener_);
}

void DebugConsole::OnFrame(float) {
    if (!changed_) return;
    // Cleared before the text is set, so a line logged during SetText marks the console changed
    // again for the next frame.
    changed_ = false;
    Text* text = text_.Get();
    if (!text) return;
    std::string all;
    for (const std::string& line : lines_) {
        if (!all.empty()) all += '\n';
        all += line;
    }
    text->SetText(all);
}

// --- immediate buttons

bool DebugGui::Button(const std::string& label, const Rect& rect) {
    App& a = app();
    Node* root = a.Scenes().Persistent().Find(GuiRootName);
    if (!root) {
        root = &a.Scenes().Persistent().CreateRoot(GuiRootName);
        root->Add<Canvas>();
        root->Add<DebugGui>();
    }
    DebugGui& gui = *root->Get<DebugGui>();
    Entry& entry = gui.Find(label);
    entry.lastFrame = a.GetTime().frame;
    Node& node = *entry.node;
    node.SetActive(true);
    // Window pixels from the top-left to canvas pixels from the centre.
    const Screen& screen = a.GetScreen();
    const vec2 world = screen.WindowToWorld({rect.x + rect.w / 2, rect.y + rect.h / 2});
    node.SetPosition(world);
    node.SetSize({rect.w / screen.Scale(), rect.h / screen.Scale()});
    // Reading the click also clears it, so one tap answers true once.
    const bool clicked = entry.clicked;
    entry.clicked = false;
    return clicked;
}

// The label is the identity: two calls with the same label in a frame share one node, and the
// later rectangle wins.
DebugGui::Entry& DebugGui::Find(const std::string& label) {
    for (Entry& e : entries_)
        if (e.label == label && e.node) return e;
    Node& node = GetNode().AddChild("DebugButton");
    node.Add<Image>().SetColor(ButtonColor);
    auto& button = node.Add<engine::Button>();
    Node& caption = node.AddChild("Label");
    caption.SetAnchors({0, 0}, {1, 1});
    auto& text = caption.Add<Text>();
    text.SetRich(true);  // labels may carry size and colour tags
    text.SetText(label);
    entries_.push_back({label, &node});
    const std::size_t index = entries_.size() - 1;
    // Holds the index, not a reference, because push_back may move the entries. Entries are never
    // erased, so the index stays right.
    button.onClick.Add(*this, [this, index] { entries_[index].clicked = true; });
    return entries_.back();
}

void DebugGui::OnFrame(float) {
    // Buttons asked for last frame stay; the rest go until they are asked for again.
    const std::int64_t frame = app().GetTime().frame;
    // A button stamped in frame 9 stays in frame 10 (9 < 9 fails) and is hidden in frame 11 (9 <
    // 10).
    for (Entry& e : entries_)
        if (Node* n = e.node.Get(); n && e.lastFrame < frame - 1) n->SetActive(false);
}

}  // namespace engine
