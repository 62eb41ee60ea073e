#pragma once

// The base of the small panels that show one game object: an entity, a player, a land, a stock,
// an army. A panel holds a pointer to what it shows (never owned; the caller sets it again, or
// none, when the object goes away) and leaves drawing and sizing to its look (InfoLook), which
// must be of the panel's own kind: a panel whose style gives it a look of another kind draws
// nothing and keeps its size.
//
// A panel whose record leaves its width or height 0, and that is not docked "alClient", is sized
// by its look: at once when it has one, again whenever what it shows changes (UpdateInfo) or it
// takes a new look. Record, besides the hinted control's ".Hint" and ".HoldHint":
//   ".ExtraSpace(N)"  pixels (scaled) added to the width the entity, player and land looks give.

#include "ui/controls/HintedControl.h"

class InfoLook;

class InfoPanel : public HintedControl
{
public:
    InfoPanel(Frame* parent, const Node& node);

    // Alignment and position as every component reads them; then the panel is auto-sized when it
    // is not docked "alClient" and its width or height is 0.
    void ReadAlign(const Node& node) override;
    bool ReadProperty(const Node& node) override;
    // A new look may change the size.
    void ApplyLook() override;
    // The look of the panel's kind draws it; any other draws nothing.
    void DrawLook() override;
    // The look paints no background.
    bool IsTransparent() const override { return true; }

    // With auto size and a look of its kind the look sizes the panel; then it repaints what
    // changed (InvalidateShown). Callers that change the shown object in place (a stock that was
    // spent) call it.
    void UpdateInfo();

    bool HasAutoSize() const { return autoSize != 0; }
    i16 ExtraSpace() const { return extraSpace; }
    // The look when it is of the panel's kind; null otherwise.
    InfoLook* GetInfoLook() const;

protected:
    // The kind of look that draws this panel (its look class's name).
    virtual const char* LookKind() const = 0;
    // Invalidates what UpdateInfo's object now shows differently: here the whole panel.
    virtual void InvalidateShown();

private:
    i16 extraSpace = 0;
    u8 autoSize = 0;
};
