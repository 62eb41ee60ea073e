/*
 * Chains two owned filters' colour transforms. It builds them from node children through the
 * graphics manager or clones them from given filters, and deletes them when replaced or destroyed.
 */
#include "media/filters/CompositeFilter.h"

#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"

CompositeFilter::CompositeFilter(const Node& node) : Filter(node)
{
    GraphicsManager* manager = GraphicsManager::Current();
    if (!manager)
        return;
    if (const Node* child = node.FindChild("Primary"))
        primary = manager->CreateFilter(*child);
    if (const Node* child = node.FindChild("Secondary"))
        secondary = manager->CreateFilter(*child);
}

CompositeFilter::CompositeFilter(const Filter* primary, const Filter* secondary)
{
    SetFilters(primary, secondary);
}

CompositeFilter::~CompositeFilter()
{
    // Both construction paths leave the composite owning its parts, either as fresh filters from
    // the manager or as clones.
    delete primary;
    delete secondary;
}

Filter* CompositeFilter::Clone() const
{
    // The new composite clones the parts through SetFilters, so the copy shares no part with this
    // one.
    return new CompositeFilter(primary, secondary);
}

void CompositeFilter::ApplyColor(Color& color)
{
    // A pixel reaches this through the base ApplyPixel, which unpacks it, so both parts see 8-bit
    // components.
    if (primary)
        primary->ApplyColor(color);
    if (secondary)
        secondary->ApplyColor(color);
}

void CompositeFilter::SetFilters(const Filter* newPrimary, const Filter* newSecondary)
{
    Replace(primary, newPrimary);
    Replace(secondary, newSecondary);
}

void CompositeFilter::Replace(Filter*& part, const Filter* with)
{
    // The clone is made first: the part given may be the one held now.
    Filter* clone = with ? with->Clone() : nullptr;
    delete part;
    part = clone;
}
