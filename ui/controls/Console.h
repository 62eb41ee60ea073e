#pragma once

// The debug console's terminal: it keeps every line of output, shows the newest at the bottom above
// an input line (the prompt, then the text being typed with its caret), keeps the entered lines as
// a history to browse with Up and Down, and hands each entered line to its service client
// (ConsoleClient), through which the services' output comes back. The output only grows.
//
// Lines. Every printed text is one output entry (it may hold several lines, one per line feed);
// the total counts the input line and every line of every entry. The vertical scroll bar's
// position is the first line shown, its page the lines that fit, its maximum the total. New output
// keeps the view at the end when it was there; entering a line always returns to the end.
//
// Keys (offered by the form when the console has the focus): Left, Right and Delete edit the
// input, Up and Down browse the history, Enter enters the line when it is released; characters
// are inserted at the caret, Backspace removes the one before it. Keys the console cannot use
// (Left at the start, Backspace at 0, ...) are not taken. The input scrolls sideways so that the
// caret stays in view; the caret blinks every 200 ms while the console has the focus in the
// active form.
//
// It draws through its look ("Console", a ConsoleLook) in the look's font, the text as typed
// (TypedText), one line of the font's height each (at least 1 pixel). A horizontal scroll bar
// is made for the look's sake and stays hidden.

#include "foundation/text/String.h"
#include "foundation/text/StringList.h"
#include "ui/components/Frame.h"

class ConsoleClient;
class Font;
class ScrollBar;

class Console : public Frame
{
public:
    Console(Frame* parent, Alignment align);
    Console(Frame* parent, const Node& node);
    ~Console() override;

    // Then the lines that fit.
    void Load(const Node& node) override;
    void Loaded() override;
    void ApplyLook() override;
    void OnTimer() override;
    bool KeyDown(KeyEvent& event) override;
    bool KeyUp(KeyEvent& event) override;
    bool Char(CharEvent& event) override;
    // The lines that fit follow the client area.
    void OnClientChange() override;

    // Appends the text as one output entry (see above) and repaints.
    void Print(const char* text);
    // Replace the prompt (null: none) or the input (the caret goes to its end); the input line
    // repaints.
    void SetPrompt(const char* text);
    void SetInput(const char* text);
    // The last line shown: scroll position + page - 1, at least 0.
    u32 LastVisibleLine() const;
    // Scrolls so that the line is the last one shown (as far as the bar allows).
    void ScrollToLine(u32 line);
    void ScrollToEnd();

    ConsoleClient* Client() const { return client; }
    ScrollBar* VerticalBar() const { return scrollBar; }
    ScrollBar* HorizontalBar() const { return hScrollBar; }
    const char* Prompt() const { return prompt.CStr() ? prompt.CStr() : ""; }
    const char* Input() const { return input.CStr() ? input.CStr() : ""; }
    const StringList& Lines() const { return lines; }
    const StringList& History() const { return history; }
    u32 TotalLines() const { return totalLines; }
    u32 HistoryIndex() const { return historyIndex; }
    u32 InputOffset() const { return inputOffset; }
    u32 Cursor() const { return cursor; }
    bool IsCaretOn() const { return caretOn != 0; }
    // The lines that fit in the client area (the scroll bar's page).
    i32 PageLines() const;
    // Lines of the view hidden below it: total - page - scroll position, at least 0.
    i32 LinesBelow() const;
    // The look's font (null without a look) and its line height, at least 1.
    Font* TextFont() const;
    i16 LineHeight() const;

private:
    void Construct();
    // The scroll bar's range from the total and the page.
    void UpdateRange();
    // Counts the entry's lines into the total; false when the entry could not be stored.
    bool AddEntry(const char* text);
    // Caret on, blink restarted, input scrolled so that the caret shows; then the input line repaints.
    void KeepInputInView();
    void InvalidateInputLine();

    ConsoleClient* client = nullptr;
    ScrollBar* hScrollBar = nullptr;
    ScrollBar* scrollBar = nullptr;
    String prompt;
    String input;
    String savedInput;
    StringList lines;
    StringList history;
    u32 totalLines = 1;
    u32 historyIndex = 0;
    u32 inputOffset = 0;
    u32 cursor = 0;
    u8 caretOn = 0;
};
