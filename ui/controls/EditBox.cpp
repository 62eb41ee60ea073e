/*
 * Implements a text field that edits its String through Char and KeyDown, keeps the caret as an
 * index into the text, and scrolls a single line by keeping firstVisible, the first character
 * drawn. Every change of text goes through TextChanged, which runs CaretMoved and then fires
 * "Change". Every move of the caret goes through CaretMoved, which reruns UpdateCaret to show the
 * caret and keep it in view, then repaints. A repeating timer drives the blink, and stylus presses
 * map an x to a character index using the font's advances.
 */
#include "ui/controls/EditBox.h"

#include "foundation/datatree/Node.h"
#include "media/fonts/Font.h"
#include "media/fonts/TypedText.h"
#include "ui/components/ComponentWatch.h"
#include "ui/events/CharEvent.h"
#include "ui/events/KeyEvent.h"
#include "ui/events/StylusEvent.h"
#include "ui/forms/Form.h"
#include "ui/looks/Look.h"
#include "ui/timers/Timer.h"

#include <cstring>

namespace
{
// Blink period in milliseconds; each edit or caret move shows the caret and restarts the period,
// so the caret stays visible while typing.
constexpr u32 CaretPeriod = 200;
// Virtual key codes compared in KeyDown and KeyUp.
constexpr u32 LeftKey = 37;
constexpr u32 RightKey = 39;
constexpr u32 DeleteKey = 46;
constexpr u32 EnterKey = 13;
// Character codes from CharEvent, handled in Char.
constexpr char Backspace = 8;
constexpr char LineFeed = 10;
constexpr char CarriageReturn = 13;
} // namespace

EditBox::EditBox(Frame* parent, i16 x, i16 y, i16 width, i16 height, bool multiLine)
    : Component(parent, x, y, width, height), multiLine(multiLine ? 1 : 0)
{
    className = "EditBox";
    Construct();
}

EditBox::EditBox(Frame* parent, const Node& node) : Component(parent, node)
{
    readOnly = node.PropertyBoolean("ReadOnly", false) ? 1 : 0;
    // Read here because ReadProperty only claims MultiLine, MaxLength and Text without reading
    // them.
    multiLine = node.PropertyBoolean("MultiLine", false) ? 1 : 0;
    const i32 limit = node.FindPropertyOrEmpty("MaxLength")->GetInteger(0, 0);
    // Clamped into the u16 range; e.g. -5 gives 0 (no limit) and 70000 gives 65535.
    maxLength = limit < 0 ? 0 : limit > 65535 ? 65535 : u16(limit);
    // If Assign fails, the box starts empty.
    if (!text.Assign(node.FindPropertyOrEmpty("Text")->GetText(0)))
        text.Clear();
    // The caret starts after the last character.
    caret = text.Length();
    Construct();
}

void EditBox::Construct()
{
    firstVisible = 0;
    caretShown = 0;
    // Without a form the box joins no focus group.
    if (form)
        SetGroup(&form->FocusGroup());
    // The timer runs for the box's whole life; OnTimer decides whether to blink.
    SetTimer(CaretPeriod);
}

Event* EditBox::CreateEvent(const char* eventName)
{
    if (Event* event = Component::CreateEvent(eventName))
        return event;
    // Tried only after the component's own events; any other unknown name gives null.
    if (eventName && std::strcmp(eventName, "Change") == 0)
        return AddEvent("Change");
    return nullptr;
}

bool EditBox::ReadProperty(const Node& node)
{
    if (Component::ReadProperty(node))
        return true;
    if (node.IsName("ReadOnly"))
        readOnly = node.GetBoolean(0, true) ? 1 : 0;
    else if (node.IsName("Filter"))
        SetFilter(node.GetText(0));
    else
        // Read when the box is made.
        return node.IsName("MultiLine") || node.IsName("MaxLength") || node.IsName("Text");
    return true;
}

void EditBox::SetFilter(const char* characters)
{
    // If Assign fails the filter is emptied, and an empty filter accepts every character.
    if (!filter.Assign(characters))
        filter.Clear();
}

bool EditBox::HasFocusInActiveForm() const
{
    return form && form->IsActive() && IsSelected() && IsVisible(true);
}

Font* EditBox::TextFont() const
{
    return look ? look->GetFont() : nullptr;
}

void EditBox::UpdateCaret()
{
    if (!look)
        return;
    // The caret is shown only while the box has the focus in the active form.
    caretShown = HasFocusInActiveForm() ? 1 : 0;
    if (timer)
        timer->Reset();
    // When the caret moves left of the view, the view starts at the caret.
    if (caret < firstVisible)
        firstVisible = caret;
    const Margins& border = look->GetBorder();
    const i32 room = i32(size.width) - border.Horizontal();
    Font* font = TextFont();
    const char* characters = Text();
    // Moves the view right one character at a time until the text from firstVisible to the caret
    // fits inside the border; e.g. with room 100, characters 12 wide and the caret at 10,
    // firstVisible stops at 2 (8 characters, 96 wide).
    while (caret > firstVisible && TypedWidth(font, characters + firstVisible, caret - firstVisible) >= room)
        ++firstVisible;
}

void EditBox::CaretMoved()
{
    UpdateCaret();
    Invalidate();
}

void EditBox::TextChanged()
{
    ComponentWatch self(this);
    // "Change" fires after the caret and the view are updated, and only if the box still exists.
    CaretMoved();
    if (self)
        FireEvent("Change");
}

void EditBox::SetText(const char* newText)
{
    // Null counts as empty text, so setting null on an empty box does nothing.
    if (std::strcmp(Text(), newText ? newText : "") == 0)
        return;
    // A failed assignment keeps the old text and caret and fires nothing.
    if (!text.Assign(newText))
        return;
    caret = text.Length();
    TextChanged();
}

void EditBox::Clear()
{
    if (text.IsEmpty())
        return;
    text.Clear();
    caret = 0;
    TextChanged();
}

void EditBox::SetCaretPosition(u16 index)
{
    // E.g. 20 on a 5-character text puts the caret at 5.
    if (index > text.Length())
        index = text.Length();
    if (index == caret)
        return;
    caret = index;
    CaretMoved();
}

void EditBox::OnResize()
{
    UpdateCaret();
}

void EditBox::OnTimer()
{
    if (!IsVisible(true))
        return;
    // The caret blinks while the box is focused; an unfocused box gets one more tick to hide a
    // caret left shown.
    if (HasFocusInActiveForm() || caretShown)
    {
        caretShown = caretShown ? 0 : 1;
        Invalidate();
    }
}

void EditBox::OnSelectionChanged()
{
    if (IsSelected())
        UpdateCaret();
    else
        caretShown = 0;
    Invalidate();
}

bool EditBox::KeyDown(KeyEvent& event)
{
    switch (event.Key())
    {
    case LeftKey:
        // Keys that cannot move the caret or delete return false, so the form passes them on.
        if (caret == 0)
            return false;
        --caret;
        CaretMoved();
        return true;
    case RightKey:
        if (caret >= text.Length())
            return false;
        ++caret;
        CaretMoved();
        return true;
    case DeleteKey:
        if (readOnly || caret >= text.Length())
            return false;
        // Delete removes the character after the caret; the caret stays where it is.
        text.Delete(caret, 1);
        TextChanged();
        return true;
    case EnterKey:
        // Enter is taken in an editable multi-line box, where Char inserts the line break;
        // otherwise it is left to the form, and KeyUp fires Default for a single line.
        return multiLine && !readOnly;
    default:
        return false;
    }
}

bool EditBox::KeyUp(KeyEvent& event)
{
    // The release is never reported as taken, even when Default fired.
    if (event.Key() == EnterKey && !multiLine && !readOnly)
        FireDefault(this);
    return false;
}

bool EditBox::Insert(char character)
{
    // E.g. with maxLength 3 and the text "abc", every further character is refused; 0 means no
    // limit.
    if (readOnly || (maxLength > 0 && text.Length() >= maxLength))
        return false;
    if (!filter.IsEmpty() && !filter.FindChar(character))
        return false;
    if (!text.InsertChar(caret, character))
        return false;
    ++caret;
    TextChanged();
    return true;
}

bool EditBox::Char(CharEvent& event)
{
    const char character = char(event.Char());
    if (character == Backspace)
    {
        if (readOnly || caret == 0)
            return false;
        // Backspace steps the caret back, then deletes the character now after it.
        --caret;
        text.Delete(caret, 1);
        TextChanged();
        return true;
    }
    if (character == LineFeed || character == CarriageReturn)
        return multiLine && Insert(LineFeed);
    // A NUL would end the text where it stands.
    if (character == 0)
        return false;
    return Insert(character);
}

void EditBox::PlaceCaret(const Point& point)
{
    if (!look || !form)
        return;
    // Converts the screen x to the box's own x by removing the form's top left and the box's
    // origin.
    const i32 x = i32(point.x) - form->TopLeft().x - origin.x;
    const Margins& border = look->GetBorder();
    // A point in the left margin steps the caret one to the left, so dragging into the margin
    // scrolls back one character per move.
    if (x < border.leftTop.width)
    {
        if (caret > 0)
            SetCaretPosition(u16(caret - 1));
        return;
    }
    if (x > i32(size.width) - border.rightBottom.width)
    {
        // A point in the right margin steps the caret one to the right; SetCaretPosition caps it
        // at the text's end.
        SetCaretPosition(u16(caret + 1));
        return;
    }
    Font* font = TextFont();
    const i32 inside = x - border.leftTop.width;
    const i32 tracking = font ? font->Tracking() : 0;
    const u16 length = text.Length();
    const char* characters = Text();
    i32 width = 0;
    // Counting starts at the first visible character, since that character is drawn at the
    // border's inner edge.
    u16 index = firstVisible > length ? length : firstVisible;
    while (index < length && font)
    {
        const i32 advance = font->Advance(u8(characters[index]));
        // The caret goes before a character whose middle lies right of the point; e.g. tracking 1,
        // advance 8, inside 13: the middle 5 passes (width 9), then 14 > 13, so the index is
        // firstVisible+1.
        if (tracking + advance / 2 + width > inside)
            break;
        width += tracking + advance;
        ++index;
    }
    SetCaretPosition(index);
}

bool EditBox::StylusDown(StylusEvent& event)
{
    ComponentWatch self(this);
    // The component's press handling runs first; the caret is placed only if the box survived it.
    Component::StylusDown(event);
    if (self)
        PlaceCaret(event.Position());
    return true;
}

bool EditBox::StylusMove(StylusEvent& event)
{
    PlaceCaret(event.Position());
    return true;
}
