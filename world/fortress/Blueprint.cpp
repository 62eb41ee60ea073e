/*
 * Reads a fortress design from a parsed record and checks that it fits the battle field. Both
 * constructors end in Read. Read copies the texts, looks up the architecture, and makes the
 * drafted pieces and the moat through it. It then drops a moat that widens the fortress past the
 * field and sets valid. The totals add up the pieces' costs, inputs and work, and the moat's when
 * asked.
 */
#include "world/fortress/Blueprint.h"

#include "foundation/datatree/Document.h"
#include "foundation/datatree/Node.h"
#include "foundation/files/FileEntry.h"
#include "world/fortress/Architecture.h"
#include "world/fortress/PieceKind.h"
#include "world/rules/NodeValues.h"
#include "world/rules/World.h"
#include "world/rules/WorldResources.h"

#include <cstring>

namespace
{
u8 ByteOf(const Node* node, const char* key, u8 defaultValue)
{
    return static_cast<u8>(ChildInteger(node, key, defaultValue));
}
} // namespace

Blueprint::Blueprint(FileEntry* entry)
{
    if (!entry)
        return;
    // The folder is taken before parsing, so it stays known even when the file cannot be read.
    folder = entry->GetDirectory();
    Document* document = Document::FromFile(*entry);
    if (!document)
        return;
    // Only the document's first record is read. Read copies every text it keeps, so deleting the
    // document afterwards leaves no dangling name.
    Read(document->ChildCount() > 0 ? document->FirstChild() : nullptr);
    delete document;
}

Blueprint::Blueprint(const Node* node)
{
    Read(node);
}

Blueprint::~Blueprint()
{
    delete moat;
}

void Blueprint::Read(const Node* node)
{
    if (!node)
        return;
    // The entity's texts point into copies: the document goes away after reading.
    idText = node->GetName();
    const Node* nameNode = node->FindChild("Name");
    nameText = nameNode ? nameNode->GetText(0) : node->GetText(0);
    descriptionText = ChildText(node, "Description");
    iconText = ChildText(node, "Icon");
    id = idText.CStr();
    name = nameText.CStr();
    description = descriptionText.CStr();
    iconName = iconText.CStr();
    icon = FindWorldIcon(iconName);

    author = ChildText(node, "Author");
    blueprintClass = ByteOf(node, "Class", 0);
    protection = ByteOf(node, "Protection", 0);
    taxesFactor = ByteOf(node, "TaxesFactor", 1);
    guardFactor = ByteOf(node, "GuardFactor", 1);
    World* world = World::Current();
    architecture = world ? world->FindArchitecture(ChildText(node, "Architecture")) : nullptr;
    pictureFile = ChildText(node, "Picture");
    pictureName = pictureFile.CStr();
    iconsFile = ChildText(node, "Icons");
    plan.Make(node->FindChild("Picture"), folder);
    picture = plan.Get();
    icons.Make(node->FindChild("Icons"), folder);
    // The state icons are looked up only when the family was made and the world's resources exist;
    // otherwise they stay none.
    if (WorldResources* resources = icons.Get() ? WorldResources::Current() : nullptr)
    {
        foundationIcon = resources->FindFamilyIcon(icons.Get(), "Foundation");
        partialIcon = resources->FindFamilyIcon(icons.Get(), "Partial");
        completeIcon = resources->FindFamilyIcon(icons.Get(), "Complete");
    }

    const Node* drafts = node->FindChild("Drafts");
    u16 draftCount = drafts ? drafts->ChildCount() : 0;
    // Without an architecture no draft is read, so the blueprint has no pieces and cannot be
    // valid.
    for (u16 i = 0; architecture && i < draftCount; ++i)
    {
        PlacedPiece* piece = architecture->CreatePiece(drafts->Child(i));
        // The list owns the pieces it takes; a piece it refuses is deleted here.
        if (piece && !pieces.Append(piece))
            delete piece;
    }
    const Node* moatNode = node->FindChild("Moat");
    PieceKind* moatKind = architecture ? architecture->FindKind("Moat") : nullptr;
    if (moatNode && moatKind)
        moat = static_cast<MoatPiece*>(moatKind->CreatePiece(moatNode));

    // A fortress stands on a battle field its extent plus a margin wide: a design too wide for the
    // largest field is not kept, nor a moat that would make it so.
    u8 minX = 0;
    u8 minY = 0;
    u8 maxX = 0;
    u8 maxY = 0;
    bool placed = GetBounds(minX, minY, maxX, maxY);
    if (moat)
    {
        u8 moatMinX = 0;
        u8 moatMinY = 0;
        u8 moatMaxX = 0;
        u8 moatMaxY = 0;
        // When no piece gave an extent, the union starts from the moat's extent alone.
        bool first = !placed;
        u8 wholeMinX = minX;
        u8 wholeMinY = minY;
        u8 wholeMaxX = maxX;
        u8 wholeMaxY = maxY;
        if (moat->GetExtent(moatMinX, moatMinY, moatMaxX, moatMaxY))
            UniteExtent(first, wholeMinX, wholeMinY, wholeMaxX, wholeMaxY, moatMinX, moatMinY, moatMaxX,
                        moatMaxY);
        // The moat is dropped rather than the blueprint: the validity check below looks only at
        // the pieces' extent.
        if (!FitsField(wholeMinX, wholeMinY, wholeMaxX, wholeMaxY))
        {
            delete moat;
            moat = nullptr;
        }
    }
    // Validity needs a non-empty name, a known architecture, and at least one piece whose extent
    // fits the field.
    valid = id && name && *name && architecture && placed && FitsField(minX, minY, maxX, maxY);
}

bool Blueprint::FitsField(u8 minX, u8 minY, u8 maxX, u8 maxY)
{
    // The larger of the two widths decides. For x from 2 to 20 and y from 5 to 9, the span is 18,
    // which fits when 18 plus FieldMargin is at most MaxFieldSize.
    i32 span = maxX - minX > maxY - minY ? maxX - minX : maxY - minY;
    return minX <= maxX && minY <= maxY && span + World::FieldMargin <= World::MaxFieldSize;
}

bool Blueprint::GetBounds(u8& minX, u8& minY, u8& maxX, u8& maxY) const
{
    minX = minY = maxX = maxY = 0;
    bool first = true;
    for (PlacedPiece* piece : pieces)
    {
        u8 x0 = 0;
        u8 y0 = 0;
        u8 x1 = 0;
        u8 y1 = 0;
        if (piece->GetExtent(x0, y0, x1, y1))
            UniteExtent(first, minX, minY, maxX, maxY, x0, y0, x1, y1);
    }
    // first turns false once some piece reports an extent, so false means no piece did.
    return !first;
}

Stock Blueprint::TotalCost(bool withMoat) const
{
    Stock total;
    for (PlacedPiece* piece : pieces)
        total.Add(piece->GetCost());
    if (withMoat && moat)
        total.Add(moat->GetCost());
    return total;
}

Stock Blueprint::TotalInputs() const
{
    Stock total;
    for (PlacedPiece* piece : pieces)
        total.Add(piece->GetInputs());
    return total;
}

u16 Blueprint::TotalWork(bool withMoat) const
{
    u16 total = 0;
    for (PlacedPiece* piece : pieces)
        total = static_cast<u16>(total + piece->GetWork());
    if (withMoat && moat)
        total = static_cast<u16>(total + moat->GetWork());
    return total;
}

bool Blueprint::ComesBefore(const Blueprint* a, const Blueprint* b)
{
    if (a->blueprintClass != b->blueprintClass)
        return a->blueprintClass < b->blueprintClass;
    // A missing name sorts as the empty text, before any named blueprint of the same class.
    return std::strcmp(a->name ? a->name : "", b->name ? b->name : "") < 0;
}
