#pragma once
// A text on the interface: a string set in a named style, laid out in its node's rectangle.
//
//     <Text name="Price" size="200,50" style="number" text="120" align="MiddleRight"/>
//     txt_Price->SetText(fmt::format("{}", price));
//
// The style gives font, size, colour and outline; the fields after it override them (the font size is the field
// "fontSize", since "size" is the rectangle). Texts do not take taps by default (raycast off), so that a label
// on a button leaves the tap to the button.

#include "engine/render/TextRaster.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutAlign.h"
#include "engine/ui/LayoutSource.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct TextStyle;

class Text final : public Graphic, public LayoutSource {
public:
    /// Width of the caret an input field shows, canvas pixels.
    static constexpr float CaretWidth = 3;
    /// Room between the last character and the caret, canvas pixels.
    static constexpr float CaretGap = 1.5f;

    Text();

    // --- what it shows
    const std::string& GetText() const { return text_; }
    void SetText(std::string text);

    // --- how it looks
    const std::string& StyleName() const { return style_; }
    /// Takes the named style's font, size, colour (keeping the current alpha) and outline. An unknown name is
    /// logged and changes nothing.
    void SetStyle(std::string_view name);
    float FontSize() const { return format_.size; }
    void SetFontSize(float size);
    Align Alignment() const { return align_; }
    void SetAlignment(Align align);
    bool Wrap() const { return format_.wrap; }
    void SetWrap(bool on);
    /// Shrinks or grows the text to the largest size from minSize to maxSize that fits the rectangle.
    bool BestFit() const { return format_.bestFit; }
    void SetBestFit(bool on);
    float BestFitMin() const { return format_.minSize; }
    float BestFitMax() const { return format_.maxSize; }
    void SetBestFitRange(float minSize, float maxSize);
    bool Outline() const { return format_.outline; }
    void SetOutline(bool on);
    Color OutlineColor() const { return format_.outlineColor; }
    void SetOutlineColor(Color c) { format_.outlineColor = c; }
    float OutlineWidth() const { return format_.outlineWidth; }
    void SetOutlineWidth(float width);
    /// A vertical gradient from bottom to top through their halfway colour at `center` (0..1); it replaces the
    /// text's colour, rich colours included. The alpha still fades it.
    bool Gradient() const { return format_.gradient; }
    void SetGradient(bool on) { format_.gradient = on; }
    void SetGradientColors(Color top, Color bottom, float center = 0.5f);
    Color GradientTop() const { return format_.gradientTop; }
    Color GradientBottom() const { return format_.gradientBottom; }
    float GradientCenter() const { return format_.gradientCenter; }
    float LineSpacing() const { return format_.lineSpacing; }
    void SetLineSpacing(float spacing);
    /// Reads <color=#rrggbb>, <color=red>, <size=30> and <b> tags; anything else shows as written.
    bool Rich() const { return format_.rich; }
    void SetRich(bool on);

    /// Everything about how it is set, as the rasteriser takes it.
    TextFormat Format() const;
    /// The size it is shown at (best fit's choice, once drawn).
    float ShownFontSize() const;

    // --- measuring, canvas pixels
    /// The width of the text on one line (at the largest size, with best fit).
    float PreferredWidth() const;
    /// The height of its lines at the node's current width (when wrapping).
    float PreferredHeight() const;
    /// The width another message would take on one line in this text's font, size and style.
    float MeasureWidth(std::string_view message) const;
    /// Measures several messages ahead, for the MeasureWidth calls that follow (TextRaster::MeasureWidths).
    void MeasureWidths(std::span<const std::string> messages) const;

    /// Shows a caret after the last character, in the text's colour (input fields blink it).
    void SetCaretVisible(bool on) { caretVisible_ = on; }
    bool CaretVisible() const { return caretVisible_; }

    /// The image shown at the last drawing (null before it, or while nothing shows).
    const TextImage* ShownImage() const { return image_.get(); }
    /// Where an image's layout origin (the top of its first line) lies in the node's rectangle: local space, y up.
    vec2 ImageOrigin(const TextImage& image) const;

    void Draw(DrawList& list) override;
    float MinSize(int axis) const override;
    float PreferredSize(int axis) const override;
    void Fields(FieldVisitor& f) override;

private:
    /// Something that changes the text's size changed: its layout is rebuilt this frame.
    void Resized();
    /// The image for the rectangle and scale of this frame: rasterised (or taken from the cache) only when
    /// something it shows changed. With `ahead` a new image is rasterised on another thread: until it is done
    /// the last one shows (null, nothing, at a first showing).
    const TextImage* Refresh(vec2 box, float scale, bool ahead);
    TextFormat Measured() const;

    std::string text_;
    std::string style_;
    const TextStyle* styleDef_;
    TextFormat format_;
    Align align_ = Align::MiddleCenter;
    bool caretVisible_ = false;

    struct Shown {
        std::string text;
        TextFormat format;
        vec2 box{0, 0};
        float scale = 0;
    };
    /// Whether `s` is what the text shows now in that box and scale (compared in place: no allocation).
    bool Is(const Shown& s, vec2 box, float scale) const;
    Shown shown_;
    std::shared_ptr<const TextImage> image_;
    std::shared_ptr<const TextJob> job_;  // the image being rasterised ahead, for `jobShows_`
    Shown jobShows_;
};

}  // namespace engine
