#pragma once

// The floating window every dialog of the program derives from: a form of layer 1 with a title bar
// docked at its top, placed in the middle of the screen area left by docked forms each time it is
// shown when its record gives only its size, and movable by dragging any part of it that no child
// takes (unless it is aligned: a dialog with an Align other than alNone behaves as any form).
//
// Record header: x, y, width, height, caption places the dialog where it says (and it stays where it
// is dragged), moved in at each show just so far that it shows whole where the screen area is
// smaller than the place asks (one larger than the area stays as placed); width, height, caption
// centres it at every show; fewer values read nothing. A child entry "TitleBar" is read into the
// title bar: its properties and children.
//
// The look: a DialogLook names the look of the title bar (its title class) and gives the dialog its
// border; a dialog without a look keeps a title bar of class "TitleBar" and no border.

#include "foundation/geometry/Point.h"
#include "ui/forms/Form.h"

class TitleBar;

class Dialog : public Form
{
public:
    explicit Dialog(const char* caption);
    Dialog(i16 width, i16 height, const char* caption);
    Dialog(i16 x, i16 y, i16 width, i16 height, const char* caption);
    explicit Dialog(const Node& node);
    // A dialog of another layer (a passive one floats above the screens, never active).
    Dialog(FormLayer layer, const Node& node);
    ~Dialog() override;

    void ReadAlign(const Node& node) override;
    // A "Caption" property reaches the title bar too.
    bool ReadProperty(const Node& node) override;
    bool ReadChild(const Node& node) override;
    void CaptionChanged() override;
    void ApplyLook() override;
    void OnShow() override;
    bool StylusDown(StylusEvent& event) override;
    bool StylusUp(StylusEvent& event) override;
    bool StylusMove(StylusEvent& event) override;
    void ActiveChanged() override;

    TitleBar* GetTitleBar() const { return titleBar; }
    bool IsCentered() const { return centered != 0; }
    void SetCentered(bool flag) { centered = flag ? 1 : 0; }
    bool IsMovable() const { return movable != 0; }
    void SetMovable(bool flag) { movable = flag ? 1 : 0; }
    bool IsDragging() const { return dragging != 0; }

private:
    void MakeTitleBar();

    TitleBar* titleBar = nullptr;
    u8 centered = 0;
    u8 movable = 1;
    u8 dragging = 0;
    Point grabOffset;
};
