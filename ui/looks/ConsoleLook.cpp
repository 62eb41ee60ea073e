/*
 * Draws the console from the bottom up: first the prompt and input line with its caret, when
 * scrolled to the end, then each output entry above it, newest first. An entry may hold newlines;
 * LineCount and DrawEntry split it so that it takes its line count times the line height.
 * Positions are computed as i32, and only those that fit i16 coordinates are drawn.
 */
#include "ui/looks/ConsoleLook.h"

#include "foundation/text/String.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TypedText.h"
#include "ui/controls/Console.h"

#include <cstring>

namespace
{
// The entry's lines, one below the other from (0, top), each `height` high.
void DrawEntry(Font* font, const char* text, i32 top, i16 height, i32 bottom)
{
    const char* line = text;
    // The loop ends at the end of the text (line becomes null) or once y reaches bottom.
    for (i32 y = top; line && y < bottom; y += height)
    {
        const char* end = line;
        while (*end && *end != '\n')
            ++end;
        // Lines wholly above the top or past the i16 range are skipped but still advance y.
        if (y + height > 0 && y <= 32767)
            DrawTyped(font, 0, i16(y), line, u32(end - line));
        line = *end ? end + 1 : nullptr;
    }
}

u32 LineCount(const char* text)
{
    // Counting starts at 1: n newlines give n + 1 lines, and an empty or null text counts as one
    // line.
    u32 count = 1;
    for (; text && *text; ++text)
        if (*text == '\n')
            ++count;
    return count;
}
} // namespace

void ConsoleLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const auto* console = dynamic_cast<const Console*>(&component);
    if (!canvas || !console)
    {
        Look::Draw(component);
        return;
    }
    canvas->FillRect(Rect(component.Extent()));
    Font* font = GetFont();
    const i32 height = console->LineHeight();
    const i32 clientHeight = console->ClientRect().Height();
    const i32 below = console->LinesBelow();
    // y is the input line's top: the client's last line when nothing is scrolled below, one line
    // height lower for each line below; e.g. height 12, client 120, below 0 gives y = 108.
    i32 y = (below - 1) * height + clientHeight;
    if (below == 0 && y <= 32767)
    {
        const char* prompt = console->Prompt();
        const char* input = console->Input();
        const u32 length = u32(std::strlen(input));
        // An offset past the end is clamped so that input + offset stays inside the string.
        const u32 offset = console->InputOffset() > length ? length : console->InputOffset();
        const i32 promptWidth = TypedWidth(font, prompt, 0xFFFF);
        DrawTyped(font, 0, i16(y), prompt, 0xFFFF);
        DrawTyped(font, promptWidth, i16(y), input + offset, 0xFFFF);
        // The caret is drawn only when the cursor is at or after the shown start of the input.
        if (console->IsCaretOn() && console->Cursor() >= offset)
        {
            const i32 x = promptWidth + TypedWidth(font, input + offset, console->Cursor() - offset);
            const i32 space = TypedWidth(font, " ", 1);
            canvas->SetFillColor(Current().GetTextColor());
            if (x <= 32767)
                canvas->FillRect(Rect(i16(x), i16(y), i16(space), i16(height)));
            // The fill colour is set back to the back colour after the caret block.
            canvas->SetFillColor(Current().GetBackColor());
        }
    }
    const StringList& lines = console->Lines();
    const i32 bottom = component.Height();
    for (u16 i = lines.Count(); i > 0; --i)
    {
        const char* text = lines.At(u16(i - 1))->CStr();
        // y moves up by the whole entry's height before drawing, so entries stack upward above the
        // input line.
        y -= i32(LineCount(text)) * height;
        // Entries still wholly below the visible area are skipped.
        if (y >= bottom)
            continue;
        DrawEntry(font, text ? text : "", y, i16(height), bottom);
        // Once an entry's top reaches the top edge, older entries would be off screen, so the loop
        // ends.
        if (y <= 0)
            break;
    }
}
