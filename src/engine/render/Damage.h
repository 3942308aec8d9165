#pragma once
// Where a frame differs from the one drawn before it, as a few rectangles of whole pixels: the pieces of the
// frame (each keyed by all that makes its pixels) that are not found again in the same order, where they were and
// where they are.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace engine {

/// A rectangle of whole pixels: x0 <= x < x1, y0 <= y < y1.
struct PixelBox {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    long Area() const { return Empty() ? 0 : static_cast<long>(x1 - x0) * (y1 - y0); }
    bool Overlaps(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    bool Contains(const PixelBox& o) const { return x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1; }
    PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    PixelBox Union(const PixelBox& o) const {
        if (Empty()) return o;
        if (o.Empty()) return *this;
        return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
    }
};

/// Merges rectangles that overlap, and those close enough that the pixels between cost less than another pass
/// over the frame's pieces, until at most MaxDamageRects are left.
void MergeDamage(std::vector<PixelBox>& rects);
constexpr std::size_t MaxDamageRects = 6;

/// Adds a rectangle to the damage, merged with the rest.
inline void AddDamage(std::vector<PixelBox>& rects, const PixelBox& box) {
    if (box.Empty()) return;
    rects.push_back(box);
    MergeDamage(rects);
}

/// What the comparison of two frames' pieces keeps between frames, so that it allocates nothing once warm.
struct DamageScratch {
    std::vector<std::pair<std::uint64_t, int>> beforeByKey;
    std::vector<char> matched;
};

/// Adds to `rects` the bounds of the pieces of `now` that are not found again among those of `before` in the same
/// order (by their `key`), and of the pieces of `before` not found in `now`. A piece is anything with a `key` and
/// `bounds`.
template <class Piece>
void AddChangedPieces(const std::vector<Piece>& now, const std::vector<Piece>& before, std::vector<PixelBox>& rects,
                      DamageScratch& scratch) {
    scratch.beforeByKey.clear();
    for (std::size_t i = 0; i < before.size(); ++i)
        scratch.beforeByKey.emplace_back(before[i].key, static_cast<int>(i));
    std::ranges::sort(scratch.beforeByKey);
    scratch.matched.assign(before.size(), 0);
    int last = -1;
    for (const Piece& piece : now) {
        auto it = std::ranges::lower_bound(scratch.beforeByKey, std::pair{piece.key, last + 1});
        while (it != scratch.beforeByKey.end() && it->first == piece.key &&
               scratch.matched[static_cast<std::size_t>(it->second)])
            ++it;
        if (it != scratch.beforeByKey.end() && it->first == piece.key) {
            scratch.matched[static_cast<std::size_t>(it->second)] = 1;
            last = it->second;
            continue;
        }
        AddDamage(rects, piece.bounds);
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!scratch.matched[i]) AddDamage(rects, before[i].bounds);
}

}  // namespace engine
