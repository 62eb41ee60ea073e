#pragma once

// The makers of the four incident kinds, by kind name: "Negative", "Positive", "Penalty" and
// "Revolt", in that order. The world makes each child of its "Incidents" section with the factory
// whose kind name equals the child's type; a child of any other type is not loaded. The four
// factories are fixed tables of the program, shared by every world.

#include "foundation/Types.h"

class IncidentType;
class Node;

class IncidentFactory
{
public:
    using CreateFunction = IncidentType* (*)(const Node* node);

    IncidentFactory(const char* kind, CreateFunction create) : kind(kind), create(create) {}

    const char* GetKind() const { return kind; }
    // A new incident of this kind read from the node; the caller owns it.
    IncidentType* Create(const Node* node) const { return create(node); }

    // The factory of that kind name (case-sensitive); none for a null or unknown name.
    static const IncidentFactory* Find(const char* kind);
    static u8 Count();
    static const IncidentFactory* At(u8 index);

    static IncidentType* CreateNegative(const Node* node);
    static IncidentType* CreatePositive(const Node* node);
    static IncidentType* CreatePenalty(const Node* node);
    static IncidentType* CreateRevolt(const Node* node);

private:
    const char* kind;
    CreateFunction create;
};
