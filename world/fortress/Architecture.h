#pragma once

// A building style of the world's battle field ("Architectures"): one PieceKind per kind of
// fortress piece, each tied to an entry of the style's material and to the pictures it is drawn
// with. The architecture node's name is also the name of the picture set that holds its graphics;
// its type names the material. Blueprints make their placed pieces through it.
//
// Names point into the World's documents, which the Library keeps for the life of the program.

#include "foundation/containers/ObjectList.h"
#include "world/fortress/PieceKind.h"

class Material;
class Node;
class PlacedPiece;

class Architecture
{
public:
    // The material by the node's type (World::FindMaterial), one kind per child of the types
    // "Court", "Tower", "Wall", "Gate" and "Moat"; children of other types are skipped.
    explicit Architecture(const Node* node);
    virtual ~Architecture();

    Architecture(const Architecture&) = delete;
    Architecture& operator=(const Architecture&) = delete;

    // The first kind of that name; none for a null name or no match.
    PieceKind* FindKind(const char* name) const;
    // The placed piece the kind named like the node makes from it; none when no kind has that name
    // or the node does not describe a piece that fits the battle field.
    PlacedPiece* CreatePiece(const Node* pieceNode) const;

    const char* GetName() const { return name; }
    Material* GetMaterial() const { return material; }
    const ObjectList<PieceKind>& GetKinds() const { return kinds; }

private:
    const char* name = nullptr;
    Material* material = nullptr;
    ObjectList<PieceKind> kinds;
};
