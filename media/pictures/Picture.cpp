/*
 * Compares names and centres pictures, drawing every time through the subclass's Draw.
 */
#include "media/pictures/Picture.h"

#include <cstring>

bool Picture::IsNamed(const char* text) const
{
    if (name == text)
        return true;
    if (!name || !text)
        return false;
    return std::strcmp(name, text) == 0;
}

void Picture::DrawCentered(i16 x, i16 y)
{
    Draw(i16(x - size.width / 2), i16(y - size.height / 2));
}

void Picture::DrawCentered(const Point& point)
{
    DrawCentered(point.x, point.y);
}

void Picture::DrawCenteredIn(const Size& area)
{
    // Example: a 20 x 10 picture in a 100 x 50 area draws at (40, 20).
    Draw(i16((area.width - size.width) / 2), i16((area.height - size.height) / 2));
}

void Picture::DrawCenteredIn(const Rect& area)
{
    DrawCentered(area.Center());
}
