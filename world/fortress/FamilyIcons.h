#pragma once

// An icon family of an architecture's picture set, by name, whose icons are found by their own
// names ("Set.Family.Icon") through the installed world resources; headless every icon is none.
// The names point into the World's documents, which the Library keeps for the life of the program.

#include "foundation/Types.h"

class Icon;
class Node;

class FamilyIcons
{
public:
    // The family named by the node's first value in the set named `setName`; none without a node
    // or a value.
    FamilyIcons(const Node* node, const char* setName);
    virtual ~FamilyIcons();

    FamilyIcons(const FamilyIcons&) = delete;
    FamilyIcons& operator=(const FamilyIcons&) = delete;

    const char* GetFamilyName() const { return familyName; }

protected:
    // The family's icon of that name; none when the family, the set or the icon is missing.
    Icon* Find(const char* iconName) const;

private:
    const char* setName = nullptr;
    const char* familyName = nullptr;
};
