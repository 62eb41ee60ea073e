/*
 * Builds the fortress piece kinds from architecture nodes and draws their cells. Create picks the
 * subclass by the node's type. Each CreatePiece passes its new placed piece through Checked, which
 * deletes a piece that does not fit the battle field and returns none. Draw works in the
 * coordinates the battle view has set on the current canvas: towers, walls and gates go through
 * DrawLevels, the court tiles its picture, and the moat draws its joint and bridge turned by the
 * view's rotation.
 */
#include "world/fortress/PieceKind.h"

#include "foundation/datatree/Node.h"
#include "media/canvas/Canvas.h"
#include "media/pictures/Icon.h"
#include "media/pictures/ScrolledPicture.h"
#include "world/battlefield/FieldDrawing.h"
#include "world/fortress/Material.h"
#include "world/fortress/PieceObject.h"
#include "world/fortress/PlacedPiece.h"
#include "world/rules/WorldResources.h"

// Indexed by orientation minus one, so the child named at index i supplies the graphics for
// orientation i+1.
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
    // The entry is found by the kind node's type, so every kind of one type shares one material
    // entry; with no material or no match it stays none.
    entry = material ? material->FindEntry(node->GetType()) : nullptr;
}

PieceKind::~PieceKind() = default;

PlacedPiece* PieceKind::CreatePiece(const Node*)
{
    return nullptr;
}

void PieceKind::Draw(PieceObject&, const FieldDrawing&, i16) const {}

PieceKind* PieceKind::Create(const Node* node, Material* material, const char* setName)
{
    if (!node)
        return nullptr;
    if (node->IsType("Court"))
        return new CourtKind(node, material, setName);
    if (node->IsType("Tower"))
        return new TowerKind(node, material, setName);
    if (node->IsType("Wall"))
        return new WallKind(node, material, setName);
    if (node->IsType("Gate"))
        return new GateKind(node, material, setName);
    if (node->IsType("Moat"))
        return new MoatKind(node, material, setName);
    return nullptr;
}

void PieceKind::DrawLevels(const PieceGraphics* graphics, const PieceObject& piece,
                           const FieldDrawing& drawing, i16 areaHeight)
{
    if (!graphics)
        return;
    const u8 full = piece.GetFullHeight();
    // With the walls lowered only level 0 is drawn; otherwise levels 0 up to the current height,
    // inclusive.
    const u32 top = drawing.wallsLowered ? 0 : piece.GetHeight();
    for (u32 level = 0; level <= top; ++level)
    {
        Icon* icon = graphics->GetLevelPicture(static_cast<u8>(level), full);
        if (!icon)
            continue;
        // Level 0 sits one cell height above the area's bottom, and each level one level height
        // higher; with area 40, cell 24 and level 8, levels 0, 1 and 2 go at y 16, 8 and 0.
        const i32 y = areaHeight - drawing.cellHeight - i32(level) * drawing.levelHeight;
        icon->Draw(0, static_cast<i16>(y));
    }
}

CourtKind::CourtKind(const Node* node, Material* material, const char* setName) : PieceKind(node, material)
{
    pictureName = node->GetText(0);
    if (pictureName && *pictureName)
    {
        const String dotted = DottedName(setName, pictureName);
        // The picture is looked up under the name DottedName builds from the set name and the
        // node's text; an empty text or an empty joined name leaves no picture.
        picture = dotted.IsEmpty() ? nullptr : FindWorldPicture(dotted.CStr());
    }
}

void CourtKind::Draw(PieceObject&, const FieldDrawing& drawing, i16) const
{
    // The picture repeats from the picture's own origin: the cell shows the part of the endless
    // texture that lies under it, so neighbouring court cells join seamlessly.
    Canvas* canvas = Canvas::Current();
    if (canvas && picture)
        DrawScrolledPicture(*picture, Rect(0, 0, drawing.cellWidth, drawing.cellHeight), canvas->OriginRef());
}

PlacedPiece* CourtKind::CreatePiece(const Node* pieceNode)
{
    return Checked(new CourtPiece(this, pieceNode));
}

TowerKind::TowerKind(const Node* node, Material* material, const char* setName)
    : PieceKind(node, material), graphics(node, setName)
{
}

void TowerKind::Draw(PieceObject& piece, const FieldDrawing& drawing, i16 areaHeight) const
{
    DrawLevels(&graphics, piece, drawing, areaHeight);
}

PlacedPiece* TowerKind::CreatePiece(const Node* pieceNode)
{
    return Checked(new TowerPiece(this, pieceNode));
}

WallKind::WallKind(const Node* node, Material* material, const char* setName) : PieceKind(node, material)
{
    for (u8 i = 0; i < SideCount; ++i)
    {
        const Node* side = node->FindChild(SideNames[i]);
        if (side)
            sides[i] =
                node->IsType("Gate") ? new GateGraphics(side, setName) : new PieceGraphics(side, setName);
    }
}

void WallKind::Draw(PieceObject& piece, const FieldDrawing& drawing, i16 areaHeight) const
{
    const PlacedPiece* placed = piece.GetPlacedPiece();
    // The stored orientation is turned by the view before the side is chosen; without a placed
    // piece it is 0 and nothing is drawn.
    const u32 orientation = placed ? TurnOrientation(placed->GetOrientation(), drawing.rotation) : 0;
    if (orientation >= 1 && orientation <= SideCount)
        DrawLevels(sides[orientation - 1], piece, drawing, areaHeight);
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

GateKind::GateKind(const Node* node, Material* material, const char* setName)
    : WallKind(node, material, setName)
{
}

PlacedPiece* GateKind::CreatePiece(const Node* pieceNode)
{
    return Checked(new GatePiece(this, pieceNode));
}

MoatKind::MoatKind(const Node* node, Material* material, const char* setName)
    : PieceKind(node, material), filled(node->FindChild("Filled"), setName),
      sanded(node->FindChild("Sanded"), setName), bridge(node->FindChild("Bridge"), setName)
{
}

void MoatKind::Draw(PieceObject& piece, const FieldDrawing& drawing, i16) const
{
    MoatObject* moat = piece.AsMoat();
    if (!moat)
        return;
    const u32 joint = TurnJoint(moat->GetJoint(), drawing.rotation);
    // Water chooses between the filled and the sanded family; a joint past 11 or a missing icon
    // draws nothing.
    if (Icon* icon = (moat->IsFilled() ? filled : sanded).GetJoint(joint))
        icon->Draw(0, 0);
    if (!moat->HasBridge())
        return;
    // Bridges lie only on the straight joints; each is drawn by the side it spans.
    Icon* span = nullptr;
    // The turned joint picks the bridge icon, so the bridge follows the view's rotation; for
    // example, NorthSouth uses the East side icon, and a bending joint draws no bridge.
    switch (joint)
    {
    case NorthSouth:
        span = bridge.GetSide(MoatBridge::East);
        break;
    case SouthNorth:
        span = bridge.GetSide(MoatBridge::West);
        break;
    case WestEast:
        span = bridge.GetSide(MoatBridge::North);
        break;
    case EastWest:
        span = bridge.GetSide(MoatBridge::South);
        break;
    default:
        break;
    }
    if (span)
        span->Draw(0, 0);
}

PlacedPiece* MoatKind::CreatePiece(const Node* moatNode)
{
    return Checked(new MoatPiece(this, moatNode));
}
