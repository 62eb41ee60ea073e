/*
 * Implements the console terminal. Output entries pile up in lines, while totalLines counts their
 * lines plus the input line, and UpdateRange passes that total and the lines that fit to the
 * vertical scroll bar. Typing edits input at cursor, and every edit goes through KeepInputInView,
 * which restarts the caret blink, shifts inputOffset so the caret fits beside the prompt, and
 * repaints only the bottom line. Enter is taken on key down and acted on at key up, where the line
 * is echoed, stored in the history and handed to the client. The timer drives only the caret
 * blink.
 */
#include "ui/controls/Console.h"

#include "media/fonts/TextLayout.h"
#include "media/fonts/TypedText.h"
#include "ui/components/ComponentWatch.h"
#include "ui/controls/ConsoleClient.h"
#include "ui/controls/ScrollBar.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyEvent.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"
#include "ui/timers/Timer.h"

namespace
{
constexpr u32 CaretPeriod = 200;
constexpr u32 LeftKey = 37;
constexpr u32 UpKey = 38;
constexpr u32 RightKey = 39;
constexpr u32 DownKey = 40;
constexpr u32 DeleteKey = 46;
constexpr u32 EnterKey = 13;
constexpr char Backspace = 8;
constexpr char CarriageReturn = 13;

// One more than the number of line feeds, so null or empty text still counts as one line.
u32 LineCount(const char* text)
{
    u32 count = 1;
    for (; text && *text; ++text)
        if (*text == '\n')
            ++count;
    return count;
}

// Clamps to 0..32767 for the scroll bar's 16-bit values.
i16 Clamp16(i64 value)
{
    return value > 32767 ? i16(32767) : value < 0 ? i16(0) : i16(value);
}
} // namespace

Console::Console(Frame* parent, Alignment align) : Frame(parent, align)
{
    className = "Console";
    Construct();
}

Console::Console(Frame* parent, const Node& node) : Frame(parent, node)
{
    Construct();
}

Console::~Console()
{
    delete client;
    client = nullptr;
}

void Console::Construct()
{
    Action* invalidate = FindAction("Invalidate");
    scrollBar = new ScrollBar(this, alRight);
    scrollBar->Realize();
    scrollBar->ConnectDefault(invalidate);
    hScrollBar = new ScrollBar(this, alBottom);
    hScrollBar->Realize();
    // Never shown: its own AutoShow would show it again whenever its look applies.
    hScrollBar->SetAutoShow(false);
    hScrollBar->Hide();
    hScrollBar->ConnectDefault(invalidate);
    // The client takes the frame's name, or "Console" when it has none; the destructor deletes it.
    client = new ConsoleClient(*this, name ? name : "Console");
    SetTimer(CaretPeriod);
    // The startup lines go through Print like any output, so they count into the total.
    Print("Lumora Console");
    Print("Made by the Marchfeud developers");
}

Font* Console::TextFont() const
{
    return look ? look->GetFont() : nullptr;
}

i16 Console::LineHeight() const
{
    const i16 height = TextHeight(TextFont(), "X");
    return height < 1 ? i16(1) : height;
}

i32 Console::PageLines() const
{
    return scrollBar ? scrollBar->PageSize() : 0;
}

i32 Console::LinesBelow() const
{
    // Example: with 40 lines, a page of 8 and position 20, 12 lines are below; a negative result
    // clamps to 0.
    const i64 below = i64(totalLines) - PageLines() - (scrollBar ? scrollBar->Position() : 0);
    return below < 0 ? 0 : below > 32767 ? 32767 : i32(below);
}

void Console::UpdateRange()
{
    if (scrollBar)
        scrollBar->SetRange(Clamp16(totalLines), Clamp16(ClientRect().Height() / LineHeight()));
}

void Console::Load(const Node& node)
{
    Frame::Load(node);
    UpdateRange();
}

void Console::Loaded()
{
    Frame::Loaded();
    UpdateRange();
}

void Console::ApplyLook()
{
    Frame::ApplyLook();
    UpdateRange();
}

void Console::OnClientChange()
{
    UpdateRange();
}

bool Console::AddEntry(const char* text)
{
    if (!lines.Add(text ? text : ""))
        return false;
    totalLines += LineCount(text);
    return true;
}

void Console::Print(const char* text)
{
    // Checked before the entry is added, so a view that was at the end follows the new output
    // while a view scrolled back stays put.
    const bool atEnd = !scrollBar || scrollBar->IsAtEnd();
    if (!AddEntry(text))
        return;
    ComponentWatch self(this);
    UpdateRange();
    if (self && atEnd)
        ScrollToEnd();
    if (self)
        Invalidate();
}

void Console::SetPrompt(const char* text)
{
    if (!prompt.Assign(text))
        prompt.Clear();
    KeepInputInView();
}

void Console::SetInput(const char* text)
{
    if (!input.Assign(text))
        input.Clear();
    cursor = input.Length();
    KeepInputInView();
}

u32 Console::LastVisibleLine() const
{
    const i32 line = (scrollBar ? scrollBar->Position() : 0) + PageLines() - 1;
    return line < 0 ? 0 : u32(line);
}

void Console::ScrollToLine(u32 line)
{
    if (scrollBar)
        scrollBar->SetPosition(Clamp16(i64(line) - PageLines() + 1));
}

void Console::ScrollToEnd()
{
    if (scrollBar)
        scrollBar->End();
}

void Console::InvalidateInputLine()
{
    const Rect& area = ClientRect();
    const i16 height = LineHeight();
    // A strip one line high at the bottom of the client area.
    InvalidateRect(Rect(area.Left(), i16(area.Top() + area.Height() - height), area.Width(), height));
}

void Console::KeepInputInView()
{
    caretOn = 1;
    if (timer)
        timer->Reset();
    // Moving the caret left of the view scrolls back to the caret at once.
    if (cursor < inputOffset)
        inputOffset = cursor;
    Font* font = TextFont();
    const i32 room = ClientRect().Width() - TypedWidth(font, Prompt(), prompt.Length());
    // Drops leading characters until the text from inputOffset to the caret fits in the width left
    // after the prompt, stopping at the caret itself.
    while (cursor > inputOffset && TypedWidth(font, Input() + inputOffset, cursor - inputOffset) >= room)
        ++inputOffset;
    InvalidateInputLine();
}

void Console::OnTimer()
{
    if (!IsVisible(true))
        return;
    // Blinks only while the console has the focus in the active form; otherwise the caret is
    // turned off once, and later ticks repaint nothing.
    if (form && form->IsActive() && IsSelected())
        caretOn = caretOn ? 0 : 1;
    else if (caretOn)
        caretOn = 0;
    else
        return;
    InvalidateInputLine();
}

bool Console::KeyDown(KeyEvent& event)
{
    switch (event.Key())
    {
    case LeftKey:
        if (cursor == 0)
            return false;
        --cursor;
        break;
    case RightKey:
        if (cursor >= input.Length())
            return false;
        ++cursor;
        break;
    case DeleteKey:
        if (cursor >= input.Length())
            return false;
        input.Delete(u16(cursor), 1);
        break;
    case UpKey:
        if (historyIndex == 0)
            return false;
        // Leaving the line being typed for the history saves it, so Down past the newest entry can
        // bring it back.
        if (historyIndex >= history.Count() && !savedInput.Assign(input))
            savedInput.Clear();
        --historyIndex;
        SetInput(history.At(u16(historyIndex))->CStr());
        return true;
    case DownKey:
        if (historyIndex >= history.Count())
            return false;
        ++historyIndex;
        SetInput(historyIndex >= history.Count() ? savedInput.CStr() : history.At(u16(historyIndex))->CStr());
        return true;
    case EnterKey:
        // The line is entered when the key comes up.
        return true;
    default:
        return false;
    }
    KeepInputInView();
    return true;
}

bool Console::KeyUp(KeyEvent& event)
{
    if (event.Key() != EnterKey)
        return false;
    // A copy is taken because the input is cleared before the history and the client use the text.
    String entered(input);
    ComponentWatch self(this);
    AddEntry(Input());
    UpdateRange();
    ScrollToEnd();
    if (!self)
        return true;
    input.Clear();
    cursor = 0;
    KeepInputInView();
    Invalidate();
    // Empty lines are echoed but neither stored nor sent to the client.
    if (entered.IsEmpty())
        return true;
    const u16 count = history.Count();
    // A line equal to the newest history entry is not stored again but still goes to the client; a
    // failed store ends here without reaching the client.
    if ((count == 0 || !history.At(u16(count - 1))->Equals(entered.CStr())) && !history.Add(entered.CStr()))
        return true;
    // Browsing starts again past the newest entry.
    historyIndex = history.Count();
    if (client)
        client->HandleLine(entered.CStr());
    return true;
}

bool Console::Char(CharEvent& event)
{
    const char character = char(event.Char());
    if (character == Backspace)
    {
        if (cursor == 0)
            return false;
        --cursor;
        input.Delete(u16(cursor), 1);
    }
    else if (character == CarriageReturn || character == 0)
        return false;
    else
    {
        if (!input.InsertChar(u16(cursor), character))
            return false;
        ++cursor;
    }
    KeepInputInView();
    return true;
}
