#include "world/fortress/PieceKind.h"

#include "foundation/datatree/Node.h"
#include "world/fortress/Material.h"
#include "world/fortress/PlacedPiece.h"

const char* const SideNames[SideCount] = {"North", "South", "West", "East", "Horizontal", "Vertical"};

namespace
{
// Keeps a freshly made piece only when it fits the battle field.
PlacedPiece* Checked(PlacedPiece* piece)
{
    if (piece && !piece->IsValid())
    {
        delete piece;
        return nullptr;
    }
    return piece;
}
} // namespace

PieceKind::PieceKind(const Node* node, Material* material) : material(material)
{
    if (!node)
        return;
    name = node->GetName();
    entry = material ? material->FindEntry(node->GetType()) : nullptr;
}

PieceKind::~PieceKind() = default;

PlacedPiece* PieceKind::CreatePiece(const Node*)
{
    return nullptr;
}

PieceKind* PieceKind::Create(const Node* node, Material* material)
{
    if (!node)
        return nullptr;
    if (node->IsType("Court"))
        return new CourtKind(node, material);
    if (node->IsType("Tower"))
        return new TowerKind(node, material);
    if (node->IsType("Wall"))
        return new WallKind(node, material);
    if (node->IsType("Gate"))
        return new GateKind(node, material);
    if (node->IsType("Moat"))
        return new MoatKind(node, material);
    return nullptr;
}

CourtKind::CourtKind(const Node* node, Material* material) : PieceKind(node, material)
{
    pictureName = node->GetText(0);
}

PlacedPiece* CourtKind::CreatePiece(const Node* pieceNode)
{
    return Checked(new CourtPiece(this, pieceNode));
}

TowerKind::TowerKind(const Node* node, Material* material) : PieceKind(node, material), graphics(node) {}

PlacedPiece* TowerKind::CreatePiece(const Node* pieceNode)
{
    return Checked(new TowerPiece(this, pieceNode));
}

WallKind::WallKind(const Node* node, Material* material) : PieceKind(node, material)
{
    for (u8 i = 0; i < SideCount; ++i)
    {
        const Node* side = node->FindChild(SideNames[i]);
        if (side)
            sides[i] = node->IsType("Gate") ? new GateGraphics(side) : new PieceGraphics(side);
    }
}

WallKind::~WallKind()
{
    for (PieceGraphics* side : sides)
        delete side;
}

PlacedPiece* WallKind::CreatePiece(const Node* pieceNode)
{
    return Checked(new WallPiece(this, pieceNode));
}

GateKind::GateKind(const Node* node, Material* material) : WallKind(node, material) {}

PlacedPiece* GateKind::CreatePiece(const Node* pieceNode)
{
    return Checked(new GatePiece(this, pieceNode));
}

MoatKind::MoatKind(const Node* node, Material* material)
    : PieceKind(node, material), filled(node->FindChild("Filled")), sanded(node->FindChild("Sanded")),
      bridge(node->FindChild("Bridge"))
{
}

PlacedPiece* MoatKind::CreatePiece(const Node* moatNode)
{
    return Checked(new MoatPiece(this, moatNode));
}
