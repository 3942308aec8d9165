/*
 * Holds a string and its format, has the rasteriser turn them into an image, and draws that image
 * as one textured quad. Setters only store what changed, and those that affect the measured size
 * also mark the layout. Draw then calls Refresh, which compares the current state with what the
 * held image was made from and asks for a new one only if they differ. Measuring takes the same
 * format but settles best fit beforehand.
 */
#include "engine/ui/Text.h"

#include "engine/core/App.h"
#include "engine/render/DrawList.h"
#include "engine/scene/EnumField.h"
#include "engine/ui/LayoutSystem.h"
#include "engine/ui/TextStyle.h"

#include <cmath>

namespace engine {

Text::Text() {
    raycastTarget_ = false;
    format_.rich = true;
    // Set before SetStyle, which leaves the pointer alone when its lookup fails; SetText
    // dereferences it without a check.
    styleDef_ = &TextStyle::Default();
    style_ = std::string(styleDef_->name);
    SetStyle(style_);
}

void Text::SetText(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    // The families depend on the characters as well as the style, so they are chosen again for
    // each new string, before the layout measures it.
    format_.fontFamilies = TextStyle::FontsFor(styleDef_->fonts, text_);
    Resized();
}

// Overwrites an earlier SetFontSize, SetOutline or SetOutlineWidth, so call it before them.
// Wrapping, best fit and the gradient stay as they were.
void Text::SetStyle(std::string_view name) {
    const TextStyle* s = TextStyle::Find(name);
    if (!s) {
        Log::Error("{}: no text style \"{}\"", HasNode() ? GetNode().Path() : "text", name);
        return;
    }
    styleDef_ = s;
    style_ = std::string(name);
    format_.fontFamilies = TextStyle::FontsFor(s->fonts, text_);
    format_.fontWeight = s->weight;
    format_.size = s->size;
    format_.outline = s->outline;
    format_.outlineColor = s->outlineColor;
    format_.outlineWidth = s->outlineWidth;
    color_ = s->color.WithAlpha(color_.a);
    Resized();
}

void Text::SetFontSize(float size) {
    format_.size = std::max(1.0f, size);
    Resized();
}

void Text::SetAlignment(Align align) {
    align_ = align;
}

void Text::SetWrap(bool on) {
    format_.wrap = on;
    Resized();
}

void Text::SetBestFit(bool on) {
    format_.bestFit = on;
    Resized();
}

void Text::SetBestFitRange(float minSize, float maxSize) {
    // The smaller argument limits the minimum, and the maximum is then raised to at least that:
    // (40, 20) gives 20 and 20, (0, 0.5) gives 1 and 1.
    format_.minSize = std::max(1.0f, std::min(minSize, maxSize));
    format_.maxSize = std::max(format_.minSize, maxSize);
    Resized();
}

void Text::SetOutline(bool on) {
    format_.outline = on;
}

void Text::SetOutlineWidth(float width) {
    format_.outlineWidth = std::max(0.0f, width);
}

void Text::SetGradientColors(Color top, Color bottom, float center) {
    format_.gradientTop = top;
    format_.gradientBottom = bottom;
    format_.gradientCenter = std::clamp(center, 0.0f, 1.0f);
}

void Text::SetLineSpacing(float spacing) {
    format_.lineSpacing = spacing;
    Resized();
}

void Text::SetRich(bool on) {
    format_.rich = on;
    Resized();
}

TextFormat Text::Format() const {
    TextFormat f = format_;
    // Opaque on purpose: Draw applies the alpha to the quad, so a fade does not need a new image
    // each frame.
    f.color = color_.WithAlpha(1);
    f.alignX = AlignFactors(align_).x;
    return f;
}

float Text::ShownFontSize() const {
    return image_ ? image_->fontSize : format_.size;
}

void Text::Resized() {
    // The constructor gets here through SetStyle, and without a node there is no layout to mark.
    if (HasNode()) LayoutSystem::Mark(GetNode());
}

// --- measuring

TextFormat Text::Measured() const {
    TextFormat f = Format();
    // Best fit depends on the rectangle, which the layout may size from this very measure. Taking
    // the largest size breaks that circle.
    if (f.bestFit) f.size = f.maxSize;
    f.bestFit = false;
    return f;
}

float Text::PreferredWidth() const {
    if (text_.empty()) return 0;
    // Rounded up, so that a box of this width is not a fraction too narrow: 100.2 becomes 101.
    return std::ceil(app().Texts().MeasureWidth(text_, Measured()));
}

float Text::PreferredHeight() const {
    if (text_.empty()) return 0;
    // When wrapping, the height follows from the node's width, so the width must be settled before
    // this is asked.
    const float width = format_.wrap && HasNode() ? GetNode().Size().x : 0;
    return std::ceil(app().Texts().MeasureHeight(text_, Measured(), width));
}

float Text::MeasureWidth(std::string_view message) const {
    return app().Texts().MeasureWidth(message, Measured());
}

void Text::MeasureWidths(std::span<const std::string> messages) const {
    app().Texts().MeasureWidths(messages, Measured());
}

float Text::MinSize(int) const {
    return 0;
}

float Text::PreferredSize(int axis) const {
    return axis == 0 ? PreferredWidth() : PreferredHeight();
}

// --- drawing

bool Text::Is(const Shown& s, vec2 box, float scale) const {
    return s.text == text_ && s.format == format_ && s.box == box && s.scale == scale;
}

const TextImage* Text::Refresh(vec2 box, float scale, bool ahead) {
    // The same two values Format() fills in, written into the member so that Is can compare it
    // without building a copy.
    format_.color = color_.WithAlpha(1);
    format_.alignX = AlignFactors(align_).x;
    if (image_ && Is(shown_, box, scale)) return image_.get();
    TextRaster& texts = app().Texts();
    if (!ahead) {
        // A job still running was for an older state; kept, its image could later replace the one
        // rendered here.
        job_.reset();
        image_ = texts.Render(text_, format_, box, scale);
        shown_ = {text_, format_, box, scale};
        return image_.get();
    }
    // One job at a time: a text that changes every frame (a counting number) shows each image that is done
    // and then asks for the newest, rather than starting over each frame and never showing one.
    if (job_) {
        if (!job_->Done()) return image_.get();
        image_ = job_->Image();
        // Records what the job was started with, not the present text. If the text went from "12"
        // to "15" meanwhile, the image still shows "12", the check below fails and "15" is
        // requested next.
        shown_ = std::move(jobShows_);
        job_.reset();
        if (Is(shown_, box, scale)) return image_.get();
    }
    std::shared_ptr<const TextJob> job;
    if (auto cached = texts.RenderAhead(text_, format_, box, scale, job)) {
        image_ = std::move(cached);
        shown_ = {text_, format_, box, scale};
        return image_.get();
    }
    // shown_ stays as it is, because the old image is still the one on display.
    job_ = std::move(job);
    jobShows_ = {text_, format_, box, scale};
    return image_.get();
}

void Text::Draw(DrawList& list) {
    // An empty text with a caret goes on, since the caret's place and height come from the image.
    if (text_.empty() && !caretVisible_) return;
    const Rect box = GetNode().LocalRect();
    const TextImage* shown = Refresh({box.w, box.h}, TextRaster::RasterScale(list.Scale()), list.TextsAhead());
    if (!shown) return;  // its first image is being rasterised
    const TextImage& image = *shown;

    // The layout origin (top of the first line) placed in the rectangle by the alignment; local space, y up.
    const vec2 align = AlignFactors(align_);
    // A width-bound image starts at the rectangle's left edge. Otherwise the block is aligned
    // here: 80 wide in a box of 200 with factor 0.5, it starts 60 from the left. A block wider
    // than the box makes the difference negative and overhangs.
    const float originX =
        image.widthBound ? box.x : box.x + (box.w - image.blockSize.x) * align.x - image.blockOffset.x;
    // Factor 1 puts the block at the top and 0 at the bottom. A block 40 high in a box of 100 with
    // factor 0.5 has its top 30 below the box's top.
    const float blockTop = box.y + box.h - (box.h - image.blockSize.y) * (1 - align.y);
    const float originY = blockTop + image.blockOffset.y;

    const Affine toWindow = list.WorldToWindow() * GetNode().LocalToWorld();
    auto quad = [&](const Texture* texture, float left, float top, float width, float height, Color color) {
        vec2 corners[4] = {toWindow.Apply({left, top - height}), toWindow.Apply({left, top}),
                           toWindow.Apply({left + width, top}), toWindow.Apply({left + width, top - height})};
        if (std::fabs(toWindow.b) < 1e-6f && std::fabs(toWindow.c) < 1e-6f) {
            // Unrotated: put texels on pixels, or the text blurs by half a pixel.
            const vec2 snap = glm::round(corners[1]) - corners[1];
            for (vec2& c : corners)
                c += snap;
        }
        // In the order of the corners: bottom left, top left, top right, bottom right, with v = 0
        // at the image's top.
        static constexpr vec2 uvs[4] = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
        list.Quad(texture, corners, uvs, color);
    };
    // Both alphas multiply: a text at 0.5 under a tint at 0.5 draws at 0.25.
    if (image.texture)
        quad(image.texture.get(), originX + image.textureOffset.x, originY - image.textureOffset.y, image.textureSize.x,
             image.textureSize.y, Tint().WithAlpha(color_.a * Tint().a));  // the colour is in the texture
    if (caretVisible_)
        quad(nullptr, originX + image.caret.x - CaretWidth / 2, originY - image.caret.y, CaretWidth, image.caretHeight,
             DrawColor());
}

// --- fields

void Text::Fields(FieldVisitor& f) {
    f("text", text_);
    // The style comes first, so that the fields after it override what it sets.
    std::string style = style_;
    // Visited through a copy, so that a changed name is noticed and goes through SetStyle. Calling
    // that for an unchanged name would reset the size, colour and outline set over the style.
    f("style", style);
    if (style != style_) SetStyle(style);
    Graphic::Fields(f);
    f("fontSize", format_.size);  // "size" is the node's rectangle in templates
    EnumField(f, "align", align_, AlignNames);
    f("wrap", format_.wrap);
    f("bestFit", format_.bestFit);
    f("minSize", format_.minSize);
    f("maxSize", format_.maxSize);
    f("outline", format_.outline);
    f("outlineColor", format_.outlineColor);
    f("outlineWidth", format_.outlineWidth);
    f("gradient", format_.gradient);
    f("gradientTop", format_.gradientTop);
    f("gradientBottom", format_.gradientBottom);
    f("gradientCenter", format_.gradientCenter);
    f("lineSpacing", format_.lineSpacing);
    f("rich", format_.rich);
}

}  // namespace engine
