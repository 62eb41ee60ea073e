#include "media/graphics/GraphicsManager.h"

#include "foundation/datatree/Node.h"
#include "media/color/Color.h"
#include "media/filters/Filter.h"
#include "media/filters/FilterClass.h"

#include <cstring>

GraphicsManager* GraphicsManager::current = nullptr;

GraphicsManager::GraphicsManager()
{
    current = this;
    Color::black.Set(0, 0, 0);
    Color::white.Set(255, 255, 255);
}

GraphicsManager::~GraphicsManager()
{
    if (current == this)
        current = nullptr;
}

void GraphicsManager::AddFilterClass(FilterClass* filterClass)
{
    if (filterClass && !filterClasses.Append(filterClass))
        delete filterClass;
}

void GraphicsManager::AddFilter(Filter* filter)
{
    if (filter && !filters.Append(filter))
        delete filter;
}

Filter* GraphicsManager::FindFilter(const char* name) const
{
    if (!name)
        return nullptr;
    for (Filter* filter : filters)
        if (filter->Matches(name))
            return filter;
    return nullptr;
}

Filter* GraphicsManager::CreateFilter(const Node& node) const
{
    const char* type = node.GetType();
    if (!type)
        return nullptr;
    for (FilterClass* filterClass : filterClasses)
        if (std::strcmp(filterClass->Name(), type) == 0)
            return filterClass->Create(node);
    return nullptr;
}
