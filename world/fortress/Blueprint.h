#pragma once

// A fortress design that a player can build on a land, read from its own "Blueprint.dat": the
// architecture whose piece kinds it uses, the placed pieces (courts, towers, walls, gates) on the
// battle-field grid, an optional moat, and its author, class, protection and tax factor.
//
// The document is released once the blueprint is read, so every text the blueprint keeps is its own
// copy, and the entity's identifier, name and description point into those copies. The plan picture
// and the family of state icons are kept by name (relative to the blueprint's folder) and, when
// the world's resources are installed, made by them: the plan is the entity's picture, and the
// family's icons "Foundation", "Partial" and "Complete" show a fortress by its integrity.
//
// Blueprints are files a designer drops into a folder, so they are untrusted. A blueprint is valid
// only with a name, an architecture the world knows and at least one piece that fits the battle
// field, and only when its pieces span at most World::MaxFieldSize less World::FieldMargin cells;
// draft children of an unknown kind or with values off the field are skipped, and a moat is kept
// only when the architecture has a "Moat" kind, the moat has a usable segment, fits the same span
// and encloses every piece. The world keeps only valid blueprints.

#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"
#include "foundation/text/String.h"
#include "world/economy/Stock.h"
#include "world/fortress/PlacedPiece.h"
#include "world/rules/Entity.h"
#include "world/rules/MadeResource.h"

class Architecture;
class Directory;
class FileEntry;
class Node;

class Blueprint : public Entity
{
public:
    // At most this many blueprints stay in a world.
    static constexpr u16 MaxBlueprints = 15;

    // Parses the file and reads its first record; an unreadable file gives an invalid blueprint.
    explicit Blueprint(FileEntry* entry);
    // Reads the blueprint record itself (the first record of a "Blueprint.dat").
    explicit Blueprint(const Node* node);
    ~Blueprint() override;

    bool IsValid() const { return valid; }

    // The union of the pieces' extents, the moat not included; false (all four 0) without pieces.
    bool GetBounds(u8& minX, u8& minY, u8& maxX, u8& maxY) const;
    Stock TotalCost(bool withMoat) const;
    Stock TotalInputs() const;
    u16 TotalWork(bool withMoat) const;

    const String& GetAuthor() const { return author; }
    u8 GetClass() const { return blueprintClass; }
    u8 GetProtection() const { return protection; }
    u8 GetTaxesFactor() const { return taxesFactor; }
    u8 GetGuardFactor() const { return guardFactor; }
    Architecture* GetArchitecture() const { return architecture; }
    const ObjectList<PlacedPiece>& GetPieces() const { return pieces; }
    MoatPiece* GetMoat() const { return moat; }
    // The folder of the blueprint's file, where its picture and icons are found; none when the
    // blueprint was read from a node.
    Directory* GetFolder() const { return folder; }
    const String& GetPictureFile() const { return pictureFile; }
    const String& GetIconsFile() const { return iconsFile; }
    // None without the world's resources, or when the data gives none.
    IconFamily* GetIcons() const { return icons.Get(); }
    Icon* GetFoundationIcon() const { return foundationIcon; }
    Icon* GetPartialIcon() const { return partialIcon; }
    Icon* GetCompleteIcon() const { return completeIcon; }

    // Orders by class, then by name (byte order): the order of the world's list.
    static bool ComesBefore(const Blueprint* a, const Blueprint* b);
    // Whether a fortress of that extent fits the largest battle field with its margin.
    static bool FitsField(u8 minX, u8 minY, u8 maxX, u8 maxY);

private:
    void Read(const Node* node);

    String idText;
    String nameText;
    String descriptionText;
    String iconText;
    String author;
    u8 blueprintClass = 0;
    u8 protection = 0;
    u8 taxesFactor = 1;
    u8 guardFactor = 1;
    Architecture* architecture = nullptr;
    Directory* folder = nullptr;
    String pictureFile;
    String iconsFile;
    MadeResource<Picture> plan;
    MadeResource<IconFamily> icons;
    Icon* foundationIcon = nullptr;
    Icon* partialIcon = nullptr;
    Icon* completeIcon = nullptr;
    ObjectList<PlacedPiece> pieces;
    MoatPiece* moat = nullptr;
    bool valid = false;
};
