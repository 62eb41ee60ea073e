#include "ui/looks/StyleManager.h"

#include "ui/looks/LookClass.h"

StyleManager* StyleManager::current = nullptr;

StyleManager::StyleManager()
{
    current = this;
}

StyleManager::~StyleManager()
{
    if (current == this)
        current = nullptr;
}

Style* StyleManager::FindStyle(const char*) const
{
    return nullptr;
}

Look* StyleManager::CreateLook(const Node&, Style&)
{
    return nullptr;
}

Look* StyleManager::DeriveLook(const Look&, const Node&)
{
    return nullptr;
}

void StyleManager::AddLookClass(LookClass* lookClass)
{
    if (lookClass && !lookClasses.Append(lookClass))
        delete lookClass;
}

LookClass* StyleManager::FindLookClass(const char* name) const
{
    if (!name)
        return nullptr;
    for (LookClass* lookClass : lookClasses)
        if (lookClass->Name().Equals(name))
            return lookClass;
    return nullptr;
}
