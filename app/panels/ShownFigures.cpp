#include "app/panels/ShownFigures.h"

#include "ui/components/Component.h"

#include <cstring>

void ShownFigures::Forget()
{
    figures.clear();
    width = 0;
    recorded = false;
}

void ShownFigures::Start(i16 layoutWidth)
{
    figures.clear();
    width = layoutWidth;
    recorded = true;
}

void ShownFigures::Add(const Picture* icon, const Rect& iconRect, const char* figure, const Rect& figureRect)
{
    Figure& added = figures.emplace_back();
    added.icon = icon;
    added.iconRect = iconRect;
    added.figureRect = figureRect;
    std::strncpy(added.figure, figure ? figure : "", sizeof added.figure - 1);
}

void ShownFigures::InvalidateChanges(const ShownFigures& earlier, Component& panel) const
{
    if (!recorded || !earlier.recorded || width != earlier.width)
    {
        panel.Invalidate();
        return;
    }
    const size_t count = figures.size() > earlier.figures.size() ? figures.size() : earlier.figures.size();
    for (size_t i = 0; i < count; ++i)
    {
        const Figure* now = i < figures.size() ? &figures[i] : nullptr;
        const Figure* before = i < earlier.figures.size() ? &earlier.figures[i] : nullptr;
        const bool sameIcon =
            now && before && now->icon == before->icon && now->iconRect.Equals(before->iconRect);
        const bool sameFigure = now && before && std::strcmp(now->figure, before->figure) == 0 &&
                                now->figureRect.Equals(before->figureRect);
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
