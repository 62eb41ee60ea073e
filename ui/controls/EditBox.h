#pragma once

// The text entry field: one line that scrolls sideways so that its caret stays in view, or several
// lines that wrap. Tapped, it takes the focus (it is a member of its form's focus group); while it
// has the focus in the active form its caret blinks every 200 ms. It edits its text from the
// characters and keys the form hands it (typed on a hardware keyboard or the on-screen one),
// limits the typed length, accepts only the characters of its filter, can be read-only, fires
// "Change" after every change of its text and "Default" when Enter is released in a single-line
// box. Keys it does not use go on to the form's default and cancel buttons.
//
// Record: the header is the component's; ".ReadOnly", ".MultiLine" (a bare key is true),
// ".MaxLength(N)" (0: no limit), ".Text(Text)" and ".Filter(Characters)". It draws through its
// look ("EditBox", an EditBoxLook), whose "Border" margins keep the text in.
//
// A single-line box draws its text as typed (TypedText), so the caret stands exactly after the
// characters before it.

#include "foundation/text/String.h"
#include "ui/components/Component.h"

class Font;

class EditBox : public Component
{
public:
    EditBox(Frame* parent, i16 x, i16 y, i16 width, i16 height, bool multiLine);
    EditBox(Frame* parent, const Node& node);

    // Adds "Change".
    Event* CreateEvent(const char* eventName) override;
    bool ReadProperty(const Node& node) override;
    void OnResize() override;
    void OnTimer() override;
    bool KeyDown(KeyEvent& event) override;
    bool KeyUp(KeyEvent& event) override;
    bool Char(CharEvent& event) override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    // Losing the focus hides the caret; gaining it shows the caret at once.
    void OnSelectionChanged() override;

    void SetReadOnly(bool flag) { readOnly = flag ? 1 : 0; }
    void SetMultiLine(bool flag) { multiLine = flag ? 1 : 0; }
    void SetFilter(const char* characters);
    void SetMaxLength(u16 length) { maxLength = length; }
    // Nothing for an equal text; otherwise the text is replaced (neither limit nor filter apply),
    // the caret goes to its end, the box repaints and fires "Change".
    void SetText(const char* newText);
    // Nothing when empty; otherwise empties the text, caret 0, repaint, "Change".
    void Clear();
    // Beyond the end goes to the end; repaints (no "Change").
    void SetCaretPosition(u16 index);

    const String& TextRef() const { return text; }
    const char* Text() const { return text.CStr() ? text.CStr() : ""; }
    u16 Length() const { return text.Length(); }
    u16 MaxLength() const { return maxLength; }
    u16 CaretPosition() const { return caret; }
    u16 FirstVisible() const { return firstVisible; }
    bool IsReadOnly() const { return readOnly != 0; }
    bool IsMultiLine() const { return multiLine != 0; }
    bool IsCaretShown() const { return caretShown != 0; }
    const String& Filter() const { return filter; }
    // The box has the focus of the active form and shows with all its ancestors.
    bool HasFocusInActiveForm() const;
    // The font of the look; null without a look.
    Font* TextFont() const;

private:
    void Construct();
    // Shows or hides the caret as the focus says, restarts the blink and keeps the caret in view.
    void UpdateCaret();
    // UpdateCaret and repaint.
    void CaretMoved();
    // CaretMoved and "Change".
    void TextChanged();
    // Places the caret at the x of a screen point (see the caret placement in the look's margins).
    void PlaceCaret(const Point& point);
    bool Insert(char character);

    u8 readOnly = 0;
    u8 multiLine = 0;
    String filter;
    String text;
    u16 maxLength = 0;
    u16 firstVisible = 0;
    u16 caret = 0;
    u8 caretShown = 0;
};
