/*
 * Builds an architecture from its node: the material first, then one PieceKind per child, each
 * made with that material and the architecture's name. CreatePiece then finds kinds by name.
 */
#include "world/fortress/Architecture.h"

#include "foundation/datatree/Node.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"

Architecture::Architecture(const Node* node)
{
    if (!node)
        return;
    name = node->GetName();
    World* world = World::Current();
    // Without a World, or for a type the world does not know, the kinds are made with no material.
    material = world ? world->FindMaterial(node->GetType()) : nullptr;
    for (u16 i = 0; i < node->ChildCount(); ++i)
    {
        PieceKind* kind = PieceKind::Create(node->Child(i), material, name);
        kinds.Adopt(kind);
    }
}

Architecture::~Architecture() = default;

PieceKind* Architecture::FindKind(const char* kindName) const
{
    if (!kindName)
        return nullptr;
    for (PieceKind* kind : kinds)
        if (SameId(kind->GetName(), kindName))
            return kind;
    return nullptr;
}

PlacedPiece* Architecture::CreatePiece(const Node* pieceNode) const
{
    PieceKind* kind = pieceNode ? FindKind(pieceNode->GetName()) : nullptr;
    return kind ? kind->CreatePiece(pieceNode) : nullptr;
}
