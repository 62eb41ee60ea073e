/*
 * Draws a progress bar from a two-row strip bitmap and overlays the bar's text, optionally with a
 * shadow. DrawRow draws one row of the strip: its two ends blitted directly and its middle tiled.
 * Draw first lays down the empty row over the whole width, then the full row over the filled
 * width, then the text.
 */
#include "ui/looks/ProgressBarLook.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/fonts/TextLayout.h"
#include "media/pictures/Bitmap.h"
#include "media/pictures/TiledDrawing.h"
#include "ui/controls/ProgressBar.h"

namespace
{
// One row of the strip over (0, 0, width, rowHeight): the ends of the source cap width drawn
// `capWidth` wide (the left end's left part, the right end's right part), the middle tiled between.
void DrawRow(Bitmap& strip, i16 row, i16 rowHeight, i16 sourceCap, i16 capWidth, i16 width)
{
    const i16 top = i16(row * rowHeight);
    const i16 stripWidth = strip.Width();
    // The left end is taken from the source's left edge. When capWidth is less than sourceCap,
    // only the left part of the source's left third is drawn.
    strip.Blit(Rect(0, top, capWidth, rowHeight), Point(0, 0));
    const i16 middle = i16(stripWidth - 2 * sourceCap);
    // The middle is tiled only when the strip has a middle and the row is wider than its two ends.
    // For example, a width of 100 with capWidth 30 tiles x 30 to 70.
    if (middle > 0 && width > 2 * capWidth)
        DrawTiled(strip, Rect(sourceCap, top, middle, rowHeight),
                  Rect(capWidth, 0, i16(width - 2 * capWidth), rowHeight));
    // The right end is cut from the source's right edge and placed flush with the row's right
    // edge.
    strip.Blit(Rect(i16(stripWidth - capWidth), top, capWidth, rowHeight), Point(i16(width - capWidth), 0));
}
} // namespace

ProgressBarLook::ProgressBarLook(const Appearance& parent, const Node& node) : Look(parent, node)
{
    SetTransparent(true);
}

bool ProgressBarLook::ReadProperty(const Node& node)
{
    if (Look::ReadProperty(node))
        return true;
    if (!node.IsName("Shadow"))
        return false;
    shadow = node.GetBoolean(0, true) ? 1 : 0;
    return true;
}

void ProgressBarLook::Draw(Component& component)
{
    Canvas* canvas = Canvas::Current();
    const auto* bar = dynamic_cast<const ProgressBar*>(&component);
    if (!canvas || !bar)
    {
        Look::Draw(component);
        return;
    }
    const Appearance& appearance = Current();
    const i16 width = component.Width();
    if (::Bitmap* strip = appearance.Bitmap())
    {
        // For example, a strip 90×20 gives rows 10 high and source ends 30 wide. A strip too small
        // for either gives nothing but the text.
        const i16 rowHeight = i16(strip->Height() / 2);
        const i16 cap = i16(strip->Width() / 3);
        if (rowHeight > 0 && cap > 0)
        {
            DrawRow(*strip, 0, rowHeight, cap, cap, width);
            const i16 filled = ProgressBar::FilledWidth(width, bar->Maximum(), bar->Position());
            if (filled > 0)
            {
                // The source ends stay a third of the strip; drawn, they take at most a third of
                // the filled part.
                i16 capWidth = i16(filled / 3);
                // For example, with a 90-wide strip (cap 30): filled 2 gives 0, which is raised to
                // 1; filled 40 gives 13; filled 120 gives 40, which is clamped to 30.
                if (capWidth < 1)
                    capWidth = 1;
                if (capWidth > cap)
                    capWidth = cap;
                DrawRow(*strip, 1, rowHeight, cap, capWidth, filled);
            }
        }
    }
    // A bar with a maximum of 0 shows no text, though the empty row is still drawn.
    if (bar->Maximum() == 0)
        return;
    Font* font = GetFont();
    const Rect whole(component.Extent());
    if (shadow)
    {
        canvas->SetTextColor(appearance.GetBackColor());
        // The shadow is drawn half transparent. The text colour and full opacity are then restored
        // for the main text, in the current appearance's text colour.
        canvas->SetOpacity(128);
        DrawTextInRect(font, whole.OffsetBy(Point(1, 1)), bar->Text(), taCenter, false);
        canvas->SetTextColor(appearance.GetTextColor());
        canvas->SetOpacity(255);
    }
    DrawTextInRect(font, whole, bar->Text(), taCenter, false);
}
