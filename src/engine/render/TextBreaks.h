#pragma once
// The finer rules of Chinese line breaking, over what the layout engine does by itself: no line of a wrapped
// paragraph starts with closing punctuation, and the last line of a wrapped paragraph holds at least two
// characters besides its punctuation, rather than one character left alone.

#include <cstdint>

typedef struct _PangoLayout PangoLayout;

namespace engine {

/// Punctuation that closes or ends a phrase and so may not begin a line (，。！？、）」 and their kin).
bool IsClosingPunctuation(std::uint32_t c);

/// Re-breaks a wrapped layout where one of its lines breaks the rules, by joining the characters on either
/// side of the bad break. A layout without a width is left as it is.
void KeepLinesTogether(PangoLayout* layout);

}  // namespace engine
