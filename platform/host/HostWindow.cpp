/*
 * Keeps a window's update region as a single bounding rectangle. Invalidate clips the given
 * rectangle to the window and widens the bounds to cover it. Validate clears the region, or trims
 * it, only when the validated rectangle covers the whole region or a full-width or full-height
 * strip along one of its edges.
 */
#include "platform/host/HostWindow.h"

void HostWindow::Invalidate(const RECT* rect)
{
    RECT area{0, 0, width, height};
    if (rect)
    {
        area.left = rect->left > 0 ? rect->left : 0;
        area.top = rect->top > 0 ? rect->top : 0;
        area.right = rect->right < width ? rect->right : width;
        area.bottom = rect->bottom < height ? rect->bottom : height;
    }
    // A rectangle that is empty after clipping adds nothing, for example left 120 and right 150 on
    // a window 100 wide, which clips to 120..100.
    if (area.left >= area.right || area.top >= area.bottom)
        return;
    if (!hasUpdate)
    {
        update = area;
        hasUpdate = true;
        return;
    }
    if (area.left < update.left)
        update.left = area.left;
    if (area.top < update.top)
        update.top = area.top;
    if (area.right > update.right)
        update.right = area.right;
    if (area.bottom > update.bottom)
        update.bottom = area.bottom;
}

void HostWindow::Validate(const RECT* rect)
{
    if (!hasUpdate)
        return;
    if (!rect)
    {
        hasUpdate = false;
        return;
    }
    bool coversWidth = rect->left <= update.left && rect->right >= update.right;
    bool coversHeight = rect->top <= update.top && rect->bottom >= update.bottom;
    if (coversWidth && coversHeight)
    {
        hasUpdate = false;
    }
    else if (coversWidth && rect->top <= update.top && rect->bottom > update.top)
    {
        // The strip spans the full width and overlaps the top edge, so the region now starts below
        // it: rows 10..50 validated by rows 0..20 become rows 20..50. A strip that touches neither
        // edge matches no case and leaves the region unchanged.
        update.top = rect->bottom;
    }
    else if (coversWidth && rect->bottom >= update.bottom && rect->top < update.bottom)
    {
        update.bottom = rect->top;
    }
    else if (coversHeight && rect->left <= update.left && rect->right > update.left)
    {
        update.left = rect->right;
    }
    else if (coversHeight && rect->right >= update.right && rect->left < update.right)
    {
        update.right = rect->left;
    }
}
