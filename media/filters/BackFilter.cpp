/*
 * Forwards drawing and transforms to a target filter found by name, feeding the destination pixel
 * to it as its own source.
 */
#include "media/filters/BackFilter.h"

#include "foundation/datatree/Node.h"
#include "media/graphics/GraphicsManager.h"

BackFilter::BackFilter(const Node& node) : Filter(node)
{
    if (GraphicsManager* manager = GraphicsManager::Current())
        SetTarget(manager->FindFilter(node.GetText(0)));
}

void BackFilter::PutColor(u16& destination, const Color&)
{
    // The destination is passed as the source too, so the target filters what is already there.
    if (target)
        target->PutPixel(destination, destination);
}

void BackFilter::PutPixel(u16& destination, u16)
{
    if (target)
        target->PutPixel(destination, destination);
}

void BackFilter::ApplyColor(Color& color)
{
    if (target)
        target->ApplyColor(color);
}

void BackFilter::ApplyPixel(u16& pixel)
{
    if (target)
        target->ApplyPixel(pixel);
}
