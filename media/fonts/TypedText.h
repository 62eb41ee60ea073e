#pragma once

// Text as the user typed it, for edit boxes and the console's input: every character is its own
// glyph, advance plus tracking, with no in-text codes and no folding of blanks, so that what is
// drawn and where the caret stands agree with the characters one for one. A null font means the
// graphics manager's default font; without one, texts measure 0 and draw nothing.

#include "foundation/Types.h"

class Font;

// The width of the first `length` characters of the text (fewer when it ends sooner): each
// character's advance, with the tracking between two characters.
i32 TypedWidth(Font* font, const char* text, u32 length);
// Draws the first `length` characters of the text with the top-left corner at (x, y) onto the
// current canvas, in its text colour; returns the x after the last character.
i32 DrawTyped(Font* font, i32 x, i16 y, const char* text, u32 length);
