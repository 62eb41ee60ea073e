#pragma once

// Measuring, wrapping and drawing text with a font, as every control, dialog and screen does.
//
// Texts are 8-bit; each code takes its advance from the font. Classes of characters:
//   line feed                 ends a line
//   space, tab                blanks: a run of them between two glyphs counts one space advance,
//                             blanks at the start or end of a line count nothing
//   "##"                      no width; drawing returns to the text colour the drawing began with
//   "#" and six hex digits    no width; drawing takes that colour (red, green, blue pairs)
//   backslash "u"             no width; drawing toggles underlining (dashed, 2 on, 2 off)
//   form feed                 no width; drawing puts a caret bar one line high at the pen position
//   any other code below 32   ignored (0x01, carriage return)
//   everything else           a glyph, "#" or backslash not followed as above included
// Tracking separates the glyphs of a line. A line is Height high, and the lines after the first
// add Leading; a line with nothing to draw adds Spacing instead and is not drawn.
//
// Wrapping (a width of at least 1 and the flag): when a glyph makes the line wider than the width,
// the line ends after the first blank of the last run of blanks (when that left a line at least 1
// wide), or else keeps the overflowing glyph and ends after it.
//
// Drawing goes onto the current canvas in its text colour; colour codes hold for the rest of the
// text, underlining and the caret use the pen colour, which starts each line as the text colour the
// drawing began with. Both colours are restored afterwards.
//
// Every operation takes the font first. A null font means the graphics manager's default font;
// without one, texts measure 0 and draw nothing, as null texts do. Widths and positions are signed
// 16-bit.

#include "foundation/Types.h"
#include "foundation/datatree/Alignment.h"
#include "foundation/geometry/Point.h"
#include "foundation/geometry/Rect.h"
#include "foundation/geometry/Size.h"

class Color;
class Font;

// Lays the text out in the rectangle (its width for wrapping and aligning; top at the rectangle's
// y) and draws it when `draw` is set; returns the widest line and the total height.
Size LayoutText(Font* font, const char* text, const Rect& rect, TextAlignment alignment, bool wrap,
                bool draw);
// Draws one laid-out line: the characters from `line` to `end`, `width` wide, at `top`, aligned in
// the rectangle; `textColor` is the colour the drawing began with.
void DrawTextLine(Font& font, const char* line, const char* end, i16 width, const Rect& rect, i16 top,
                  TextAlignment alignment, const Color& textColor);

Size MeasureText(Font* font, const char* text);
Size MeasureWrappedText(Font* font, const char* text, i16 width);
i16 TextWidth(Font* font, const char* text);
i16 WrappedTextWidth(Font* font, const char* text, i16 width);
i16 TextHeight(Font* font, const char* text);
i16 WrappedTextHeight(Font* font, const char* text, i16 width);
// Without wrapping at (x, y): "taLeft" starts there, "taRight" ends there, "taCenter" centres on x.
void DrawTextAt(Font* font, i16 x, i16 y, const char* text, TextAlignment alignment = taLeft);
void DrawTextAtPoint(Font* font, const Point& point, const char* text, TextAlignment alignment = taLeft);
// Centred vertically in the rectangle by its measured height; at the top when the rectangle's
// height is 0.
void DrawTextInRect(Font* font, const Rect& rect, const char* text, TextAlignment alignment, bool wrap);
