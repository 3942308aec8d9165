#pragma once
// Text to pixels: lays text out and rasterises it at the window's real scale, with font fallback for Chinese,
// word and Chinese line breaking, an outline beneath the glyphs, a vertical two-colour gradient and a few
// rich tags. The same text, format, box and scale are rasterised once and then served from a cache. While
// frames are drawn, a text not in the cache can be rasterised ahead on another thread, so that the frame that
// first wants it (a panel's first opening, a changed number) does not wait for it.

#include "engine/core/Math.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Texture;

/// Everything about how a text is set, apart from the text itself. Sizes are in canvas pixels.
struct TextFormat {
    std::string fontFamilies = "Dosis,Noto Sans CJK SC";  ///< families in fallback order
    int fontWeight = 800;                                 ///< 400 regular, 700 bold, 800 extra bold
    float size = 32;
    Color color = Color::Black();  ///< the fill; its alpha is ignored (the graphic's alpha applies when drawn)
    float alignX = 0.5f;           ///< how lines align: 0 left, 0.5 centre, 1 right
    bool wrap = true;              ///< break lines to the box's width
    float lineSpacing = 1;         ///< 1 is the font's own spacing; otherwise a multiple of the font's height
    bool outline = false;
    Color outlineColor = Color::Black();
    float outlineWidth = 0;  ///< how far the outline reaches beyond the glyphs
    bool gradient = false;   ///< a vertical gradient replaces the fill colour (rich colours too)
    Color gradientTop = Color::White();
    Color gradientBottom = Color::Black();
    float gradientCenter = 0.5f;
    bool rich = false;     ///< read <color>, <size> and <b> tags
    bool bestFit = false;  ///< the largest size from minSize to maxSize that fits the box
    float minSize = 20;
    float maxSize = 40;

    bool operator==(const TextFormat&) const = default;
};

/// A laid-out, rasterised text. Positions are canvas pixels relative to the layout origin: the top of the first
/// line and, when lines wrap to a width, the box's left edge (else the left of the widest line); y goes down.
struct TextImage {
    std::shared_ptr<Texture> texture;  ///< null when nothing shows (an empty or blank text)
    vec2 textureOffset{0, 0};          ///< the texture's top-left corner
    vec2 textureSize{0, 0};
    vec2 blockOffset{0, 0};  ///< the lines' box, as the layout sees it (outline and overhangs aside)
    vec2 blockSize{0, 0};
    bool widthBound = false;  ///< lines were broken (and aligned) to the box's width
    float fontSize = 0;       ///< the size used, after best fit
    vec2 caret{0, 0};         ///< the top of a caret after the last character
    float caretHeight = 0;
};

/// A text being rasterised on another thread (TextRaster::RenderAhead). Its fields are the rasteriser's.
struct TextJob {
    /// Whether its image is there.
    bool Done() const { return done.load(std::memory_order_acquire); }
    /// The image once done, else null.
    std::shared_ptr<const TextImage> Image() const { return Done() ? image : nullptr; }

    /// What went wrong while it was set, logged on the game's thread when it is taken.
    struct Notes {
        std::vector<std::string> errors, warnings;
    };
    std::string key, text;
    TextFormat format;
    vec2 box{0, 0};
    float scale = 1;
    Notes notes;
    std::shared_ptr<const TextImage> image;  // written before `done`
    std::atomic<bool> done = false;
};

class TextRaster final {
public:
    /// Rasterising at a scale rounds it up to a multiple of this, so that resizing a window re-rasterises
    /// at a few steps only.
    static constexpr float ScaleStep = 0.125f;
    static constexpr int MaxTextureSide = 8192;
    /// The cache drops its least recently used images past this many bytes of pixels.
    static constexpr std::size_t CacheBudgetBytes = 64u << 20;

    TextRaster();
    ~TextRaster();
    TextRaster(const TextRaster&) = delete;
    TextRaster& operator=(const TextRaster&) = delete;

    /// The text laid out in a box (its width is used when wrapping or fitting, its height when fitting) and
    /// rasterised at `scale` window pixels per canvas pixel. Cached.
    std::shared_ptr<const TextImage> Render(std::string_view text, const TextFormat& format, vec2 box, float scale);
    /// The same image if it is cached; else null, and `job` is the job that rasterises it on another thread
    /// (started now, unless one is under way for the same text). A job's image goes into the cache once it is
    /// done and TakeFinished (or a later call) has seen it.
    std::shared_ptr<const TextImage> RenderAhead(std::string_view text, const TextFormat& format, vec2 box, float scale,
                                                 std::shared_ptr<const TextJob>& job);
    /// Puts the images of the jobs that are done into the cache (and logs what went wrong in them).
    void TakeFinished();
    /// Waits for every job under way and takes them; answers whether there were any.
    bool FinishAhead();
    /// The width of the text set on one line (no wrapping; explicit line breaks still count), canvas pixels.
    float MeasureWidth(std::string_view text, const TextFormat& format);
    /// Measures several short texts ahead, each as MeasureWidth would alone, for the calls that follow: those not
    /// measured yet are set in one layout, a line each (a text with a line break or a tag's character is left to
    /// its own call). Laying out is what costs, most of all finding the fonts: a message measured character by
    /// character takes one layout instead of one a character.
    void MeasureWidths(std::span<const std::string> texts, const TextFormat& format);
    /// The height of the text's lines when wrapped at `width` (no wrapping for width <= 0 or format.wrap off).
    float MeasureHeight(std::string_view text, const TextFormat& format, float width);
    /// The text's lines as they break at `width` (one line a paragraph for width <= 0 or format.wrap off).
    std::vector<std::string> Lines(std::string_view text, const TextFormat& format, float width);
    /// The size best fit picks for a box at a scale.
    float FitSize(std::string_view text, const TextFormat& format, vec2 box, float scale);

    /// How many textures have been rasterised (a cache hit makes none), and how many of them ahead.
    int RasterCount() const;
    int AheadCount() const;
    /// Drops every cached image (those still shown live on with their texts).
    void ClearCache();

    /// The scale texts are rasterised at for a window scale.
    static float RasterScale(float windowScale);
    /// Rich tags turned into the layout engine's markup, every other character escaped, tags left open closed
    /// and crossed ones re-nested. `<size=N>` is N canvas pixels, times `scale`.
    static std::string RichMarkup(std::string_view text, float scale);
    /// The fill colour at height t (0 bottom, 1 top): below `center` it blends bottom toward the halfway
    /// colour by t / center, above it the halfway colour toward top; center 0 is all bottom, 1 all top.
    /// Channels are blended as 8-bit values.
    static Color GradientColor(Color top, Color bottom, float center, float t);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
