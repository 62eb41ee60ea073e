/*
 * Records a panel's laid-out items and, against an earlier record, invalidates only what changed.
 * A layout calls Start, then Add once per item; Forget, or an append that fails, makes the next
 * comparison repaint everything. Items are matched by index, so an item inserted early shifts and
 * repaints every later one.
 */
#include "app/panels/ShownFigures.h"

#include "ui/components/Component.h"

#include <cstring>

void ShownFigures::Forget()
{
    figures.Clear();
    width = 0;
    recorded = false;
}

void ShownFigures::Start(i16 layoutWidth)
{
    figures.Clear();
    width = layoutWidth;
    recorded = true;
}

void ShownFigures::Add(const Picture* icon, const Rect& iconRect, const char* figure, const Rect& figureRect)
{
    if (!figures.Append(Figure()))
    {
        recorded = false;
        return;
    }
    Figure& added = figures[figures.Count() - 1];
    added.icon = icon;
    added.iconRect = iconRect;
    added.figureRect = figureRect;
    // At most eleven characters are copied. The twelfth byte keeps the zero from the
    // value-initialised Figure, so the text always ends.
    std::strncpy(added.figure, figure ? figure : "", sizeof added.figure - 1);
}

void ShownFigures::InvalidateChanges(const ShownFigures& earlier, Component& panel) const
{
    if (!recorded || !earlier.recorded || width != earlier.width)
    {
        panel.Invalidate();
        return;
    }
    const u32 count = figures.Count() > earlier.figures.Count() ? figures.Count() : earlier.figures.Count();
    for (u32 i = 0; i < count; ++i)
    {
        const Figure* now = i < figures.Count() ? &figures[i] : nullptr;
        const Figure* before = i < earlier.figures.Count() ? &earlier.figures[i] : nullptr;
        const bool sameIcon =
            now && before && now->icon == before->icon && now->iconRect.Equals(before->iconRect);
        const bool sameFigure = now && before && std::strcmp(now->figure, before->figure) == 0 &&
                                now->figureRect.Equals(before->figureRect);
        // Both the old and the new rectangles are invalidated, so a moved item is cleared where it
        // was and drawn where it now is.
        for (const Figure* figure : {before, now})
        {
            if (!figure)
                continue;
            if (!sameIcon && figure->icon)
                panel.InvalidateRect(figure->iconRect);
            if (!sameFigure)
                panel.InvalidateRect(figure->figureRect);
        }
    }
}
