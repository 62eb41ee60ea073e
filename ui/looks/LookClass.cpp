/*
 * Makes plain looks: either copies of a look or new looks built from the style's default
 * appearance. CopyWith and Create then load the node over the result.
 */
#include "ui/looks/LookClass.h"

#include "ui/looks/Style.h"

Look* LookClass::Copy(const Look& look) const
{
    Look* copy = new Look(look);
    // Runs with no node to load, unlike CopyWith, which runs Load and OnLoaded instead.
    copy->OnCopied();
    return copy;
}

Look* LookClass::CopyWith(const Look& look, const Node& node) const
{
    return Loaded(new Look(look), node);
}

Look* LookClass::Create(const Style& style, const Node& node) const
{
    return Loaded(new Look(style.GetAppearance(), node), node);
}
