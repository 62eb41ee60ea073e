/*
 * Lays text out line by line and draws it. LayoutText scans ahead for each line's end and width:
 * it folds blank runs, skips in-text codes and breaks at the wrap width. It then hands the line to
 * DrawTextLine, which walks the same characters again to place glyphs, colours, underlines and
 * carets. Both passes must count width the same way, with one space advance for a blank run before
 * a glyph and tracking only after the line's first advance, or drawn lines would not match their
 * measured widths and alignment. LayoutText saves the canvas's text and pen colours first,
 * restores them afterwards and reports the ink extent to an installed TextInkWatch.
 */
#include "media/fonts/TextLayout.h"

#include "foundation/text/Hex.h"
#include "media/canvas/Canvas.h"
#include "media/color/Color.h"
#include "media/fonts/Font.h"
#include "media/fonts/TextInkWatch.h"
#include "media/graphics/GraphicsManager.h"

namespace
{
constexpr u8 LineFeed = 10;
constexpr u8 FormFeed = 12;
constexpr u8 Space = 32;

bool IsBlank(u8 code)
{
    return code == Space || code == '\t';
}

enum class Code
{
    None,
    Restore,
    SetColor,
    Underline,
};

// The in-text code at the text, and its length; the digits are read one at a time, so a text that
// ends early is never read past its end.
Code CodeAt(const char* at, int& length)
{
    length = 2;
    if (at[0] == '\\' && at[1] == 'u')
        return Code::Underline;
    if (at[0] != '#')
        return Code::None;
    if (at[1] == '#')
        return Code::Restore;
    // For example "#ff8000" passes all six digit checks and gives length 7, while "#ff80x" fails
    // at the "x", returns None and draws the "#" as a plain glyph.
    for (int i = 1; i <= 6; ++i)
        if (HexDigitValue(at[i]) < 0)
            return Code::None;
    length = 7;
    return Code::SetColor;
}

Color ColorOfCode(const char* at)
{
    // CodeAt has checked the six digits.
    u8 red = 0;
    u8 green = 0;
    u8 blue = 0;
    ParseHexByte(at + 1, red);
    ParseHexByte(at + 3, green);
    ParseHexByte(at + 5, blue);
    return Color(red, green, blue);
}

Font* Resolve(Font* font)
{
    if (font)
        return font;
    GraphicsManager* manager = GraphicsManager::Current();
    return manager ? manager->DefaultFont() : nullptr;
}

// Dashes of 2 pixels on, 2 off over `length` pixels from x, on the font's underline rows.
void Underline(Canvas& canvas, const Font& font, i16 x, i16 length, i16 top)
{
    // Row 0 is the cell's bottom row and later rows rise. With Height 12, Underline 2 and top 40
    // the dashes go on y 51 and 50. The dash pattern follows the absolute x, not the line's start.
    for (i32 row = 0; row < font.Underline(); ++row)
    {
        const i16 y = i16(top + font.Height() - 1 - row);
        for (i16 px = x; px < x + length; ++px)
            if ((px / 2) % 2 == 0)
                canvas.PutPixel(px, y);
    }
}

// Where a line of that width starts in the rectangle.
i16 LineStart(const Rect& rect, i16 width, TextAlignment alignment)
{
    // For DrawTextAt the rectangle's width is 0, so a right-aligned line ends at x and a centred
    // one straddles it. For example, width 30 at x 100 starts at 70 or 85.
    if (alignment == taRight)
        return i16(rect.Left() + rect.Width() - width);
    if (alignment == taCenter)
        return i16(rect.Left() + (rect.Width() - width) / 2);
    return rect.Left();
}

} // namespace

void DrawTextLine(Font& font, const char* line, const char* end, i16 width, const Rect& rect, i16 top,
                  TextAlignment alignment, const Color& textColor)
{
    Canvas* canvas = Canvas::Current();
    if (!canvas)
        return;
    // The start is kept so that tracking is added only once something has advanced x, matching
    // LayoutText's test of a width above 0.
    i16 x = LineStart(rect, width, alignment);
    const i16 start = x;
    // The pen colour starts each line as the drawing's original text colour, even if an earlier
    // line changed the text colour.
    canvas->SetPenColor(textColor);
    bool underlining = false;
    // A blank run only marks a pending space, which is paid for when a glyph follows. Blanks
    // ending the line, including the one LayoutText keeps before a wrap, therefore draw nothing.
    bool pending = false;
    const char* at = line;
    while (at < end)
    {
        const u8 code = u8(*at);
        int length = 1;
        // Blanks are tested before codes, and codes before the glyph branch, so the "#" or
        // backslash that opens a recognised code is never drawn.
        const Code kind = CodeAt(at, length);
        if (IsBlank(code))
            pending = true;
        else if (kind == Code::Restore)
        {
            // "##" sets both colours back to the colour the whole drawing began with, not the
            // colour this line began with.
            canvas->SetTextColor(textColor);
            canvas->SetPenColor(textColor);
        }
        else if (kind == Code::SetColor)
        {
            canvas->SetTextColor(ColorOfCode(at));
            canvas->SetPenColor(ColorOfCode(at));
        }
        else if (kind == Code::Underline)
            underlining = !underlining;
        else if (code == FormFeed)
            canvas->VLine(x, top, font.Height());
        else if (code >= Space)
        {
            if (pending)
            {
                if (underlining)
                    Underline(*canvas, font, x, font.Advance(Space), top);
                x = i16(x + font.Advance(Space));
                pending = false;
            }
            if (x > start)
                x = i16(x + font.Tracking());
            if (underlining)
                Underline(*canvas, font, x, font.Advance(code), top);
            font.DrawGlyph(x, top, code);
            x = i16(x + font.Advance(code));
        }
        // CodeAt leaves length 2 even when it returns None, so a plain character must advance by 1
        // rather than by length.
        at += kind == Code::None ? 1 : length;
    }
}

Size LayoutText(Font* requested, const char* text, const Rect& rect, TextAlignment alignment, bool wrap,
                bool draw)
{
    Font* font = Resolve(requested);
    if (!font || !text)
        return Size();
    // Without a canvas the call only measures: nothing is drawn, no colours are saved and no watch
    // is told.
    Canvas* canvas = draw ? Canvas::Current() : nullptr;
    const Color textColor = canvas ? canvas->TextColor() : Color();
    const Color penColor = canvas ? canvas->PenColor() : Color();
    // A zero-width rectangle, as from DrawTextAt or MeasureText, never wraps even when the flag is
    // set.
    const bool wrapping = wrap && rect.Width() >= 1;
    i16 y = 0;
    i16 total = 0;
    i16 widest = 0;
    // The drawn lines' extent across, for the watch: from the leftmost start to the rightmost end.
    TextInkWatch* watch = canvas ? TextInkWatch::Current() : nullptr;
    i16 inkLeft = 0;
    i16 inkRight = 0;
    bool inked = false;
    const char* at = text;
    while (*at)
    {
        // Blanks at the start of every line, including those after a wrap point, are skipped and
        // count nothing.
        while (IsBlank(u8(*at)))
            ++at;
        const char* line = at;
        const char* end = nullptr;
        const char* next = nullptr;
        i16 width = 0;
        bool pending = false;
        // runEnd is set only when a run begins, to just after its first blank, with the width
        // before it. A later run replaces it, so a wrap breaks at the last run.
        const char* runEnd = nullptr;
        i16 runWidth = 0;
        while (!end)
        {
            const u8 code = u8(*at);
            int length = 1;
            const Code kind = CodeAt(at, length);
            // The terminator ends both the line and the text: next stays on it, so the outer loop
            // stops.
            if (code == 0)
                end = next = at;
            else if (code == LineFeed)
                end = at, next = at + 1;
            else if (IsBlank(code))
            {
                if (!pending)
                    runEnd = at + 1, runWidth = width;
                pending = true;
                ++at;
            }
            else if (kind != Code::None)
                at += length;
            else if (code < Space)
                ++at;
            else
            {
                // This is the width with this glyph. For example, width 20 with a pending space
                // (advance 4), tracking 1 and a glyph of advance 6 gives 31.
                i16 wider = width;
                if (pending)
                    wider = i16(wider + font->Advance(Space));
                if (wider > 0)
                    wider = i16(wider + font->Tracking());
                wider = i16(wider + font->Advance(code));
                if (wrapping && wider > rect.Width())
                {
                    if (runEnd && runWidth >= 1)
                    {
                        end = next = runEnd;
                        width = runWidth;
                    }
                    else
                    {
                        // The overflowing glyph is kept, so a glyph wider than the rectangle still
                        // makes progress. With width 10 and glyphs of advance 6, "abc" breaks
                        // after "ab", 12 wide.
                        end = next = at + 1;
                        width = wider;
                    }
                    // The break skips the width and position updates below, so the chosen width
                    // stands.
                    break;
                }
                width = wider;
                pending = false;
                ++at;
            }
        }
        // A line with nothing drawable adds Spacing and is not drawn, so any colour codes on a
        // line holding only codes take no effect.
        if (width <= 0)
        {
            y = i16(y + font->Spacing());
            total = i16(total + font->Spacing());
        }
        else
        {
            if (canvas)
                DrawTextLine(*font, line, end, width, rect, i16(rect.Top() + y), alignment, textColor);
            if (watch)
            {
                // The ink extent uses the same LineStart as the drawing. The first line sets it
                // and later lines widen it.
                const i16 start = LineStart(rect, width, alignment);
                inkLeft = inked && inkLeft < start ? inkLeft : start;
                const i16 stop = i16(start + width);
                inkRight = inked && inkRight > stop ? inkRight : stop;
                inked = true;
            }
            widest = width > widest ? width : widest;
            // Leading counts only once y is above 0. With Height 10 and Leading 2, two drawn lines
            // give a total of 22 and leave y at 24.
            total = i16(total + font->Height() + (y > 0 ? font->Leading() : 0));
            y = i16(y + font->Leading() + font->Height());
        }
        at = next;
    }
    if (canvas)
    {
        canvas->SetTextColor(textColor);
        canvas->SetPenColor(penColor);
    }
    if (watch && inked)
    {
        // Both rectangles are moved by the canvas origin into surface coordinates. The ink's
        // height is the total, including spacing lines.
        const Point origin = canvas->OriginRef();
        watch->Inked(
            text, rect.OffsetBy(origin),
            Rect(i16(inkLeft + origin.x), i16(rect.Top() + origin.y), i16(inkRight - inkLeft), total));
    }
    return Size(widest, total);
}

Size MeasureText(Font* font, const char* text)
{
    return LayoutText(font, text, Rect(), taLeft, false, false);
}

Size MeasureWrappedText(Font* font, const char* text, i16 width)
{
    return LayoutText(font, text, Rect(0, 0, width, 0), taLeft, true, false);
}

i16 TextWidth(Font* font, const char* text)
{
    return MeasureText(font, text).width;
}

i16 WrappedTextWidth(Font* font, const char* text, i16 width)
{
    return MeasureWrappedText(font, text, width).width;
}

i16 TextHeight(Font* font, const char* text)
{
    return MeasureText(font, text).height;
}

i16 WrappedTextHeight(Font* font, const char* text, i16 width)
{
    return MeasureWrappedText(font, text, width).height;
}

void DrawTextAt(Font* font, i16 x, i16 y, const char* text, TextAlignment alignment)
{
    // A zero-size rectangle at (x, y) makes the alignment relative to x and the top y.
    LayoutText(font, text, Rect(x, y, 0, 0), alignment, false, true);
}

void DrawTextAtPoint(Font* font, const Point& point, const char* text, TextAlignment alignment)
{
    DrawTextAt(font, point.x, point.y, text, alignment);
}

void DrawTextInRect(Font* font, const Rect& rect, const char* text, TextAlignment alignment, bool wrap)
{
    if (rect.Height() == 0)
    {
        LayoutText(font, text, rect, alignment, wrap, true);
        return;
    }
    // The text is measured first, then drawn with the top moved. For example, top 10, height 50
    // and a measured height of 20 draw from 25; a taller text starts above the rectangle.
    const Size measured = LayoutText(font, text, rect, alignment, wrap, false);
    Rect centred = rect;
    centred.Origin().y = i16(rect.Top() + (rect.Height() - measured.height) / 2);
    LayoutText(font, text, centred, alignment, wrap, true);
}
