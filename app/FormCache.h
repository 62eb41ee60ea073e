#pragma once

// The game's cache of large forms. Memory is scarce and a game form with its controls, pictures and
// surface is large, so each cached name has a slot (FormSlot) that makes the form on first use and
// lets it go again while it is hidden. Whoever needs one of these forms asks ShowForm by name; it
// hands the form out ready to fill and open (it never opens it).
//
// The slots are kept most recently used first. Before handing a form out, ShowForm releases hidden
// forms of unlocked slots from the least recently used end towards the front (never the slot asked
// for) until the heap's free bytes (capacity minus the memory figure, MemoryFigure) reach the
// target: a fifth of the capacity, or the form's declared need when it is larger and the form is
// not made yet; with a low heap capacity (IsMemoryLow), everything that may go. An open form is
// never taken off the screen, and when nothing more can go the form is made anyway.
//
// A form's record is the child of that name of the world's layout record for the orientation
// ("Landscape" or "Portrait") or of a record of the same name in another document (each screen's
// document may bring its part of the layout), else the first record of that name in the Library. A name
// without a slot reuses the Application's hidden form of that name and makes one only when there is none.

#include "app/FormSlot.h"
#include "foundation/Types.h"
#include "foundation/containers/ObjectList.h"

class Form;
class Node;

class FormCache
{
public:
    // The names cached, in the order of their slots at start.
    static constexpr u16 NameCount = 35;
    static const char* const Names[NameCount];
    // At or below this capacity (rounded down to whole kilobytes) memory counts as low.
    static constexpr u32 LowCapacity = 2621440;

    FormCache() = default;
    ~FormCache();

    FormCache(const FormCache&) = delete;
    FormCache& operator=(const FormCache&) = delete;

    // The world's layout records (either may be null) and the orientation (1 landscape, 0
    // portrait) by which records are found from now on.
    void SetLayouts(const Node* portrait, const Node* landscape);
    void SetOrientation(u32 value) { orientation = value; }
    // One slot per name of Names, in order, each with its record found now. A name the list has no
    // room for is served as a name without a slot.
    void MakeSlots();

    const Node* FindFormRecord(const char* name, const char* type = nullptr) const;
    FormSlot* FindFormSlot(const char* name) const;
    u16 SlotCount() const { return slots.Count(); }
    // Most recently used first.
    FormSlot* SlotAt(u16 index) const { return slots.At(index); }

    // The form of the name, ready to be filled and opened; null when there is no record for it.
    Form* ShowForm(const char* name);
    // The slot's form when it is made and open; null otherwise.
    Form* OpenForm(const char* name) const;
    // Releases the slot's form; without a slot, deletes the Application's form of that name.
    void HideForm(const char* name);
    // Releases the form of every unlocked slot whose form is not open, in list order.
    void ReleaseHiddenForms();
    void LockForm(const char* name);
    void UnlockForm(const char* name);
    // Every slot's record found again for the current orientation.
    void ResolveRecords();
    // Gives up every slot's form, locked or not (the application's teardown).
    void ReleaseAll();

    static bool IsMemoryLow();

private:
    // Releases hidden, unlocked forms from the back to index 1 until the free bytes reach the target.
    void Evict(u32 target);

    ObjectList<FormSlot> slots;
    const Node* portraitRecord = nullptr;
    const Node* landscapeRecord = nullptr;
    u32 orientation = 0;
};
