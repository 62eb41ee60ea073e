/*
 * Keeps a set name and the family name read from a node's first value, and finds icons by joining
 * set, family and icon into one dotted name.
 */
#include "world/fortress/FamilyIcons.h"

#include "foundation/datatree/Node.h"
#include "foundation/text/String.h"
#include "world/rules/WorldResources.h"

FamilyIcons::FamilyIcons(const Node* node, const char* setName) : setName(setName)
{
    if (node)
        familyName = node->GetText(0);
}

FamilyIcons::~FamilyIcons() = default;

Icon* FamilyIcons::Find(const char* iconName) const
{
    if (!WorldResources::Current())
        return nullptr;
    const String family = DottedName(setName, familyName);
    // An empty joined family name ends the lookup before the icon's own name is added.
    if (family.IsEmpty())
        return nullptr;
    const String icon = DottedName(family.CStr(), iconName);
    return icon.IsEmpty() ? nullptr : FindWorldIcon(icon.CStr());
}
