#pragma once

// A fortress on a land, built from a blueprint: one part per placed piece of the blueprint, in the
// blueprint's order, then the moat's part when it has one. The parts' piece objects hold how far
// each piece is built or broken. The fortress measures its integrity, takes supplies into its own
// stock and spends them on repairs at its owner's turn start, and yields scrap when it is razed.
// Its land owns it.
//
// Stored form (after the object store's record header): the blueprint's id as a stored String; u8
// 1 when the fortress has its moat part; u8 supplied; u8 priority; the allocated Stock; then every
// piece object's stored form, part by part. No counts are stored: loading rebuilds the parts from
// the world's blueprint of that id. A save whose blueprint the world does not hold (or whose moat
// flag names a moat the blueprint lacks) cannot be read in step, so the load is refused by marking
// the stream failed, which makes the object store refuse the whole image.

#include "foundation/Types.h"
#include "foundation/containers/EntryBlock.h"
#include "foundation/persistence/Persistent.h"
#include "world/economy/Stock.h"
#include "world/fortress/FortressPart.h"

class Blueprint;
class Icon;

class Fortress : public Persistent
{
public:
    // A new fortress of the blueprint: with `withMoat` the moat part is added; with `complete`
    // every part stands at full height, otherwise all start at height 0 (a foundation).
    Fortress(Blueprint* blueprint, bool withMoat, bool complete);
    // The loading constructor of the registered class "Fortress".
    Fortress(u32 id, LoadTag tag);
    ~Fortress() override;

    void Load(InStream& stream) override;
    void Save(OutStream& stream) const override;

    // supplied = 1, priority = 0 (when the land changes hands).
    void ResetOptions();
    // Digs the blueprint's moat: the moat's part joins the others, which keep their levels and
    // damage, and the stock stays as it is. False, with nothing changed, when the fortress has its
    // moat already, the blueprint has none or the heap refuses the room.
    bool AddMoat();
    // Percent of the full levels of towers, walls and gates that stand. A fortress without any
    // such level (only courts, or only a moat) has nothing to lose and reports 100.
    u8 GetIntegrity() const;
    // The blueprint's Protection times the integrity, in percent.
    u8 CurrentProtection() const;
    // 0 Foundation (below 20), 1 Partial, 2 Complete (80 or more): which blueprint icon shows it.
    u8 GetIconState() const;
    // The blueprint's icon of that state: Foundation, Partial or Complete. Null without a blueprint
    // or when the blueprint's family lacks the icon.
    Icon* GetIcon() const;
    // The cells the fortress covers: the blueprint's pieces, and with its moat the moat's cells (the
    // moat's alone when it encloses the pieces, as a moat does).
    bool GetExtent(u8& minX, u8& minY, u8& maxX, u8& maxY) const;
    // What it still takes to bring every part to full height.
    Stock GetRequiredStock() const;
    // GetRequiredStock less what is already allocated.
    Stock GetMissingStock() const;
    // GetMissingStock into the caller's storage: missing[i] for i below count, 0 past the stock's
    // entries. It makes no Stock, so that a turn's supply allocates nothing.
    void GetMissing(u16* missing, u16 count) const;
    // What razing the fortress gives back for the levels that stand.
    Stock GetSalvageStock() const;
    // Raises up to `levels` levels, paid from the allocated stock, lowest integrity first.
    void Repair(u16 levels);
    // Gives every piece object its battle-field cell (FortressPart::Place).
    void PlaceOnField(i16 xOffset, i16 yOffset);
    // Every piece object clears its damage: partial damage toward the next level does not carry
    // over to the next battle, lost levels stay lost.
    void RemoveFromField();

    Blueprint* GetBlueprint() const { return blueprint; }
    const EntryBlock<FortressPart>& GetParts() const { return parts; }
    FortressPart* GetMoatPart() const { return moatPart; }
    bool HasMoat() const { return moatPart != nullptr; }
    u8 GetSupplied() const { return supplied; }
    void SetSupplied(u8 value) { supplied = value; }
    u8 GetPriority() const { return priority; }
    void SetPriority(u8 value) { priority = value; }
    Stock& GetStock() { return stock; }
    const Stock& GetStock() const { return stock; }

    // The land that owns the fortress; a stored image may name a fortress only once.
    Persistent* GetHolder() const { return holder; }
    void SetHolder(Persistent* land) { holder = land; }

private:
    // Makes the parts in one block: one per placed piece, then with `withMoat` the moat's when the
    // blueprint has one. The parts' block and their objects' blocks share one allocation, the
    // arena. A heap that refuses the parts' room leaves the fortress without parts.
    void BuildParts(bool withMoat);
    // Makes the parts into `made`, their objects' room from `room`; returns the moat's part (null
    // without one).
    FortressPart* MakeParts(EntryArena& room, EntryBlock<FortressPart>& made, bool withMoat) const;
    // Raises up to `share` levels of the part; returns the levels raised.
    u16 RepairPart(FortressPart* part, u16 share);
    // Whether the allocated stock pays one more level of the part.
    bool CanPay(const FortressPart* part) const;
    // GetRequiredStock into the caller's storage, entry by entry in the order of the allocated
    // stock; false (storage untouched) when some stock involved does not hold the same supplies in
    // the same order, which only the Stock operations, matching entries by supply, handle.
    bool GetRequired(u16* required, u16 count) const;

    Blueprint* blueprint = nullptr;
    // Holds the parts and their piece objects; declared before them, so that it outlives them.
    EntryArena arena;
    EntryBlock<FortressPart> parts;
    FortressPart* moatPart = nullptr;
    u8 supplied = 1;
    u8 priority = 0;
    Stock stock;
    Persistent* holder = nullptr;
};
