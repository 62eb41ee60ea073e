/*
 * Draws as a plain look, except nothing when transparent without a bitmap.
 */
#include "ui/looks/ListBoxLook.h"

void ListBoxLook::Draw(Component& component)
{
    const Appearance& appearance = Current();
    if (!appearance.Bitmap() && appearance.IsTransparent())
        return;
    Look::Draw(component);
}
