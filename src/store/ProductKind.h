#pragma once
// The kinds of goods of the product table (its `type`), as the store lists and draws them.

namespace ladle::ProductKind {

constexpr int Package = 1;
constexpr int Gem = 2;
constexpr int Boost = 3;
constexpr int NoAds = 5;
constexpr int FreeGem = 6;
constexpr int Piggy = 7;

}  // namespace ladle::ProductKind
